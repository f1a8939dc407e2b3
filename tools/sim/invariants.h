// SPDX-License-Identifier: MIT
// Rules that must hold after every frame of any run; the soak runs check them.
#pragma once

#include <cstdint>

struct InvariantWatch {
    std::int32_t last_score = 0;
    bool started = false;
};

// Looks at the state after a frame. Returns null when every rule holds, else a
// line that says which rule broke and with what values (valid until the next call).
const char* broken_invariant(InvariantWatch& watch);

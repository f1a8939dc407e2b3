// SPDX-License-Identifier: MIT
// The generator's own noise: a 32-bit xorshift with a fixed seed per use, so every
// run paints and sounds the same.
#pragma once

#include <cstdint>

struct Noise {
    std::uint32_t state;

    std::uint32_t next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // 0 .. n-1
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }
    // -1.0 .. 1.0
    double bipolar() { return static_cast<double>(next() >> 8) / 8388608.0 - 1.0; }
};

// SPDX-License-Identifier: MIT
// Numbers on the simulator's command line and in its files: whole decimal
// numbers, read whole or not at all ("1e3" is not 1, "0x10" not 0, "-1" no
// seed), within the range their use allows.
#pragma once

#include <cstdint>
#include <string>

// Seeds are those of the game's rand() and of the random buttons: 32 bits.
constexpr std::uint64_t MAX_SEED = 0xFFFFFFFFu;
// Frames and counts: far beyond any run, and exact in a signed 64-bit number.
constexpr std::uint64_t MAX_COUNT = 999999999999999999u;

inline bool parse_decimal(const std::string& word, std::uint64_t max, std::uint64_t& value) {
    if (word.empty() || word.size() > 18 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    value = std::stoull(word);
    return value <= max;
}

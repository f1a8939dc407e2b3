// SPDX-License-Identifier: MIT
// Whole decimal numbers from text, read whole or not at all: "1e3" is not 1,
// "0x10" not 0, "-1" and " 5" nothing.
#pragma once

#include <cstdint>

// The game's random sequence takes a 32-bit seed.
constexpr std::uint64_t MAX_SEED = 0xFFFFFFFFu;

// Up to 18 digits and nothing else, at most max.
inline bool parse_decimal(const char* text, std::uint64_t max, std::uint64_t& value) {
    std::uint64_t n = 0;
    std::int32_t digits = 0;
    for (; text[digits] != '\0'; ++digits) {
        const char c = text[digits];
        if (c < '0' || c > '9' || digits == 18) {
            return false;
        }
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (digits == 0 || n > max) {
        return false;
    }
    value = n;
    return true;
}

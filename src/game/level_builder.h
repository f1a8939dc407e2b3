// SPDX-License-Identifier: MIT
// Builds the content of a screen or level in the entity pool, with the
// end-of-level bonus.
#pragma once

#include <cstdint>

// -1: the attract background; 1: a new game; 2 and above: level n (or n again).
void build_level(std::int32_t n);

// The three bonus lines; captions point at them, so they live for the whole run.
constexpr std::int32_t BONUS_TEXT_SIZE = 32;
constexpr std::int32_t TIME_TEXT_SIZE = 32;
constexpr std::int32_t TOTAL_TEXT_SIZE = 64;
extern char bonus_text[BONUS_TEXT_SIZE];
extern char time_text[TIME_TEXT_SIZE];
extern char total_text[TOTAL_TEXT_SIZE];

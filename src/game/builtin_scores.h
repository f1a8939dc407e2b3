// SPDX-License-Identifier: MIT
// The table that stands in whenever "data/scores.lst" cannot be used.
#pragma once

#include <array>
#include <cstdint>

#include "game/score_table.h"

constexpr std::array<ScoreEntry, SCORE_ROWS> BUILTIN_SCORES = {{
    {"KVT", 250000, 14, 0},
    {"MOQ", 240000, 12, 0},
    {"LUZ", 230000, 11, 0},
    {"WEX", 200000, 9, 0},
    {"TAF", 175000, 8, 0},
    {"HIN", 150000, 8, 0},
    {"PYO", 125000, 7, 0},
    {"GUS", 100000, 7, 0},
    {"ZEK", 75000, 4, 0},
    {"YOV", 65000, 4, 0},
    {"XAL", 60000, 4, 0},
    {"NIQ", 55000, 4, 0},
    {"DOR", 50000, 4, 0},
    {"VUH", 40000, 1, 0},
}};

// SPDX-License-Identifier: MIT
// The table of the fourteen best scores and its file "data/scores.lst".
#pragma once

#include <array>
#include <cstdint>

#include "core/global_tables.h"

struct ScoreEntry {
    char initials[4];     // three letters and a NUL for every row the game writes
    std::int32_t score;   // the final score of the game
    std::int32_t level;   // the level in which the game ended
    std::int32_t is_new;  // 1 for the entry made most recently
};
static_assert(sizeof(ScoreEntry) == 16);

// The file: 14 records of 16 bytes, little-endian, no header.
constexpr const char* SCORES_PATH = "data/scores.lst";
constexpr std::int32_t SCORE_RECORD_BYTES = 16;
constexpr std::int32_t SCORES_FILE_BYTES = SCORE_ROWS * SCORE_RECORD_BYTES;
// A save is written here first and renamed over the file once it is safely on disk.
constexpr const char* SCORES_TEMP_PATH = "data/scores.lst.new";

void load_scores();
// Replaces the file as a whole or not at all; failures are silent.
void save_scores();
// Negative when a scores higher than b, positive when lower, 0 when equal.
int compare_scores(const void* a, const void* b);
// Stable sort of all 15 rows by compare_scores; the lowest ends up in the entry row.
void sort_score_table();

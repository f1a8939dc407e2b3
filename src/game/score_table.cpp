// SPDX-License-Identifier: MIT
// The score table in memory: its order, and the insertion of a new entry. The
// file is score_file.cpp's.
#include "game/score_table.h"

std::array<ScoreEntry, SCORE_TABLE_ROWS> score_table{};

int compare_scores(const void* a, const void* b) {
    const std::int32_t score_a = static_cast<const ScoreEntry*>(a)->score;
    const std::int32_t score_b = static_cast<const ScoreEntry*>(b)->score;
    return (score_b > score_a ? 1 : 0) - (score_b < score_a ? 1 : 0);  // higher first
}

void sort_rows(std::array<ScoreEntry, SCORE_TABLE_ROWS>& rows) {
    // Insertion sort: stable, in place, and quick for 15 rows. A row moves up only
    // past rows that score strictly lower, so equal scores keep their order.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const ScoreEntry moving = rows[i];
        std::size_t j = i;
        while (j > 0 && compare_scores(&rows[j - 1], &moving) > 0) {
            rows[j] = rows[j - 1];
            --j;
        }
        rows[j] = moving;
    }
}

void sort_score_table() {
    sort_rows(score_table);
}

void insert_entry_into(std::array<ScoreEntry, SCORE_TABLE_ROWS>& rows, const ScoreEntry& entry) {
    if (entry.score <= rows[SCORE_ROWS - 1].score) {
        return;
    }
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i) {
        rows[static_cast<std::size_t>(i)].is_new = 0;
    }
    rows[SCORE_ENTRY_ROW] = entry;
    rows[SCORE_ENTRY_ROW].is_new = 1;
    sort_rows(rows);
}

void insert_new_entry() {
    note_unsaved_entry(score_table[SCORE_ENTRY_ROW]);
    sort_score_table();
}

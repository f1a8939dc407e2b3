// PENDING: replaced by the real code.
#include "game/score_table.h"
std::array<ScoreEntry, SCORE_TABLE_ROWS> score_table{};
void load_scores() {}
void save_scores() {}
int compare_scores(const void*, const void*) {
    return 0;
}
void sort_score_table() {}

// SPDX-License-Identifier: MIT
// Fuzzes the score file: any bytes in "data/scores.lst" are loaded, drawn as the
// table, sorted as after an entry, and drawn again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "game/score_table.h"
#include "render/overlay.h"
#include "support/scratch_folder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The loader reads a fixed relative path: work in a folder of our own.
    static const ScratchFolder folder("fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(SCORES_PATH, "wb");
    if (file == nullptr)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);

    game = GameState{};
    load_scores();
    if (game.best_score != score_table[0].score)
        std::abort();
    if (size >= static_cast<std::size_t>(SCORES_FILE_BYTES) &&
        std::memcmp(score_table[0].initials, data, sizeof score_table[0].initials) != 0)
        std::abort();  // a whole file is taken as stored

    game.mode = MODE_SCORES;
    draw_overlay();
    score_table[SCORE_ENTRY_ROW] = score_table[0];
    sort_score_table();
    draw_overlay();
    return 0;
}

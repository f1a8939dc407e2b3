// SPDX-License-Identifier: MIT
// A game played by the player: pause, extra ships, levels and the game over.
#include "game/play_mode.h"

#include "core/entity.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "game/modes.h"
#include "game/score_table.h"
#include "game/world_steps.h"
#include "render/overlay.h"
#include "world/entity_pool.h"

namespace {

constexpr std::int32_t PAUSE_COOL_DOWN = 15;

// Button 2 toggles the pause; right after unpausing it is ignored for a while,
// so that one press does not pause again at once.
void handle_pause_button() {
    if (!game.button2 || game.pause < 0) {
        return;
    }
    game.pause = 1 - game.pause;
    if (game.pause == 1) {
        game.input_delay = INPUT_DELAY_PAUSING;
    } else {
        game.pause = -PAUSE_COOL_DOWN;
    }
}

}  // namespace

// A lost focus pauses a running game as button 2 would. In the cool-down after an
// unpause button 2 is ignored, so the request waits for it to end; anywhere else
// there is nothing to pause and it lapses.
FocusPause focus_pause_now() {
    const bool running = game.mode == MODE_PLAY && game.game_over == 0;
    if (running && game.pause < 0) {
        return FocusPause::WAIT;
    }
    return running && game.pause == 0 ? FocusPause::PRESS_BUTTON2 : FocusPause::LAPSE;
}

namespace {

void enter_initials() {
    for (std::int32_t row = 0; row < SCORE_ROWS; ++row) {
        score_table[row].is_new = 0;
    }
    game.mode = MODE_INITIALS;
    play_music("data/score.xm");
    game.input_delay = INPUT_DELAY_NEXT_SCREEN;
    game.mode_timer = 0;
}

void show_table_after_game() {
    switch_screen(MODE_SCORES);  // the game's music goes on over the table
    game.input_delay = INPUT_DELAY_TABLE_AFTER_GAME;
}

}  // namespace

void step_play() {
    handle_pause_button();
    if (game.pause == 1) {
        return;
    }
    if (game.pause < 0) {
        game.pause += 1;
    }
    give_extra_life();
    if (!game.game_over) {
        if (game.hostiles_left <= 0) {
            start_next_level();  // also the first frame of a game: level 1
        } else if (!game.quit) {
            run_level_frame();
        }
        return;
    }
    // The lost ship in slot 0 stays as it is; the rest, the captions among them, runs on.
    for (std::int32_t slot = 1; slot < ENTITY_COUNT; ++slot) {
        update_entity(slot);
    }
    raise_best_score();
    draw_game_over_text();
    if (game.button1) {
        if (game.score > score_table[SCORE_ROWS - 1].score) {
            enter_initials();
        } else {
            show_table_after_game();
        }
    }
}

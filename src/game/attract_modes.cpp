// SPDX-License-Identifier: MIT
// The attract cycle after the splash: title and score table over the star field,
// each shown for 900 frames, then a demo game played by the autopilot.
#include "game/attract_modes.h"

#include "core/game_state.h"
#include "core/platform.h"
#include "game/level_builder.h"
#include "game/modes.h"
#include "game/score_table.h"
#include "game/world_steps.h"

namespace {

void start_game() {
    play_music("data/zorvak.xm");
    game.mode = MODE_PLAY;
    game.mode_timer = 0;  // the next play step finds no hostiles and builds level 1
}

void back_to_title_from_table() {
    switch_screen(MODE_TITLE);
    game.input_delay = INPUT_DELAY_NEXT_SCREEN;
}

void start_demo() {
    for (ScoreEntry& row : score_table) {
        if (row.level == -1) {
            row.level = 0;
        }
    }
    game.mode = MODE_DEMO;
    game.mode_timer = DEMO_FRAMES;
    game.intro_timer = 0;
    game.powerup_timer = 0;
}

}  // namespace

void step_attract_screen() {
    const bool title = game.mode == MODE_TITLE;
    if (game.mode_timer == 0) {
        build_level(-1);  // the star field, and the 900-frame display countdown
        game.mode_timer = 1;
        if (title) {
            play_music("data/title.xm");
        }
    }
    if (game.quit) {
        return;
    }
    run_world_frame();
    if (game.intro_timer > 0) {
        game.intro_timer -= 1;
    }
    if (game.button1) {
        if (title) {
            start_game();
        } else {
            back_to_title_from_table();
        }
        return;
    }
    if (game.intro_timer == 0) {
        if (title) {
            switch_screen(MODE_SCORES);  // the title music goes on
        } else {
            start_demo();
        }
    }
}

void step_demo() {
    give_extra_life();
    if (game.mode_timer <= 0) {
        switch_screen(MODE_TITLE);
        return;
    }
    // The autopilot has lost its last ship: nothing more to show, so leave
    // as the time-out would.
    if (game.game_over) {
        game.mode_timer = 0;
        return;
    }
    if (game.hostiles_left <= 0) {
        start_next_level();  // also the demo's first frame: every demo is a new game
        return;
    }
    if (game.quit) {
        return;
    }
    const std::int32_t input_delay = game.input_delay;
    run_level_frame();
    game.mode_timer -= 1;
    if (game.game_over) {
        // Back to the title on the next frame. The lost last ship held the buttons
        // for INPUT_DELAY_GAME_OVER frames so that a player reads "GAME OVER!"; the demo shows
        // none, and the title must answer the start button.
        game.mode_timer = 0;
        game.input_delay = input_delay;
    }
    if (game.button1) {
        game.mode_timer = 0;
        game.input_delay = INPUT_DELAY_NEXT_SCREEN;
    }
}

// SPDX-License-Identifier: MIT
// The game's state machine: one step of the current screen per logic frame, and
// the clean switch from one screen to another.
#include "game/modes.h"

#include "core/game_state.h"
#include "core/platform.h"
#include "game/attract_modes.h"
#include "game/initials_mode.h"
#include "game/play_mode.h"
#include "game/splash_mode.h"

void switch_screen(std::int32_t mode) {
    game.mode = mode;
    game.mode_timer = 0;
    game.level = 0;
    game.hostiles_left = 0;
    game.intro_timer = 0;
    game.powerup_timer = 0;
    game.game_over = 0;
}

void step_mode() {
    if (game.mode != MODE_SPLASH) {
        clear_canvas();
    }
    switch (game.mode) {
        case MODE_SPLASH:
            step_splash();
            break;
        case MODE_TITLE:
        case MODE_SCORES:
            step_attract_screen();
            break;
        case MODE_DEMO:
            step_demo();
            break;
        case MODE_PLAY:
            step_play();
            break;
        case MODE_INITIALS:
            step_initials();
            break;
        default:
            break;  // no such screen: the canvas just stays clear
    }
}

// SPDX-License-Identifier: MIT
// The game's state machine: one step of the current screen per logic frame,
// and the splash screen that the program starts on.
#include "game/modes.h"

#include "core/game_state.h"
#include "core/platform.h"
#include "game/mode_steps.h"
#include "render/overlay.h"

namespace {

constexpr std::int32_t SPLASH_FRAMES = 600;
constexpr std::int32_t SECOND_PICTURE_AT = 120;  // frames left when the second picture shows

}  // namespace

void step_splash() {
    if (game.mode_timer == SPLASH_FRAMES) {
        load_canvas("data/splash.bmp");
    }
    if (game.mode_timer > 0) {
        game.mode_timer -= 1;
        if (game.mode_timer == 0) {
            play_sound("data/splash.wav");
        }
    }
    if (game.mode_timer == SECOND_PICTURE_AT) {
        load_canvas("data/splash2.bmp");
    }
    // The splash canvas is never cleared, so the prompt stands on the picture.
    if (game.input_delay == 0) {
        draw_splash_prompt();
    }
    if (game.button1 || game.button2) {
        // Nothing of a game exists yet, so this is the same clean switch as elsewhere.
        switch_screen(MODE_TITLE);
        game.input_delay = 60;
        clear_canvas();
    }
}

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

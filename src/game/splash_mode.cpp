// SPDX-License-Identifier: MIT
// The splash screen that the program starts on: two pictures, a sound, and the
// prompt, until button 1 or 2 leads to the title.
#include "game/splash_mode.h"

#include "core/game_state.h"
#include "core/platform.h"
#include "game/modes.h"
#include "render/overlay.h"

namespace {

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
        game.input_delay = INPUT_DELAY_LEAVING_SPLASH;
        clear_canvas();
    }
}

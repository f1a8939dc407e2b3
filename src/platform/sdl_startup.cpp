// SPDX-License-Identifier: MIT
// Starting and stopping SDL, the screen and the mixer.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "core/game_state.h"
#include "platform/sdl_handles.h"
#include "platform/sound_slots.h"
#include "platform/startup.h"
#include "platform/video.h"

namespace {
constexpr char WINDOW_CAPTION[] = "Zorvak7731 by Lorn Ashvale SDL VERSION";
}  // namespace

std::int32_t start_up() {
    bool with_audio = true;
    if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == -1) {
        // A sound device that will not start must not stop the game: run silently.
        with_audio = false;
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == -1) {
            return 1;
        }
    }
    game.last_tick = SDL_GetTicks();
    std::atexit(SDL_Quit);
    if (!open_video()) {
        std::fflush(stdout);
        shut_down();
        return 1;
    }
    SDL_WM_SetCaption(WINDOW_CAPTION, nullptr);
    if (with_audio) {
        open_audio();
    }
    return 0;
}

std::int32_t shut_down() {
    free_pictures();
    close_audio();
    if (joystick != nullptr) {
        SDL_JoystickClose(joystick);
        joystick = nullptr;
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// Starting and stopping SDL 2, the window and the mixer.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/game_state.h"
#include "core/screen_size.h"
#include "platform/backend.h"
#include "platform/rules/build_kind.h"
#include "platform/rules/sound_slots.h"
#include "platform/rules/wayland_reach.h"
#include "platform/sdl2/sdl2_pads.h"
#include "platform/sdl2/sdl2_window.h"
#include "platform/sdl2/sdl2_x11_keys.h"

namespace {

// How the window surface reaches the screen (build_kind.h), chosen before the
// window is made. A player's own setting stands.
void choose_window_surface_acceleration() {
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, WINDOW_SURFACE_ACCELERATION,
                            SDL_HINT_DEFAULT);
}

// GLES 2 for every GL context SDL makes, and for the GL library it loads with
// the window (build_kind.h).
void ask_for_gles2() {
    if (ASKS_FOR_GLES2) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    }
}

// The game reads no mouse and no text; without this SDL 2 would report every
// mouse move. X's own events come for the keys SDL 2 drops (sdl2_x11_keys.cpp).
void ignore_unread_events() {
    SDL_StopTextInput();
    read_x11_keys();
    for (Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL}) {
        SDL_EventState(type, SDL_IGNORE);
    }
}

// Where Wayland cannot be reached, SDL is offered every video driver it has but
// Wayland, in its own order, so that the Wayland library says nothing of its
// own (wayland_reach.h). A driver the player names stands. SDL takes a list of
// drivers from 2.0.22 on; the port, built on an older SDL, leaves SDL's choice be.
void skip_unreachable_wayland() {
#if SDL_VERSION_ATLEAST(2, 0, 22)
    if (video_driver_asked() || wayland_reachable()) {
        return;
    }
    char drivers[256] = "";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        if (name != nullptr && std::strcmp(name, "wayland") != 0 &&
            std::strlen(drivers) + std::strlen(name) + 2 < sizeof drivers) {
            std::strcat(drivers, drivers[0] != '\0' ? "," : "");
            std::strcat(drivers, name);
        }
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
#endif
}

bool offers_video_driver(const char* name) {
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* offered = SDL_GetVideoDriver(i);
        if (offered != nullptr && SDL_strcasecmp(offered, name) == 0) {
            return true;
        }
    }
    return false;
}

// SDL's own choice of video driver, but the legacy KMS/DRM driver where SDL took
// its atomic one and has both (build_kind.h). A driver the player names stands.
bool start_video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!TAKES_LEGACY_KMSDRM || video_driver_asked() || driver == nullptr ||
        SDL_strcasecmp(driver, "KMSDRM") != 0 || !offers_video_driver("KMSDRM_LEGACY")) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL 2.0.14 takes the driver's name from the environment only.
    setenv("SDL_VIDEODRIVER", "KMSDRM_LEGACY", 1);
    const bool legacy = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    unsetenv("SDL_VIDEODRIVER");
    return legacy || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

// With no display SDL 2 falls back to drawing nowhere (its offscreen driver).
// Only a player who names such a driver gets it.
bool unasked_stand_in_display() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !video_driver_asked() && driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// With no display SDL 2 finds no video driver at all: said as on SDL 1.2.
void say_why_no_screen() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked == nullptr || asked[0] == '\0') {
        std::printf("Cannot open the %dx%d screen: no display\n", LOGICAL_WIDTH, LOGICAL_HEIGHT);
    } else {
        std::printf("Cannot open the %dx%d screen: %s (SDL_VIDEODRIVER=%s)\n", LOGICAL_WIDTH,
                    LOGICAL_HEIGHT, SDL_GetError(), asked);
    }
}

}  // namespace

std::int32_t start_up() {
    choose_window_surface_acceleration();
    skip_unreachable_wayland();
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0 || !start_video()) {
        say_why_no_screen();
        SDL_Quit();
        return 1;
    }
    if (unasked_stand_in_display()) {
        say_why_no_screen();
        SDL_Quit();
        return 1;
    }
    ask_for_gles2();
    // A sound device that will not start must not stop the game: run silently.
    const bool with_audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    game.last_tick = SDL_GetTicks();
    ignore_unread_events();
    if (!open_video()) {
        std::fflush(stdout);
        shut_down();
        return 1;
    }
    if (with_audio) {
        open_audio();
    }
    return 0;
}

std::int32_t shut_down() {
    free_pictures();
    close_audio();
    close_pads();
    close_window();
    SDL_Quit();
    return 0;
}

// SPDX-License-Identifier: MIT
// The desktop window: the 320 x 240 screen shown enlarged by a whole factor in a
// window of the desktop's own pixel format, or centred in fullscreen with black
// borders, and the keys that change its size. The scaler converts the pixels on
// the way, so SDL has no second full-window conversion to make.
#include "platform/sdl_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "platform/window.h"
#include "platform/window_scale.h"

namespace {

constexpr int SCREEN_BITS = 16;

// The window's factor, and fullscreen at the desktop's size, which is read once
// before the first video mode (0 when SDL cannot tell).
struct WindowMode {
    std::int32_t factor;
    bool fullscreen;
};
WindowMode window_mode = {1, false};
std::int32_t desktop_w = 0;
std::int32_t desktop_h = 0;
// 0 asks for the desktop's own depth; the dummy driver (the simulator) keeps 16.
int window_bits = 0;

SDL_Surface* window = nullptr;  // the display surface, owned by SDL
SDL_Surface* shown = nullptr;   // the screen it shows, owned by the video code
// Each 16-bit screen pixel as a pixel of a 4-byte window, for the scaler.
std::uint32_t window_colours[65536];

SDL_Surface* set_window_mode(WindowMode mode) {
    if (!mode.fullscreen) {
        return SDL_SetVideoMode(LOGICAL_WIDTH * mode.factor, LOGICAL_HEIGHT * mode.factor,
                                window_bits, SDL_HWPALETTE);
    }
    const bool known = desktop_w > 0 && desktop_h > 0;
    return SDL_SetVideoMode(known ? desktop_w : LOGICAL_WIDTH * mode.factor,
                            known ? desktop_h : LOGICAL_HEIGHT * mode.factor, window_bits,
                            SDL_HWPALETTE | SDL_FULLSCREEN);
}

// What SDL's own conversion would give for each screen pixel in the window.
void map_window_colours() {
    if (window == nullptr || shown == nullptr || window->format->BytesPerPixel != 4) {
        return;
    }
    for (std::uint32_t pixel = 0; pixel < 65536; ++pixel) {
        Uint8 r, g, b;
        SDL_GetRGB(pixel, shown->format, &r, &g, &b);
        window_colours[pixel] = SDL_MapRGB(window->format, r, g, b);
    }
}

// Switches the window to another mode; when SDL refuses, the old mode stays.
void change_window_mode(WindowMode wanted) {
    SDL_Surface* changed = set_window_mode(wanted);
    if (changed != nullptr) {
        window_mode = wanted;
    } else {
        std::printf("Cannot change the window: %s\n", SDL_GetError());
        changed = set_window_mode(window_mode);
    }
    window = changed;
    if (window == nullptr) {
        game.quit = 1;  // no window at all: end the run in order
        return;
    }
    SDL_ShowCursor(0);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    map_window_colours();
}

bool same_pixel_format(const SDL_Surface* a, const SDL_Surface* b) {
    const SDL_PixelFormat& f = *a->format;
    const SDL_PixelFormat& g = *b->format;
    return f.BytesPerPixel == 2 && g.BytesPerPixel == 2 && f.Rmask == g.Rmask &&
           f.Gmask == g.Gmask && f.Bmask == g.Bmask;
}

}  // namespace

// The largest factor that fits in about 80% of the desktop. Nobody sees the
// dummy driver's window, so it stays at 1x.
SDL_Surface* open_window() {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
        desktop_w = info->current_w;
        desktop_h = info->current_h;
    }
    char driver[32] = "";
    const bool dummy =
        SDL_VideoDriverName(driver, sizeof driver) != nullptr && std::strcmp(driver, "dummy") == 0;
    window_mode = {dummy ? 1 : start_factor(desktop_w, desktop_h), false};
    window_bits = dummy ? SCREEN_BITS : 0;
    window = set_window_mode(window_mode);
    return window;
}

void attach_screen(SDL_Surface* screen) {
    shown = screen;
    map_window_colours();
}

// The screen onto the window at the largest factor that fits, centred.
void show_screen() {
    if (window == nullptr || shown == nullptr) {
        return;
    }
    const Placement place = centred_placement(window->w, window->h);
    const bool fits =
        window->w >= LOGICAL_WIDTH * place.factor && window->h >= LOGICAL_HEIGHT * place.factor;
    const bool same_format = same_pixel_format(shown, window);
    const bool wide_pixels = window->format->BytesPerPixel == 4;
    if (fits && (same_format || wide_pixels) && SDL_LockSurface(window) == 0) {
        SDL_LockSurface(shown);
        const auto* source = static_cast<const Uint8*>(shown->pixels);
        auto* target = static_cast<Uint8*>(window->pixels) + place.y * window->pitch +
                       place.x * window->format->BytesPerPixel;
        if (same_format) {
            scale_pixel_rows(source, shown->pitch, LOGICAL_WIDTH, LOGICAL_HEIGHT, target,
                             window->pitch, place.factor);
        } else {
            scale_pixel_rows_mapped(source, shown->pitch, LOGICAL_WIDTH, LOGICAL_HEIGHT, target,
                                    window->pitch, place.factor, window_colours);
        }
        SDL_UnlockSurface(shown);
        SDL_UnlockSurface(window);
    } else {
        // A window SDL made smaller or in another format: shown unscaled, converted.
        SDL_Rect destination = {static_cast<Sint16>(place.x), static_cast<Sint16>(place.y), 0, 0};
        SDL_BlitSurface(shown, nullptr, window, &destination);
    }
    SDL_UpdateRect(window, 0, 0, 0, 0);
}

void step_window_factor(std::int32_t step) {
    if (window == nullptr || window_mode.fullscreen) {
        return;
    }
    const std::int32_t factor = stepped_factor(window_mode.factor, step, desktop_w, desktop_h);
    if (factor != window_mode.factor) {
        change_window_mode({factor, false});
    }
}

void toggle_fullscreen() {
    if (window != nullptr) {
        change_window_mode({window_mode.factor, !window_mode.fullscreen});
    }
}

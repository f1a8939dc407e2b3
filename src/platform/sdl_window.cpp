// SPDX-License-Identifier: MIT
// The desktop window: the 320 x 240 screen shown enlarged by a whole factor in a
// window of the desktop's own pixel format, or centred in fullscreen with black
// borders, and the keys that change its size. The scaler converts the pixels on
// the way, so SDL has no second full-window conversion to make.
//
// Most of a frame is the frame before (the title changes by a few dozen star
// pixels, a game by a few sprites), so only the rectangles that changed since
// the last frame shown are scaled and sent; a new window mode or an expose sends
// everything.
#include "platform/sdl_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "platform/build_kind.h"
#include "platform/screen_changes.h"
#include "platform/sdl_window_place.h"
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
// The screen as the window last showed it, and whether the next frame must send
// the whole picture (a new window, an expose, a frame that could not be scaled).
ShownScreen last_shown;
bool send_whole = true;
ScreenChanges changes;
SDL_Rect update_rects[MAX_SCREEN_RECTS];

// Bytes per pixel of the window: as asked, or at the desktop's own depth at
// most 4, the deepest SDL 1.2 knows.
std::int32_t window_bytes_per_pixel() {
    return window_bits != 0 ? window_bits / 8 : 4;
}

SDL_Surface* set_window_mode(WindowMode mode) {
    if (!mode.fullscreen) {
        return SDL_SetVideoMode(LOGICAL_WIDTH * mode.factor, LOGICAL_HEIGHT * mode.factor,
                                window_bits, SDL_HWPALETTE);
    }
    const ScreenSize size =
        fullscreen_size(desktop_w, desktop_h, mode.factor, window_bytes_per_pixel());
    return SDL_SetVideoMode(size.w, size.h, window_bits, SDL_HWPALETTE | SDL_FULLSCREEN);
}

// A window whose rows SDL 1.2 could not hold is never asked for.
WindowMode within_row_limit(WindowMode mode) {
    mode.factor = row_limited_factor(mode.factor, window_bytes_per_pixel());
    return mode;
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
    wanted = within_row_limit(wanted);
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
    keep_window_on_desktop(window->w, window->h);
    SDL_ShowCursor(0);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    map_window_colours();
    send_whole = true;
}

bool same_pixel_format(const SDL_Surface* a, const SDL_Surface* b) {
    const SDL_PixelFormat& f = *a->format;
    const SDL_PixelFormat& g = *b->format;
    return f.BytesPerPixel == 2 && g.BytesPerPixel == 2 && f.Rmask == g.Rmask &&
           f.Gmask == g.Gmask && f.Bmask == g.Bmask;
}

}  // namespace

// The largest factor that fits in about 80% of the desktop. Nobody sees the
// dummy driver's window, so it stays at 1x. A handheld's port starts full screen.
SDL_Surface* open_window() {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
        desktop_w = info->current_w;
        desktop_h = info->current_h;
    }
    char driver[32] = "";
    const bool dummy =
        SDL_VideoDriverName(driver, sizeof driver) != nullptr && std::strcmp(driver, "dummy") == 0;
    window_bits = dummy ? SCREEN_BITS : 0;
    window_mode =
        within_row_limit({dummy ? 1 : start_factor(desktop_w, desktop_h), STARTS_FULL_SCREEN});
    window = set_window_mode(window_mode);
    return window;
}

void attach_screen(SDL_Surface* screen) {
    shown = screen;
    map_window_colours();
}

namespace {

// The whole screen counts as changed: copied as last shown, one rectangle.
void take_whole_screen(const SDL_Surface* screen) {
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
        std::memcpy(last_shown.data() + y * LOGICAL_WIDTH,
                    static_cast<const Uint8*>(screen->pixels) + y * screen->pitch,
                    LOGICAL_WIDTH * sizeof(std::uint16_t));
    }
    changes.count = 1;
    changes.rects[0] = {0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT};
}

// Scales the changed rectangles into the window.
void scale_changes(const Placement& place, bool same_format) {
    const auto* source = static_cast<const Uint8*>(shown->pixels);
    auto* target = static_cast<Uint8*>(window->pixels) + place.y * window->pitch +
                   place.x * window->format->BytesPerPixel;
    const std::int32_t k = place.factor;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        const ScreenRect& r = changes.rects[i];
        const Uint8* from = source + r.y * shown->pitch + r.x * 2;
        Uint8* to = target + r.y * k * window->pitch + r.x * k * window->format->BytesPerPixel;
        if (same_format) {
            scale_pixel_rows(from, shown->pitch, r.w, r.h, to, window->pitch, k);
        } else {
            scale_pixel_rows_mapped(from, shown->pitch, r.w, r.h, to, window->pitch, k,
                                    window_colours);
        }
    }
}

// Sends the changed rectangles to the desktop; a frame that changed much goes
// as one whole update, which costs SDL and the X server less than many pieces.
void send_changes(const Placement& place, bool whole) {
    if (whole || changed_area(changes) >= LOGICAL_WIDTH * LOGICAL_HEIGHT / 2) {
        SDL_UpdateRect(window, 0, 0, 0, 0);
        return;
    }
    const std::int32_t k = place.factor;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        const ScreenRect& r = changes.rects[i];
        update_rects[i] = {static_cast<Sint16>(place.x + r.x * k),
                           static_cast<Sint16>(place.y + r.y * k), static_cast<Uint16>(r.w * k),
                           static_cast<Uint16>(r.h * k)};
    }
    if (changes.count > 0) {
        SDL_UpdateRects(window, changes.count, update_rects);
    }
}

bool scalable(const Placement& place) {
    const bool fits =
        window->w >= LOGICAL_WIDTH * place.factor && window->h >= LOGICAL_HEIGHT * place.factor;
    return fits && shown->format->BytesPerPixel == 2 &&
           (same_pixel_format(shown, window) || window->format->BytesPerPixel == 4);
}

}  // namespace

// The screen onto the window at the largest factor that fits, centred: only
// what changed since the last frame shown.
void show_screen() {
    if (window == nullptr || shown == nullptr) {
        return;
    }
    const Placement place = centred_placement(window->w, window->h);
    if (!scalable(place) || SDL_LockSurface(window) != 0) {
        // A window SDL made smaller or in another format: shown unscaled, converted.
        SDL_Rect destination = {static_cast<Sint16>(place.x), static_cast<Sint16>(place.y), 0, 0};
        SDL_BlitSurface(shown, nullptr, window, &destination);
        SDL_UpdateRect(window, 0, 0, 0, 0);
        send_whole = true;
        return;
    }
    SDL_LockSurface(shown);
    const bool whole = send_whole;
    if (whole) {
        take_whole_screen(shown);
    } else {
        take_screen_changes(static_cast<const Uint8*>(shown->pixels), shown->pitch, last_shown,
                            changes);
    }
    scale_changes(place, same_pixel_format(shown, window));
    SDL_UnlockSurface(shown);
    SDL_UnlockSurface(window);
    send_changes(place, whole);
    send_whole = false;
}

void window_exposed() {
    send_whole = true;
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

void set_window_for_checks(std::int32_t factor, std::int32_t bits) {
    window_bits = bits;
    change_window_mode({factor, false});
}

bool window_shows_screen() {
    if (window == nullptr || shown == nullptr) {
        return false;
    }
    const Placement place = centred_placement(window->w, window->h);
    if (!scalable(place)) {
        return false;
    }
    const bool same_format = same_pixel_format(shown, window);
    const std::int32_t k = place.factor;
    bool same = true;
    SDL_LockSurface(window);
    SDL_LockSurface(shown);
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT * k && same; ++y) {
        const auto* from = reinterpret_cast<const std::uint16_t*>(
            static_cast<const Uint8*>(shown->pixels) + (y / k) * shown->pitch);
        const Uint8* row = static_cast<const Uint8*>(window->pixels) +
                           (place.y + y) * window->pitch + place.x * window->format->BytesPerPixel;
        for (std::int32_t x = 0; x < LOGICAL_WIDTH * k && same; ++x) {
            const std::uint16_t pixel = from[x / k];
            same = same_format
                       ? reinterpret_cast<const std::uint16_t*>(row)[x] == pixel
                       : reinterpret_cast<const std::uint32_t*>(row)[x] == window_colours[pixel];
        }
    }
    SDL_UnlockSurface(shown);
    SDL_UnlockSurface(window);
    return same;
}

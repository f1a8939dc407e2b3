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
#include "platform/sdl1/sdl1_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "platform/rules/build_kind.h"
#include "platform/sdl1/sdl1_x11_puts.h"
#include "platform/sdl1/sdl1_x11_window_place.h"
#include "platform/window.h"
#include "platform/window/update_rects.h"
#include "platform/window/window_mode.h"
#include "platform/window/window_picture.h"
#include "platform/window/window_scale.h"

namespace {

constexpr int SCREEN_BITS = 16;

// 0 asks for the desktop's own depth; the dummy driver (the simulator) keeps 16.
int window_bits = 0;

SDL_Surface* window = nullptr;  // the display surface, owned by SDL
SDL_Surface* shown = nullptr;   // the screen it shows, owned by the video code
// Each 16-bit screen pixel as a pixel of a 4-byte window, for the scaler.
std::uint32_t window_colours[65536];
ShownPicture picture;
SDL_Rect update_rects[MAX_SCREEN_RECTS];

// Bytes per pixel of the window: as asked, or at the desktop's own depth at
// most 4, the deepest SDL 1.2 knows.
std::int32_t window_bytes_per_pixel() {
    return window_bits != 0 ? window_bits / 8 : 4;
}

// Not SDL_ASYNCBLIT: the window's picture is shared with the X server for large
// updates, and the scaler must not write it while the server may still be
// reading the last one. Small updates go by plain puts (x11_put_rects), which
// wait for nothing.
constexpr Uint32 WINDOW_FLAGS = SDL_HWPALETTE;

SDL_Surface* set_window_mode(WindowMode mode) {
    if (!mode.fullscreen) {
        return SDL_SetVideoMode(LOGICAL_WIDTH * mode.factor, LOGICAL_HEIGHT * mode.factor,
                                window_bits, WINDOW_FLAGS);
    }
    const ScreenSize size = fullscreen_size(desktop_window.desktop_w, desktop_window.desktop_h,
                                            mode.factor, window_bytes_per_pixel());
    return SDL_SetVideoMode(size.w, size.h, window_bits, WINDOW_FLAGS | SDL_FULLSCREEN);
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
bool same_pixel_format(const SDL_Surface* a, const SDL_Surface* b) {
    const SDL_PixelFormat& f = *a->format;
    const SDL_PixelFormat& g = *b->format;
    return f.BytesPerPixel == 2 && g.BytesPerPixel == 2 && f.Rmask == g.Rmask &&
           f.Gmask == g.Gmask && f.Bmask == g.Bmask;
}

}  // namespace

void change_window_mode(WindowMode wanted) {
    x11_puts_drop();  // the pixels go with the old mode
    wanted = within_row_limit(wanted);
    SDL_Surface* changed = set_window_mode(wanted);
    if (changed != nullptr) {
        desktop_window.mode = wanted;
    } else {
        std::printf("Cannot change the window: %s\n", SDL_GetError());
        changed = set_window_mode(desktop_window.mode);
    }
    window = changed;
    desktop_window.open = window != nullptr;
    if (window == nullptr) {
        game.quit = 1;  // no window at all: end the run in order
        return;
    }
    keep_window_on_desktop(window->w, window->h);
    SDL_ShowCursor(0);
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    map_window_colours();
    x11_puts_take(window);
    picture.send_whole = true;
}

// The largest factor that fits in about 80% of the desktop. Nobody sees the
// dummy driver's window, so it stays at 1x. A handheld's port starts full screen.
SDL_Surface* open_window() {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (info != nullptr) {
        desktop_window.desktop_w = info->current_w;
        desktop_window.desktop_h = info->current_h;
    }
    char driver[32] = "";
    const bool dummy =
        SDL_VideoDriverName(driver, sizeof driver) != nullptr && std::strcmp(driver, "dummy") == 0;
    window_bits = dummy ? SCREEN_BITS : 0;
    desktop_window.mode = within_row_limit(
        {dummy ? 1 : start_factor(desktop_window.desktop_w, desktop_window.desktop_h),
         STARTS_FULL_SCREEN});
    window = set_window_mode(desktop_window.mode);
    desktop_window.open = window != nullptr;
    x11_puts_take(window);
    return window;
}

void attach_screen(SDL_Surface* screen) {
    shown = screen;
    map_window_colours();
}

namespace {

ScreenPixels screen_pixels() {
    return {static_cast<const std::uint8_t*>(shown->pixels), shown->pitch};
}

WindowPixels window_pixels() {
    return {static_cast<std::uint8_t*>(window->pixels),
            window->pitch,
            window->w,
            window->h,
            window->format->BytesPerPixel,
            same_pixel_format(shown, window)};
}

bool scalable(const Placement& place) {
    return shown->format->BytesPerPixel == 2 && can_scale_into(window_pixels(), place);
}

// Sends the changed rectangles to the desktop, or the whole window at once.
void send_changes(const Placement& place, bool whole) {
    if (whole) {
        SDL_UpdateRect(window, 0, 0, 0, 0);
        return;
    }
    const ScreenChanges& changes = picture.changes;
    std::int32_t pixels = 0;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        const ScreenRect r = window_rect(changes.rects[i], place);
        update_rects[i] = {static_cast<Sint16>(r.x), static_cast<Sint16>(r.y),
                           static_cast<Uint16>(r.w), static_cast<Uint16>(r.h)};
        pixels += r.w * r.h;
    }
    if (changes.count == 0 ||
        (pixels <= PUT_WINDOW_PIXELS && x11_put_rects(update_rects, changes.count))) {
        return;
    }
    SDL_UpdateRects(window, changes.count, update_rects);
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
        picture.send_whole = true;
        return;
    }
    SDL_LockSurface(shown);
    const bool whole =
        scale_changes_into(screen_pixels(), window_pixels(), place, window_colours, picture);
    SDL_UnlockSurface(shown);
    SDL_UnlockSurface(window);
    send_changes(place, whole);
}

void window_exposed() {
    picture.send_whole = true;
}

void set_window_for_checks(std::int32_t factor, std::int32_t bits) {
    window_bits = bits;
    change_window_mode({factor, false});
}

bool window_shows_screen() {
    if (window == nullptr || shown == nullptr || shown->format->BytesPerPixel != 2) {
        return false;
    }
    SDL_LockSurface(window);
    SDL_LockSurface(shown);
    const bool same = window_holds_screen(screen_pixels(), window_pixels(), window_colours);
    SDL_UnlockSurface(shown);
    SDL_UnlockSurface(window);
    return same;
}

bool save_window(const char* path) {
    return window != nullptr && SDL_SaveBMP(window, path) == 0;
}

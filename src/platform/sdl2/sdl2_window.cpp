// SPDX-License-Identifier: MIT
// The desktop window on SDL 2, as on classic SDL 1.2: the screen scaled by our
// own scaler into SDL's software window surface, and only the rectangles that
// changed since the last frame sent to the desktop. Nothing between the game and
// the desktop clears the window or copies it whole on every frame.
#include "platform/sdl2/sdl2_window.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "platform/backend.h"
#include "platform/rules/build_kind.h"
#include "platform/sdl2/sdl2_x11_puts.h"
#include "platform/window.h"
#include "platform/window/update_rects.h"
#include "platform/window/window_mode.h"
#include "platform/window/window_picture.h"
#include "platform/window/window_place.h"
#include "platform/window/window_scale.h"

namespace {

SDL_Window* window = nullptr;
SDL_Surface* target = nullptr;  // what the scaler draws into: the window's surface
SDL_Surface* shown = nullptr;   // the screen, owned by the video code
// The simulator's checks of a 16-bit window: a surface of our own in its place,
// since SDL 2 picks the window surface's format itself.
SDL_Surface* check_surface = nullptr;
std::int32_t check_bits = 0;

std::uint32_t window_colours[65536];
ShownPicture picture;
SDL_Rect update_rects[MAX_SCREEN_RECTS];

bool same_pixel_format(const SDL_Surface* a, const SDL_Surface* b) {
    return a->format->format == b->format->format && a->format->BytesPerPixel == 2;
}

// The screen's colours in the window's format, as classic SDL 1.2 gives them
// (SDL 2 widens 5-6-5 by rounding, a step off in some colours).
void map_window_colours() {
    if (target == nullptr || shown == nullptr || target->format->BytesPerPixel != 4) {
        return;
    }
    for (std::uint32_t pixel = 0; pixel < 65536; ++pixel) {
        const Rgb c = rgb_of_565(static_cast<std::uint16_t>(pixel));
        window_colours[pixel] = SDL_MapRGB(target->format, c.r, c.g, c.b);
    }
}

// The surface to draw into, fetched again after every change of size; black
// around the picture, and the whole picture due.
void take_target() {
    if (check_bits == 16) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (check_surface == nullptr || check_surface->w != w || check_surface->h != h) {
            SDL_FreeSurface(check_surface);
            check_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 16, SDL_PIXELFORMAT_RGB565);
        }
        target = check_surface;
        x11_puts_drop();
    } else {
        target = SDL_GetWindowSurface(window);
        x11_puts_take(window, target);
    }
    if (target == nullptr) {
        return;
    }
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    map_window_colours();
    picture.send_whole = true;
}

// The window, frame included, moved the least that keeps it on its display: a
// window that grows keeps its top-left corner and can run off the edges.
void keep_on_display() {
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) {
        return;
    }
    int x = 0, y = 0, w = 0, h = 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);  // 0s when unknown
    const int new_x =
        bounds.x + kept_on_desktop(x - left - bounds.x, w + left + right, bounds.w) + left;
    const int new_y =
        bounds.y + kept_on_desktop(y - top - bounds.y, h + top + bottom, bounds.h) + top;
    if (new_x != x || new_y != y) {
        SDL_SetWindowPosition(window, new_x, new_y);
    }
}

// A full screen window is made at the display's size and corner: with no window
// manager to make it so, it would keep the size and place asked.
SDL_Window* create_window(WindowMode mode) {
    SDL_Rect place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, LOGICAL_WIDTH * mode.factor,
                      LOGICAL_HEIGHT * mode.factor};
    if (mode.fullscreen) {
        SDL_GetDisplayBounds(0, &place);
    }
    const Uint32 flags = mode.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    return SDL_CreateWindow(WINDOW_CAPTION, place.x, place.y, place.w, place.h, flags);
}

// Where the window stood before full screen, to go back there.
int windowed_x = SDL_WINDOWPOS_CENTERED;
int windowed_y = SDL_WINDOWPOS_CENTERED;

// SDL 2 makes a window full screen by asking the window manager; with none, the
// window would keep its size and place. So it is first made the display's size at
// its corner, as a manager would make it, and asked for full screen then.
bool enter_fullscreen() {
    SDL_Rect bounds;
    SDL_GetWindowPosition(window, &windowed_x, &windowed_y);
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
    }
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        SDL_SetWindowPosition(window, windowed_x, windowed_y);  // its size follows
        return false;
    }
    return true;
}

bool set_window_mode(WindowMode mode) {
    if (mode.fullscreen) {
        return desktop_window.mode.fullscreen || enter_fullscreen();
    }
    if (desktop_window.mode.fullscreen) {
        if (SDL_SetWindowFullscreen(window, 0) != 0) {
            return false;
        }
        SDL_SetWindowPosition(window, windowed_x, windowed_y);
    }
    SDL_SetWindowSize(window, LOGICAL_WIDTH * mode.factor, LOGICAL_HEIGHT * mode.factor);
    keep_on_display();
    return true;
}

ScreenPixels screen_pixels() {
    return {static_cast<const std::uint8_t*>(shown->pixels), shown->pitch};
}

WindowPixels window_pixels() {
    return {static_cast<std::uint8_t*>(target->pixels),
            target->pitch,
            target->w,
            target->h,
            target->format->BytesPerPixel,
            same_pixel_format(shown, target)};
}

// The surface is gone with a change of size: fetched anew before the next frame.
void lose_target() {
    target = nullptr;
    x11_puts_drop();
}

// Sends the changed rectangles to the desktop, or the whole window at once.
bool send_changes(const Placement& place, bool whole) {
    if (target == check_surface) {
        return true;  // nobody sees the checks' surface
    }
    if (whole) {
        return SDL_UpdateWindowSurface(window) == 0;
    }
    const ScreenChanges& changes = picture.changes;
    std::int32_t pixels = 0;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        const ScreenRect r = window_rect(changes.rects[i], place);
        update_rects[i] = {r.x, r.y, r.w, r.h};
        pixels += r.w * r.h;
    }
    if (changes.count == 0 ||
        (pixels <= PUT_WINDOW_PIXELS && x11_put_rects(update_rects, changes.count))) {
        return true;
    }
    return SDL_UpdateWindowSurfaceRects(window, update_rects, changes.count) == 0;
}

}  // namespace

void change_window_mode(WindowMode wanted) {
    if (set_window_mode(wanted)) {
        desktop_window.mode = wanted;
    } else {
        std::printf("Cannot change the window: %s\n", SDL_GetError());
        set_window_mode(desktop_window.mode);
    }
    take_target();
}

// The largest factor that fits in about 80% of the desktop. Nobody sees the
// dummy driver's window, so it stays at 1x.
bool open_window() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        desktop_window.desktop_w = desktop.w;
        desktop_window.desktop_h = desktop.h;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool dummy = driver != nullptr && std::strcmp(driver, "dummy") == 0;
    desktop_window.mode = {
        dummy ? 1 : start_factor(desktop_window.desktop_w, desktop_window.desktop_h),
        STARTS_FULL_SCREEN};
    window = create_window(desktop_window.mode);
    if (window == nullptr) {
        return false;
    }
    desktop_window.open = true;
    take_target();
    return target != nullptr;
}

void close_window() {
    SDL_FreeSurface(check_surface);
    check_surface = nullptr;
    lose_target();
    if (window != nullptr) {
        SDL_DestroyWindow(window);
        window = nullptr;
        desktop_window.open = false;
    }
}

void attach_screen(SDL_Surface* screen) {
    shown = screen;
    map_window_colours();
}

void show_screen() {
    if (window == nullptr || shown == nullptr) {
        return;
    }
    if (target == nullptr) {
        take_target();
        if (target == nullptr) {
            return;
        }
    }
    const Placement place = centred_placement(target->w, target->h);
    bool whole = true;
    if (!can_scale_into(window_pixels(), place) || SDL_LockSurface(target) != 0) {
        // A surface smaller than the screen or in another format: shown unscaled.
        SDL_Rect destination = {place.x, place.y, 0, 0};
        SDL_BlitSurface(shown, nullptr, target, &destination);
        picture.send_whole = true;
    } else {
        SDL_LockSurface(shown);
        whole =
            scale_changes_into(screen_pixels(), window_pixels(), place, window_colours, picture);
        SDL_UnlockSurface(shown);
        SDL_UnlockSurface(target);
    }
    if (!send_changes(place, whole)) {
        lose_target();
    }
}

void window_event(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        lose_target();
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        picture.send_whole = true;
    }
}

void window_exposed() {
    picture.send_whole = true;
}

void set_window_for_checks(std::int32_t factor, std::int32_t bits) {
    check_bits = bits;
    change_window_mode({factor, false});
}

bool window_shows_screen() {
    if (target == nullptr || shown == nullptr) {
        return false;
    }
    SDL_LockSurface(target);
    SDL_LockSurface(shown);
    const bool same = window_holds_screen(screen_pixels(), window_pixels(), window_colours);
    SDL_UnlockSurface(shown);
    SDL_UnlockSurface(target);
    return same;
}

bool save_window(const char* path) {
    return target != nullptr && SDL_SaveBMP(target, path) == 0;
}

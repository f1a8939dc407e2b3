// SPDX-License-Identifier: MIT
// SDL 2's window surface sent by plain X image puts.
#include "platform/sdl2/sdl2_x11_puts.h"

#include <SDL2/SDL_syswm.h>

#include "platform/sdl/sdl_x11_puts.h"

bool x11_puts_take(SDL_Window* window, SDL_Surface* surface) {
    drop_put_pixels();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (surface == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11 || surface->format->BytesPerPixel != 4) {
        return false;
    }
    const SDL_PixelFormat& f = *surface->format;
    return take_put_pixels(info.info.x11.display, info.info.x11.window, surface->pixels, surface->w,
                           surface->h, surface->pitch, f.Rmask, f.Gmask, f.Bmask);
}

void x11_puts_drop() {
    drop_put_pixels();
}

bool x11_put_rects(const SDL_Rect* rects, int count) {
    return put_rects(rects, count);
}

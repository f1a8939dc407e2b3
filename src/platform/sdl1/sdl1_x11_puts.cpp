// SPDX-License-Identifier: MIT
// Classic SDL 1.2's window sent by plain X image puts.
#include "platform/sdl1/sdl1_x11_puts.h"

#include <SDL/SDL_syswm.h>

#include "platform/sdl/sdl_x11_puts.h"

bool x11_puts_take(SDL_Surface* window) {
    drop_put_pixels();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // SDL 1.2 over SDL 2 (1.2.50 and up) shows its surface through SDL 2's own
    // drawing, which puts of their own would go behind.
    const SDL_version* linked = SDL_Linked_Version();
    if (window == nullptr || linked == nullptr || linked->patch >= 50 ||
        SDL_GetWMInfo(&info) != 1 || info.subsystem != SDL_SYSWM_X11 ||
        info.info.x11.gfxdisplay == nullptr || window->format->BytesPerPixel != 4) {
        return false;
    }
    const SDL_PixelFormat& f = *window->format;
    return take_put_pixels(info.info.x11.gfxdisplay, info.info.x11.window, window->pixels,
                           window->w, window->h, window->pitch, f.Rmask, f.Gmask, f.Bmask);
}

void x11_puts_drop() {
    drop_put_pixels();
}

bool x11_put_rects(const SDL_Rect* rects, int count) {
    return put_rects(rects, count);
}

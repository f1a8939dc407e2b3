// SPDX-License-Identifier: MIT
// Where there is no X (the handheld), SDL 1.2 sends every update: linked instead
// of sdl1_x11_puts.cpp.
#include "platform/sdl1/sdl1_x11_puts.h"

bool x11_puts_take(SDL_Surface*) {
    return false;
}
void x11_puts_drop() {}
bool x11_put_rects(const SDL_Rect*, int) {
    return false;
}

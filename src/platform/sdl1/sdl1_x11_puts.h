// SPDX-License-Identifier: MIT
// Small updates of classic SDL 1.2's window sent to X itself, without SDL's wait
// for the server (platform/sdl/sdl_x11_puts.h says why).
#pragma once

#include <SDL/SDL.h>

// Makes ready to send rectangles of window, SDL's display surface. False where
// it cannot (no X, SDL 1.2 over SDL 2, pixels X would read otherwise): SDL
// sends then.
bool x11_puts_take(SDL_Surface* window);
// Forgets the window's pixels (before a new window mode frees them).
void x11_puts_drop();
// Sends the rectangles of the window last taken and hands them to the server at
// once. False when no window is taken: nothing was sent.
bool x11_put_rects(const SDL_Rect* rects, int count);

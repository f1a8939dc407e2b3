// SPDX-License-Identifier: MIT
// Small updates of SDL 2's window sent to X itself, without SDL's wait for the
// server (platform/sdl/sdl_x11_puts.h says why).
#pragma once

#include <SDL2/SDL.h>

// Makes ready to send rectangles of surface, SDL's surface of window. False
// where it cannot (no X, pixels X would read otherwise): SDL sends then.
bool x11_puts_take(SDL_Window* window, SDL_Surface* surface);
// Forgets the surface (before it goes with a change of size or the window).
void x11_puts_drop();
// Sends the rectangles of the surface last taken and hands them to the server
// at once. False when no surface is taken: nothing was sent.
bool x11_put_rects(const SDL_Rect* rects, int count);

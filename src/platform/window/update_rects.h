// SPDX-License-Identifier: MIT
// Which rectangles of the screen the desktop window sends: the X server and the
// kernel spend a fixed cost on every rectangle, far more than on the few pixels
// of a star, so changed rectangles that lie close together are sent as one. No
// SDL in here.
#pragma once

#include <cstdint>

#include "platform/rules/screen_changes.h"

// A join may send at most this many unchanged window pixels more. Measured on
// the title screen at 3x, the X server's instructions fell by a quarter from 256
// to 1024 and rose again beyond, where it copies more pixels than it saves
// requests.
constexpr std::int32_t JOIN_WINDOW_PIXELS = 1024;

// Up to this many window pixels (128 KB) a frame, the window is updated by plain
// X puts (platform/sdl/sdl_x11_puts.h), whose copy through the X connection
// costs less than SDL's wait for the server; a larger update goes by SDL and its
// shared memory.
constexpr std::int32_t PUT_WINDOW_PIXELS = 32768;

// Takes the rectangles in the order take_screen_changes gives them, and joins
// each to a recent one when their bounding box holds at most
// JOIN_WINDOW_PIXELS / factor^2 screen pixels beyond the two. Every pixel a
// rectangle held stays in one; the rectangles may then share rows.
void join_close_rects(ScreenChanges& changes, std::int32_t factor);

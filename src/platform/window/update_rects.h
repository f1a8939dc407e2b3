// SPDX-License-Identifier: MIT
// Which rectangles of the screen the desktop window sends. The X server and the
// kernel spend a fixed cost on every rectangle, far more than on the few pixels
// of a star, so changed rectangles that lie close together are sent as one; and
// a row that changed in two far places (two stars on one row) gives two
// rectangles rather than one across the row. No SDL in here.
#pragma once

#include <cstdint>

#include "platform/rules/screen_changes.h"

// A join may send at most this many unchanged window pixels more. Measured on
// the title screen at 3x: by shared-memory puts the X server's instructions fell
// by a quarter from no joins to 256 and stayed so up to 1024; by plain puts,
// whose bytes go through the X connection, 256 leaves one write to the server a
// frame where 1024 made about two, each waking the server.
constexpr std::int32_t JOIN_WINDOW_PIXELS = 256;
// Up to this many window pixels (128 KB) a frame, the window is updated by plain
// X puts (platform/sdl/sdl_x11_puts.h), whose copy through the X connection
// costs less than SDL's wait for the server; a larger update goes by SDL and its
// shared memory.
constexpr std::int32_t PUT_WINDOW_PIXELS = 32768;

// The unchanged screen pixels a join may add at the window's factor.
std::int32_t join_budget(std::int32_t factor);

// Adds a changed rectangle, in the order of their top rows: joined to one of the
// last few added when their bounding box holds at most
// JOIN_WINDOW_PIXELS / factor^2 screen pixels beyond the two, else a rectangle
// of its own; once all MAX_SCREEN_RECTS are taken, the one of the last few
// that grows the least holds it.
// Every pixel a rectangle held stays in one; rectangles may share rows.
void add_window_rect(ScreenChanges& changes, const ScreenRect& changed, std::int32_t factor);

// Compares the screen (16-bit pixels, word-aligned rows, pitch in bytes) with the
// copy last shown, writes rectangles that hold every changed pixel into changes,
// and brings the copy up to date. Each row's changed spans are added as above;
// changed pixels with more unchanged ones between than a join may add stand in
// spans of their own.
void take_window_changes(const std::uint8_t* screen, std::int32_t pitch, ShownScreen& shown,
                         ScreenChanges& changes, std::int32_t factor);

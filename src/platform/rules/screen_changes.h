// SPDX-License-Identifier: MIT
// What changed on the 320 x 240 screen since the last frame shown: the GP2X
// copies only those parts to its display (the desktop window finds its own with
// the X server's costs in mind, in window/update_rects.h). No SDL in here.
#pragma once

#include <array>
#include <cstdint>

#include "core/screen_size.h"

// A rectangle of the screen, in pixels.
struct ScreenRect {
    std::int32_t x, y, w, h;
};

// Beyond this many rectangles the last one grows to hold the rest.
constexpr std::int32_t MAX_SCREEN_RECTS = 48;

struct ScreenChanges {
    std::int32_t count = 0;
    std::array<ScreenRect, MAX_SCREEN_RECTS> rects{};
};

// The copy of the screen last shown, one 16-bit pixel per entry, row after row;
// word-aligned, so that rows are compared a word at a time.
struct alignas(4) ShownScreen : std::array<std::uint16_t, LOGICAL_WIDTH * LOGICAL_HEIGHT> {};

// Compares the screen (16-bit pixels, word-aligned rows, pitch in bytes) with the copy last shown,
// writes the rectangles that hold every changed pixel into changes and brings the
// copy up to date. Changed rows next to each other share a rectangle while their
// changed spans lie close together; the rectangles never share a row.
void take_screen_changes(const std::uint8_t* screen, std::int32_t pitch, ShownScreen& shown,
                         ScreenChanges& changes);

// The number of screen pixels the rectangles cover.
std::int32_t changed_area(const ScreenChanges& changes);

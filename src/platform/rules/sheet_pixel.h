// SPDX-License-Identifier: MIT
// Rectangles of 16-bit pixels from the sprite sheet onto the canvas, and the
// canvas onto the screen, copied as SDL's blit between two surfaces of one
// format would copy them: the same clipping, the same colour key. SDL's blit
// sets up a whole blitter for every call, which costs more than the copy itself
// for the glyphs, sprites and single-pixel stars of a frame. No SDL in here.
#pragma once

#include <array>
#include <cstdint>

#include "core/sheet_layout.h"

struct ClipArea {
    std::int32_t x, y, w, h;
};

// A picture to copy from: its pixels, bytes per row and size.
struct SourcePixels {
    const std::uint8_t* pixels;
    std::int32_t pitch, w, h;
};

// A picture to copy into: its pixels, bytes per row and the area SDL draws in.
struct TargetPixels {
    std::uint8_t* pixels;
    std::int32_t pitch;
    ClipArea clip;
};

// A rectangle as SDL's blit takes it: x and y may be negative.
struct CopyRect {
    std::int32_t x, y, w, h;
};

// A keyed picture's mask, made once when it is loaded: for each pixel (w x h,
// row by row) all ones where it is opaque and zero where it holds the key. A
// copy through it takes four pixels at a time without looking for the key in
// them, and passes over the fours that are all key: most of a glyph is key.
// A fixed table, as large as the sprite sheet: a larger picture gets no mask and
// is copied looking at each pixel, and the 32-bit builds stay clear of the
// allocator (and of what a static C++ library brings with it).
constexpr std::int32_t KEY_MASK_PIXELS =
    units_to_pixels(SHEET_UNITS_W) * units_to_pixels(SHEET_UNITS_H);
struct KeyMask {
    std::array<std::uint16_t, KEY_MASK_PIXELS> mask;
    std::uint16_t key = 0;
    bool measured = false;
};

// Measures `from`'s mask for `key` into `into`, or none for a picture larger
// than the table.
void measure_key_mask(const SourcePixels& from, std::uint16_t key, KeyMask& into);

// The mask to copy through with `key`: none when none was measured or for
// another key.
const std::uint16_t* mask_for(const KeyMask& measured, std::uint16_t key);

// Copies `source` of `from` to (dx, dy) of `to`: first cut to the source picture
// (moving the destination with it), then to the target's clip area; while keyed,
// pixels of the key colour are left out, found by `key_mask` when given (made by
// measure_key_mask for this picture and key) or else in the pixels themselves.
void copy_sheet_rect(const SourcePixels& from, CopyRect source, bool keyed, std::uint16_t key,
                     const TargetPixels& to, std::int32_t dx, std::int32_t dy,
                     const std::uint16_t* key_mask = nullptr);

// Fills the target's clip area with one colour, as SDL's fill of a whole surface.
void fill_pixels(const TargetPixels& to, std::uint16_t colour);

// SPDX-License-Identifier: MIT
// The bitmap font: 8 x 8 glyphs from the sprite sheet, one blit per visible glyph.
#pragma once

#include <cstdint>

void draw_char(unsigned char ch, std::int32_t x, std::int32_t y, std::int32_t row);
void draw_text(const char* text, std::int32_t x, std::int32_t y, std::int32_t row);
// Width in units: 8 per byte, blanks and glyph-less characters included.
std::int32_t text_width(const char* text);
// Left x of a text centred in a field of columns (30 or 31) starting at x 0; the
// half is taken toward minus infinity, so overlong texts start left of the edge.
std::int32_t centred_x(const char* text, std::int32_t columns);

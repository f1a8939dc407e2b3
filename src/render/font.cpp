// SPDX-License-Identifier: MIT
// The bitmap font: every character takes an 8-unit cell, and only the letters,
// digits and '!' have a glyph to blit.
#include "render/font.h"

#include <cstring>

#include "core/platform.h"
#include "core/sheet_layout.h"

void draw_char(unsigned char ch, std::int32_t x, std::int32_t y, std::int32_t row) {
    const SheetRect glyph = glyph_rect(ch, row);
    if (glyph.x < 0)
        return;  // no glyph: a blank cell
    blit_sprite(glyph.x, glyph.y, x, y, glyph.w, glyph.h);
}

void draw_text(const char* text, std::int32_t x, std::int32_t y, std::int32_t row) {
    std::int32_t pen = x;
    for (const char* p = text; *p != '\0'; ++p) {
        draw_char(static_cast<unsigned char>(*p), pen, y, row);
        pen += GLYPH_SIZE;
    }
}

std::int32_t text_width(const char* text) {
    return GLYPH_SIZE * static_cast<std::int32_t>(std::strlen(text));
}

std::int32_t centred_x(const char* text, std::int32_t columns) {
    const std::int32_t spare = columns - static_cast<std::int32_t>(std::strlen(text));
    // Halve toward minus infinity, so an overlong text starts a whole cell left.
    const std::int32_t column = spare >= 0 ? spare / 2 : -((1 - spare) / 2);
    return GLYPH_SIZE * column;
}

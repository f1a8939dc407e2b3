// SPDX-License-Identifier: MIT
#include "sheet.h"

#include "font_glyphs.h"
#include "sprites.h"

namespace {
// Wide enough for the font's 37 cells, tall enough for the shade row.
constexpr int SHEET_WIDTH = 400;
constexpr int SHEET_HEIGHT = 160;
}  // namespace

Image paint_sheet() {
    Image sheet = make_image(SHEET_WIDTH, SHEET_HEIGHT, MAGENTA);
    paint_font(sheet);
    paint_sprites(sheet);
    return sheet;
}

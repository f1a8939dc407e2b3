// The letters: one 8 x 8 design per character, painted into the four font rows of
// the sheet, each row in its own colours.
#pragma once

#include "image.h"
#include "pixel_grid.h"

constexpr int GLYPH_DESIGN_SIZE = 8;

// The design of 'A'-'Z', '0'-'9' or '!'; an empty grid for any other character.
const Grid& glyph_design(char c);

void paint_font(Image& sheet);

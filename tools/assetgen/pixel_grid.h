// SPDX-License-Identifier: MIT
// Pictures written as rows of characters: each character names a palette colour,
// '.' is left alone (transparent on the sheet).
#pragma once

#include <string>
#include <vector>

#include "image.h"

struct PaletteEntry {
    char key;
    Rgb colour;
};
using Palette = std::vector<PaletteEntry>;

using Grid = std::vector<std::string>;

// One picture out of a band of equal-sized pictures drawn side by side, a blank
// column between neighbours.
Grid cut_from_band(const char* const* band, int rows, int width, int index);

// Paints the grid with its top-left corner at (x, y); a character missing from the
// palette stops the generator with a message, so a typo cannot slip through.
void paint_grid(Image& image, int x, int y, const Grid& grid, const Palette& palette);

// A left half (centre column last) mirrored into a symmetric grid of 2n-1 columns.
std::vector<std::vector<char>> mirror_half(const Grid& half);
void paint_rows(Image& image, int x, int y, const std::vector<std::vector<char>>& rows,
                const Palette& palette);

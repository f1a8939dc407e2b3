// SPDX-License-Identifier: MIT
// Large lettering for the splash pictures: the font's designs blown up into
// blocks, shaded from top to bottom and set off by a drop shadow.
#pragma once

#include <string>

#include "image.h"

struct LetterStyle {
    int scale;        // pixels a design pixel
    int spacing;      // pixels between letters
    Rgb top, bottom;  // shading over the letter's height
    Rgb edge;         // a thin light rim along the top of every stroke
    Rgb shadow;
};

int lettering_width(const std::string& text, const LetterStyle& style);
void paint_lettering(Image& image, int x, int y, const std::string& text, const LetterStyle& style);
// Centred across the whole picture.
void paint_lettering_centred(Image& image, int y, const std::string& text,
                             const LetterStyle& style);

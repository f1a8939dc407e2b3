// SPDX-License-Identifier: MIT
// A plain RGB picture in memory, painted by the generator and written as a BMP.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
};

constexpr Rgb MAGENTA = {255, 0, 255};

// The screen is 5-6-5: a colour whose top bits match magenta's is keyed out too.
constexpr bool rounds_to_magenta(Rgb c) {
    return c.r >= 248 && c.b >= 248 && c.g < 4;
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;  // row-major, top row first
};

Image make_image(int width, int height, Rgb fill);

// Paints one pixel; off-picture pixels are ignored, so art may run over an edge.
// A colour that the screen would key out stops the generator with a message.
void put_pixel(Image& image, int x, int y, Rgb colour);
Rgb pixel_at(const Image& image, int x, int y);
void fill_rect(Image& image, int x, int y, int w, int h, Rgb colour);

// Linear blend of two colours, t from 0 (a) to 256 (b).
Rgb mix_rgb(Rgb a, Rgb b, int t);

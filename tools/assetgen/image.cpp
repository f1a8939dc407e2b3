// SPDX-License-Identifier: MIT
#include "image.h"

#include <cstdio>
#include <cstdlib>

// Builds pictures as row-major pixel arrays and bounds-checks single-pixel access. fill_rect goes
// through put_pixel, so rectangles are clipped at the edges and get the same colour check;
// make_image stores its fill as given, with no check.
Image make_image(int width, int height, Rgb fill) {
    Image image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    return image;
}

void put_pixel(Image& image, int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return;
    // Exact magenta is let through because it is the deliberate transparent key; only near misses
    // such as 250,2,255 stop the run.
    const bool keyed = colour.r == MAGENTA.r && colour.g == MAGENTA.g && colour.b == MAGENTA.b;
    if (!keyed && rounds_to_magenta(colour)) {
        std::fprintf(stderr, "assetgen: colour %d,%d,%d would be transparent on screen\n", colour.r,
                     colour.g, colour.b);
        std::exit(1);
    }
    image.pixels[static_cast<std::size_t>(y) * image.width + x] = colour;
}

Rgb pixel_at(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height)
        return MAGENTA;
    return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

void fill_rect(Image& image, int x, int y, int w, int h, Rgb colour) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            put_pixel(image, i, j, colour);
}

// Works in int, so a falling channel is fine: 100 to 50 at t = 128 gives 100 - 25 = 75. Keep t in
// 0..256, or the result can leave the byte range and wrap.
Rgb mix_rgb(Rgb a, Rgb b, int t) {
    auto lerp = [t](int p, int q) { return static_cast<std::uint8_t>(p + (q - p) * t / 256); };
    return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b)};
}

// SPDX-License-Identifier: MIT
// Reading the generated files back: SDL's BMP loader, and readable test names.
#pragma once

#include <SDL/SDL.h>

#include <cstdint>
#include <string>

struct Colour {
    int r, g, b;
};

inline Colour colour_at(SDL_Surface* s, int x, int y) {
    SDL_LockSurface(s);
    const auto* p =
        static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::uint32_t value = 0;
    for (int i = 0; i < s->format->BytesPerPixel; ++i)
        value |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    SDL_UnlockSurface(s);
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

inline bool is_magenta(Colour c) {
    return c.r == 255 && c.g == 0 && c.b == 255;
}

// On the 16-bit screen these colours fall on magenta's 5-6-5 value and vanish.
inline bool keyed_out_on_screen(Colour c) {
    return c.r >= 248 && c.b >= 248 && c.g < 4;
}

// "data/splash2.bmp" -> "splash2": a readable test name for a file.
inline std::string file_stem(const char* path) {
    std::string name = path;
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.find('.'));
}

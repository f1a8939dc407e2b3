// SPDX-License-Identifier: MIT
// Compares a screenshot of the game's window with our own sprite sheet and
// pictures, through the same logical-unit rule and sheet layout as the game.
//
//   screen_probe SHOT.bmp SCALE text SHEET.bmp X Y ROW TEXT   the text is there
//   screen_probe SHOT.bmp SCALE sprite SHEET.bmp SX SY W H X Y  the sprite is there
//   screen_probe SHOT.bmp SCALE picture PICTURE.bmp             the canvas shows it
//   screen_probe SHOT.bmp SCALE find SHEET.bmp SX SY W H        prints where the
//                                                  rightmost such sprite is, in canvas pixels
// Positions are logical units; SCALE is the window's whole-number zoom. Exit 0
// when found, 1 when not, 2 on bad use. Colours may differ by a little: the
// screen has 16 bits per pixel, and the two SDL 1.2 libraries round differently.
#include <SDL/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/sheet_layout.h"

namespace {

constexpr int CANVAS_TOP = 13;  // screen row of the canvas's top
constexpr int VISIBLE_ROWS = 240 - CANVAS_TOP;
constexpr int TOLERANCE = 24;  // per channel

struct Rgb {
    int r, g, b;
};

Rgb pixel(SDL_Surface* s, int x, int y) {
    const Uint8* p =
        static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    Uint32 v = 0;
    switch (s->format->BytesPerPixel) {
        case 1:
            v = *p;
            break;
        case 2:
            v = *reinterpret_cast<const Uint16*>(p);
            break;
        case 3:
            v = p[0] | (p[1] << 8) | (p[2] << 16);
            break;
        default:
            v = *reinterpret_cast<const Uint32*>(p);
            break;
    }
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

bool close(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) <= TOLERANCE && std::abs(a.g - b.g) <= TOLERANCE &&
           std::abs(a.b - b.b) <= TOLERANCE;
}

bool magenta(Rgb c) {
    return c.r == 255 && c.g == 0 && c.b == 255;
}

SDL_Surface* shot = nullptr;
int scale = 1;

// The screenshot's colour at a canvas pixel, sampled in the middle of its zoomed square.
bool canvas_pixel(int x, int y, Rgb& out) {
    const int sx = x * scale + scale / 2;
    const int sy = (y + CANVAS_TOP) * scale + scale / 2;
    if (x < 0 || y < 0 || y >= VISIBLE_ROWS || sx >= shot->w || sy >= shot->h)
        return false;
    out = pixel(shot, sx, sy);
    return true;
}

struct Tally {
    int compared = 0, matched = 0;
    bool good() const { return compared > 0 && matched * 100 >= compared * 98; }
};

// The opaque pixels of a sheet rectangle against the canvas at a position, all in pixels.
void compare_rect(SDL_Surface* sheet, int src_x, int src_y, int w, int h, int dst_x, int dst_y,
                  Tally& t) {
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb want = pixel(sheet, src_x + x, src_y + y);
            Rgb got;
            if (magenta(want) || !canvas_pixel(dst_x + x, dst_y + y, got))
                continue;
            t.compared += 1;
            t.matched += close(want, got) ? 1 : 0;
        }
    }
}

void compare_units(SDL_Surface* sheet, SheetRect r, int x, int y, Tally& t) {
    compare_rect(sheet, units_to_pixels(r.x), units_to_pixels(r.y), units_to_pixels(r.w),
                 units_to_pixels(r.h), units_to_pixels(x), units_to_pixels(y), t);
}

SDL_Surface* load(const char* path) {
    SDL_Surface* s = SDL_LoadBMP(path);
    if (s == nullptr) {
        std::fprintf(stderr, "screen_probe: cannot read %s: %s\n", path, SDL_GetError());
        std::exit(2);
    }
    return s;
}

int verdict(const Tally& t, const char* what) {
    std::printf("%s: %d of %d pixels match\n", what, t.matched, t.compared);
    return t.good() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5)
        return 2;
    shot = load(argv[1]);
    scale = std::atoi(argv[2]);
    const char* how = argv[3];
    if (scale < 1)
        return 2;
    if (std::strcmp(how, "picture") == 0) {
        SDL_Surface* picture = load(argv[4]);
        Tally t;
        for (int y = 0; y < VISIBLE_ROWS && y < picture->h; y += 3) {
            for (int x = 0; x < 320 && x < picture->w; x += 3) {
                const Rgb want = pixel(picture, x, y);
                Rgb got;
                if (magenta(want) || !canvas_pixel(x, y, got))
                    continue;
                t.compared += 1;
                t.matched += close(want, got) ? 1 : 0;
            }
        }
        // The prompt may stand on the picture: most pixels are enough.
        std::printf("picture %s: %d of %d pixels match\n", argv[4], t.matched, t.compared);
        return t.compared > 0 && t.matched * 100 >= t.compared * 95 ? 0 : 1;
    }
    SDL_Surface* sheet = load(argv[4]);
    if (std::strcmp(how, "text") == 0 && argc == 9) {
        const int x = std::atoi(argv[5]), y = std::atoi(argv[6]), row = std::atoi(argv[7]);
        Tally t;
        const char* text = argv[8];
        for (int i = 0; text[i] != '\0'; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (glyph_sheet_x(c) >= 0)
                compare_units(sheet, glyph_rect(c, row), x + GLYPH_SIZE * i, y, t);
        }
        return verdict(t, text);
    }
    if (std::strcmp(how, "sprite") == 0 && argc == 11) {
        const SheetRect r = {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]),
                             std::atoi(argv[8])};
        Tally t;
        compare_units(sheet, r, std::atoi(argv[9]), std::atoi(argv[10]), t);
        return verdict(t, "sprite");
    }
    if (std::strcmp(how, "find") == 0 && argc == 9) {
        const SheetRect r = {std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]),
                             std::atoi(argv[8])};
        // The rightmost good match: the ship's spare-life icons, the same picture,
        // stand at the left end of its own line.
        bool found = false;
        int best_x = 0, best_y = 0;
        for (int y = 0; y < VISIBLE_ROWS; ++y) {
            for (int x = 0; x < 320; ++x) {
                Tally t;
                compare_rect(sheet, units_to_pixels(r.x), units_to_pixels(r.y),
                             units_to_pixels(r.w), units_to_pixels(r.h), x, y, t);
                if (t.good() && (!found || x > best_x)) {
                    found = true, best_x = x, best_y = y;
                }
            }
        }
        if (!found)
            return 1;
        std::printf("%d %d\n", best_x, best_y);
        return 0;
    }
    return 2;
}

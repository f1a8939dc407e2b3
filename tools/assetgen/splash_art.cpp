// SPDX-License-Identifier: MIT
#include "splash_art.h"

#include "big_lettering.h"
#include "font_glyphs.h"
#include "noise.h"
#include "pixel_grid.h"
#include "sprites.h"

namespace {
// The prompt is drawn over pixel rows 130-141 of the title art; nothing busy goes
// near them. The bottom rows of a canvas never reach the screen.
constexpr int CALM_TOP = 126;
// Both ends are inclusive: rows 126-145 leave four spare rows above and below the prompt.
constexpr int CALM_BOTTOM = 145;
constexpr int HIDDEN_ROWS = 13;

// The blend weight runs from 0 on the first row to exactly 256 on the last, hence the division by
// height - 1; the image must be at least two rows high.
void paint_sky(Image& image, Rgb top, Rgb bottom) {
    for (int y = 0; y < image.height; ++y)
        fill_rect(image, 0, y, image.width, 1, mix_rgb(top, bottom, y * 256 / (image.height - 1)));
}

// `count` is the number of tries: a star that falls in the calm band is dropped, not placed
// elsewhere.
void paint_stars(Image& image, std::uint32_t seed, int count, bool keep_band_calm) {
    Noise noise{seed};
    for (int i = 0; i < count; ++i) {
        const int x = noise.below(image.width);
        const int y = noise.below(image.height - HIDDEN_ROWS);
        const int level = 60 + noise.below(196);
        // Tested only after all three draws, so a skipped star uses up as much of the noise
        // sequence as a painted one and the flag does not move the other stars.
        if (keep_band_calm && y >= CALM_TOP && y <= CALM_BOTTOM)
            continue;
        const std::uint8_t v = static_cast<std::uint8_t>(level);
        // Blue is lifted by 40 for a cold tint. The cap keeps it within a byte: level 199 gives
        // 239, and from 200 on it stays at 240.
        put_pixel(image, x, y, {v, v, static_cast<std::uint8_t>(level < 200 ? level + 40 : 240)});
        if (level > 240) {  // a few bright ones twinkle with a small cross
            const Rgb glow = {120, 120, 170};
            put_pixel(image, x - 1, y, glow);
            put_pixel(image, x + 1, y, glow);
            put_pixel(image, x, y - 1, glow);
            put_pixel(image, x, y + 1, glow);
        }
    }
}

// A shaded globe lit from the upper left, with soft bands.
void paint_planet(Image& image, int cx, int cy, int radius, Rgb light, Rgb dark) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const int dx = x - cx;
            const int dy = y - cy;
            const int d2 = dx * dx + dy * dy;
            if (d2 > radius * radius)
                continue;
            // distance from the lit point, scaled to 0..256
            const int lx = x - (cx - radius / 3);
            // The lit point lies a third of the radius left of and above the centre.
            const int ly = y - (cy - radius / 3);
            // Squared distance over twice the squared radius. For radius 74 the centre gets 26,
            // while the point 52 right and 52 down gets 270, which is why the clamp below is
            // needed.
            int t = (lx * lx + ly * ly) * 256 / (radius * radius * 2);
            if (t > 256)
                t = 256;
            Rgb c = mix_rgb(light, dark, t);
            // Counts rows from the top of the globe in groups of seven and darkens the second of
            // every three groups: rows 7-13, 28-34 and so on.
            if (((y - cy + radius) / 7) % 3 == 1)
                c = mix_rgb(c, dark, 60);
            // Blended last so the rim also covers the dark bands.
            if (d2 > (radius - 2) * (radius - 2))
                c = mix_rgb(c, {200, 220, 255}, 90);  // thin atmosphere at the rim
            put_pixel(image, x, y, c);
        }
    }
}

// Paints the mirrored sprite at its own size on a magenta scratch image, then copies each pixel as
// a scale x scale square. `half` must have at least one row, because the width is read from the
// first.
void paint_sprite_scaled(Image& image, int x, int y, const Grid& half, int scale) {
    const std::vector<std::vector<char>> rows = mirror_half(half);
    Image sprite =
        make_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), MAGENTA);
    paint_rows(sprite, 0, 0, rows, sprite_palette());
    for (int sy = 0; sy < sprite.height; ++sy) {
        for (int sx = 0; sx < sprite.width; ++sx) {
            const Rgb c = pixel_at(sprite, sx, sy);
            // Magenta marks the pixels that '.' left unpainted, so a palette colour equal to
            // MAGENTA would vanish here.
            if (c.r == MAGENTA.r && c.g == MAGENTA.g && c.b == MAGENTA.b)
                continue;
            fill_rect(image, x + sx * scale, y + sy * scale, scale, scale, c);
        }
    }
}

// The maker's mark: a gold diamond with a star inside.
void paint_emblem(Image& image, int cx, int cy, int r) {
    const Rgb gold = {250, 206, 90};
    const Rgb deep = {150, 96, 30};
    for (int y = -r; y <= r; ++y) {
        for (int x = -r; x <= r; ++x) {
            // The sum of the absolute offsets is constant along a diamond's edge. With r = 26 the
            // border is the gold 24-26 with the darker 23 just inside.
            const int d = (x < 0 ? -x : x) + (y < 0 ? -y : y);
            if (d <= r && d >= r - 3)
                put_pixel(image, cx + x, cy + y, d == r - 3 ? deep : gold);
            const int ax = x < 0 ? -x : x;
            const int ay = y < 0 ? -y : y;
            // Straight arms three pixels wide plus thin diagonals about half as long. With r = 26
            // the arms reach 19 pixels out, where the sum is at most 20, so they stop short of the
            // border at 23.
            const bool ray = (ax <= 1 && ay < r - 6) || (ay <= 1 && ax < r - 6) ||
                             (ax == ay && ax < (r - 6) / 2);
            if (ray)
                put_pixel(image, cx + x, cy + y, ax + ay < 4 ? Rgb{255, 255, 230} : gold);
        }
    }
}
}  // namespace

// Painted back to front: the sky fills the whole canvas, so it must come before the stars, and the
// emblem and lettering go on top.
Image paint_maker_card() {
    Image card = make_image(SPLASH_WIDTH, SPLASH_HEIGHT, {0, 0, 0});
    paint_sky(card, {6, 8, 30}, {44, 14, 60});
    paint_stars(card, 0x2f6b1d35u, 220, true);
    paint_emblem(card, SPLASH_WIDTH / 2, 40, 26);
    const LetterStyle name = {5, 6, {255, 246, 196}, {236, 150, 40}, {255, 255, 240}, {60, 20, 40}};
    paint_lettering_centred(card, 78, "LORN", name);
    const LetterStyle surname = {4,           4, {255, 246, 196}, {236, 150, 40}, {255, 255, 240},
                                 {60, 20, 40}};
    paint_lettering_centred(card, 152, "ASHVALE", surname);
    const LetterStyle small = {1,           3, {200, 210, 240}, {140, 150, 200}, {230, 236, 255},
                               {20, 10, 40}};
    paint_lettering_centred(card, 200, "PRESENTS", small);
    return card;
}

Image paint_title_art() {
    Image art = make_image(SPLASH_WIDTH, SPLASH_HEIGHT, {0, 0, 0});
    paint_sky(art, {2, 4, 20}, {20, 8, 48});
    paint_stars(art, 0x7731a5c3u, 300, true);
    // Painted after the stars to hide those behind it. It spans columns 188-336 and rows 162-310,
    // past the 320 x 240 canvas, so put_pixel has to cope with points outside the image.
    paint_planet(art, 262, 236, 74, {120, 200, 255}, {20, 30, 110});
    paint_planet(art, 40, 178, 14, {240, 170, 120}, {90, 40, 50});
    const LetterStyle title = {5,           6, {255, 250, 170}, {230, 110, 20}, {255, 255, 235},
                               {90, 20, 10}};
    paint_lettering_centred(art, 12, "ZORVAK", title);
    const LetterStyle number = {4,           6, {170, 255, 255}, {40, 170, 240}, {235, 255, 255},
                                {10, 30, 90}};
    paint_lettering_centred(art, 64, "7731", number);
    // The scene: three hostiles swooping in over the ship, which fires upward.
    paint_sprite_scaled(art, 44, 150, sweeper_half(), 2);
    // At scale 1 a sprite from row 102 ends at row 122, above the calm band; the larger ones start
    // at row 150 or lower, beneath it.
    paint_sprite_scaled(art, 214, 102, wanderer_half(), 1);
    paint_sprite_scaled(art, 250, 150, chaser_half(), 1);
    paint_sprite_scaled(art, 100, 102, chaser_half(), 1);
    // The bolt sits over the ship's centre column: 139 + 10 * 2 = 159, two pixels wide at scale 2.
    // It ends at row 177, just above the ship at 180.
    fill_rect(art, 159, 150, 2, 28, {150, 240, 255});
    fill_rect(art, 160, 150, 1, 28, {255, 255, 255});
    paint_sprite_scaled(art, 139, 180, ship_half(), 2);
    return art;
}

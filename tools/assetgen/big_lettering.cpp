// SPDX-License-Identifier: MIT
#include "big_lettering.h"

#include "font_glyphs.h"

namespace {
void paint_letter(Image& image, int left, int top, char c, const LetterStyle& style) {
    const int s = style.scale;
    const int height = GLYPH_DESIGN_SIZE * s;
    const int drop = s / 2 > 1 ? s / 2 : 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int gy = 0; gy < GLYPH_DESIGN_SIZE; ++gy) {
            for (int gx = 0; gx < GLYPH_DESIGN_SIZE; ++gx) {
                if (!glyph_ink(c, gx, gy))
                    continue;
                const bool rim = !glyph_ink(c, gx, gy - 1);
                for (int py = 0; py < s; ++py) {
                    for (int px = 0; px < s; ++px) {
                        const int x = left + gx * s + px;
                        const int y = top + gy * s + py;
                        if (pass == 0) {
                            put_pixel(image, x + drop, y + drop, style.shadow);
                            continue;
                        }
                        const Rgb shade =
                            mix_rgb(style.top, style.bottom, (y - top) * 256 / (height - 1));
                        put_pixel(image, x, y, rim && py == 0 ? style.edge : shade);
                    }
                }
            }
        }
    }
}
}  // namespace

int lettering_width(const std::string& text, const LetterStyle& style) {
    if (text.empty())
        return 0;
    const int n = static_cast<int>(text.size());
    return n * GLYPH_DESIGN_SIZE * style.scale + (n - 1) * style.spacing;
}

void paint_lettering(Image& image, int x, int y, const std::string& text,
                     const LetterStyle& style) {
    for (char c : text) {
        paint_letter(image, x, y, c, style);
        x += GLYPH_DESIGN_SIZE * style.scale + style.spacing;
    }
}

void paint_lettering_centred(Image& image, int y, const std::string& text,
                             const LetterStyle& style) {
    paint_lettering(image, (image.width - lettering_width(text, style)) / 2, y, text, style);
}

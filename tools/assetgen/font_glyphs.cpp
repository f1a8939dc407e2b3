// SPDX-License-Identifier: MIT
#include "font_glyphs.h"

#include <cstring>

#include "core/sheet_layout.h"

namespace {
// The letters as they look, eight to a band in the font's order. Bold strokes two
// pixels wide keep them solid on the small screen.
// clang-format off
const char* const FONT_PICTURE[] = {
    // A        B        C        D        E        F        G        H
    "..####.. #######. .######. ######.. ######## ######## .######. ##....##",
    ".##..##. ##....## ##....## ##...##. ##...... ##...... ##....## ##....##",
    "##....## ##....## ##...... ##....## ##...... ##...... ##...... ##....##",
    "##....## #######. ##...... ##....## ######.. ######.. ##...... ########",
    "######## ##....## ##...... ##....## ##...... ##...... ##..#### ##....##",
    "##....## ##....## ##...... ##....## ##...... ##...... ##....## ##....##",
    "##....## ##....## ##....## ##...##. ##...... ##...... ##....## ##....##",
    "##....## #######. .######. ######.. ######## ##...... .######. ##....##",
    // I        J        K        L        M        N        O        P
    ".######. ....#### ##....## ##...... ##....## ##....## .######. #######.",
    "...##... ......## ##...##. ##...... ###..### ###...## ##....## ##....##",
    "...##... ......## ##..##.. ##...... ######## ####..## ##....## ##....##",
    "...##... ......## #####... ##...... ##.##.## ##.##.## ##....## ##....##",
    "...##... ......## ##.##... ##...... ##....## ##..#### ##....## #######.",
    "...##... ##....## ##..##.. ##...... ##....## ##...### ##....## ##......",
    "...##... ##....## ##...##. ##...... ##....## ##....## ##....## ##......",
    ".######. .######. ##....## ######## ##....## ##....## .######. ##......",
    // Q        R        S        T        U        V        W        X
    ".######. #######. .######. ######## ##....## ##....## ##....## ##....##",
    "##....## ##....## ##....## ...##... ##....## ##....## ##....## ##....##",
    "##....## ##....## ##...... ...##... ##....## ##....## ##....## .##..##.",
    "##....## ##....## .######. ...##... ##....## ##....## ##.##.## ..####..",
    "##....## #######. ......## ...##... ##....## .##..##. ##.##.## ..####..",
    "##..#.## ##..##.. ......## ...##... ##....## .##..##. ######## .##..##.",
    "##...##. ##...##. ##....## ...##... ##....## ..####.. ###..### ##....##",
    ".####.## ##....## .######. ...##... .######. ...##... ##....## ##....##",
    // Y        Z        0        1        2        3        4        5
    "##....## ######## .######. ...##... .######. .######. ....###. ########",
    "##....## ......## ##....## ..###... ##....## ##....## ...####. ##......",
    ".##..##. .....##. ##...### .####... ......## ......## ..##.##. ##......",
    "..####.. ....##.. ##..#### ...##... ....###. ...####. .##..##. #######.",
    "...##... ...##... ####..## ...##... ..###... ......## ##...##. ......##",
    "...##... ..##.... ###...## ...##... .##..... ......## ######## ......##",
    "...##... .##..... ##....## ...##... ##...... ##....## .....##. ##....##",
    "...##... ######## .######. .######. ######## .######. .....##. .######.",
    // 6        7        8        9        !
    "..#####. ######## .######. .######. ...##...",
    ".##..... ##....## ##....## ##....## ...##...",
    "##...... .....##. ##....## ##....## ...##...",
    "#######. ....##.. .######. ##....## ...##...",
    "##....## ...##... ##....## .####### ...##...",
    "##....## ...##... ##....## ......## ........",
    "##....## ...##... ##....## .....##. ...##...",
    ".######. ...##... .######. .#####.. ...##...",
};
// clang-format on

constexpr int GLYPHS_PER_BAND = 8;
constexpr int DESIGN_STRIDE = GLYPH_DESIGN_SIZE + 1;  // the blank column between designs

// Each font row: the colour at the top and at the bottom of the letter, and an
// optional drop shadow one pixel down and right.
struct RowLook {
    Rgb top, bottom;
    bool shadowed;
    Rgb shadow;
};
constexpr RowLook ROW_LOOKS[FONT_ROW_COUNT] = {
    {{255, 255, 255}, {184, 190, 206}, false, {0, 0, 0}},   // ordinary text: white to silver
    {{255, 208, 72}, {226, 54, 30}, false, {0, 0, 0}},      // labels: orange to red
    {{255, 244, 150}, {222, 150, 20}, true, {110, 52, 8}},  // headings: gold, shaded
    {{130, 255, 250}, {40, 214, 96}, false, {0, 0, 0}},     // emphasis: cyan to green
};

// The design sits one pixel in from the top-left of its 10 x 10 pixel box, so the
// shadow still lands inside the box.
constexpr int DESIGN_INSET = 1;

int glyph_index(char c) {
    const char* at = c == '\0' ? nullptr : std::strchr(FONT_CHARACTERS, c);
    return at == nullptr ? -1 : static_cast<int>(at - FONT_CHARACTERS);
}

void paint_glyph(Image& sheet, int left, int top, char c, const RowLook& look) {
    for (int pass = look.shadowed ? 0 : 1; pass < 2; ++pass) {
        for (int y = 0; y < GLYPH_DESIGN_SIZE; ++y) {
            const Rgb ink = mix_rgb(look.top, look.bottom, y * 256 / (GLYPH_DESIGN_SIZE - 1));
            for (int x = 0; x < GLYPH_DESIGN_SIZE; ++x) {
                if (!glyph_ink(c, x, y))
                    continue;
                if (pass == 0)
                    put_pixel(sheet, left + x + 1, top + y + 1, look.shadow);
                else
                    put_pixel(sheet, left + x, top + y, ink);
            }
        }
    }
}
}  // namespace

bool glyph_ink(char c, int x, int y) {
    const int i = glyph_index(c);
    if (i < 0 || x < 0 || y < 0 || x >= GLYPH_DESIGN_SIZE || y >= GLYPH_DESIGN_SIZE)
        return false;
    const int band = i / GLYPHS_PER_BAND;
    const int column = (i % GLYPHS_PER_BAND) * DESIGN_STRIDE + x;
    return FONT_PICTURE[band * GLYPH_DESIGN_SIZE + y][column] == '#';
}

void paint_font(Image& sheet) {
    for (int row = 0; row < FONT_ROW_COUNT; ++row) {
        for (int i = 0; i < FONT_GLYPH_COUNT; ++i) {
            const char c = FONT_CHARACTERS[i];
            const SheetRect cell = glyph_rect(static_cast<unsigned char>(c), row);
            paint_glyph(sheet, units_to_pixels(cell.x) + DESIGN_INSET,
                        units_to_pixels(cell.y) + DESIGN_INSET, c, ROW_LOOKS[row]);
        }
    }
}

// SPDX-License-Identifier: MIT
// Where every picture lives on the sprite sheet "data/graphics.bmp", in logical
// units. The game draws from these rectangles and the asset generator paints into
// them, so the two cannot disagree.
#pragma once

#include <cstdint>

// Three logical units make four pixels; the quotient truncates toward zero.
constexpr std::int32_t units_to_pixels(std::int32_t v) {
    return (v * 4) / 3;
}

struct SheetRect {
    std::int32_t x, y, w, h;  // logical units on the sheet
};

// The whole sheet: 400 x 160 pixels.
constexpr std::int32_t SHEET_UNITS_W = 300;
constexpr std::int32_t SHEET_UNITS_H = 120;

// Whether a rectangle lies wholly on the sheet, as every one the game draws must.
constexpr bool on_sheet(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    return x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= SHEET_UNITS_W && y + h <= SHEET_UNITS_H;
}

// The font: four rows of 37 glyphs of 8 x 8 units at the top left of the sheet.
constexpr std::int32_t GLYPH_SIZE = 8;
constexpr std::int32_t FONT_ROW_COUNT = 4;
constexpr std::int32_t FONT_GLYPH_COUNT = 37;
constexpr char FONT_CHARACTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!";
static_assert(sizeof(FONT_CHARACTERS) - 1 == FONT_GLYPH_COUNT);

enum FontRow : std::int32_t {
    FONT_TEXT = 0,      // ordinary text and figures
    FONT_LABEL = 1,     // HUD labels, "GAME OVER!"
    FONT_HEADING = 2,   // headings, the letter under the cursor
    FONT_EMPHASIS = 3,  // banner, points lines, column header, power-up messages
};

// Sheet x of a character's glyph, or -1 when the font has no glyph for it.
constexpr std::int32_t glyph_sheet_x(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return 8 * (c - 'A');
    if (c >= '0' && c <= '9')
        return 8 * c - 176;
    if (c == '!')
        return 288;
    return -1;
}

constexpr SheetRect glyph_rect(unsigned char c, std::int32_t row) {
    return {glyph_sheet_x(c), GLYPH_SIZE * row, GLYPH_SIZE, GLYPH_SIZE};
}

// Sprites.
constexpr SheetRect SHEET_SHIP = {0, 64, 16, 16};
constexpr SheetRect SHEET_SWEEPER = {32, 64, 16, 16};
constexpr SheetRect SHEET_WANDERER = {48, 64, 16, 16};
constexpr SheetRect SHEET_CHASER = {64, 64, 16, 16};
constexpr std::int32_t EXPLOSION_FRAME_COUNT = 4;  // frame 3 shows first, frame 0 last
constexpr SheetRect explosion_frame_rect(std::int32_t frame) {
    return {8 * frame, 80, 8, 8};
}
constexpr SheetRect SHEET_BOMB = {0, 88, 8, 8};
constexpr SheetRect SHEET_HOMING_SHOT = {8, 88, 8, 8};
constexpr SheetRect SHEET_HOMING_BOMB = {16, 88, 8, 8};
constexpr SheetRect SHEET_HOSTILE_SHOT_STRIP = {0, 88, 24, 8};  // the three above, side by side
constexpr SheetRect SHEET_CAPSULE = {24, 88, 8, 8};
constexpr SheetRect SHEET_PLAYER_SHOT = {0, 96, 8, 8};
constexpr SheetRect SHEET_HELIX_SHOT = {8, 96, 8, 8};
constexpr std::int32_t SHADE_COUNT = 4;
constexpr SheetRect star_shade_rect(std::int32_t shade) {
    return {shade, 104, 1, 1};
}  // 3 brightest
constexpr SheetRect spark_shade_rect(std::int32_t shade) {
    return {shade, 105, 1, 1};
}  // 0 brightest

// Every sprite rectangle the game uses, for the generator and the sheet tests.
struct NamedSheetRect {
    const char* name;
    SheetRect rect;
};
constexpr NamedSheetRect SHEET_SPRITES[] = {
    {"ship", SHEET_SHIP},
    {"sweeper", SHEET_SWEEPER},
    {"wanderer", SHEET_WANDERER},
    {"chaser", SHEET_CHASER},
    {"explosion0", explosion_frame_rect(0)},
    {"explosion1", explosion_frame_rect(1)},
    {"explosion2", explosion_frame_rect(2)},
    {"explosion3", explosion_frame_rect(3)},
    {"bomb", SHEET_BOMB},
    {"homing_shot", SHEET_HOMING_SHOT},
    {"homing_bomb", SHEET_HOMING_BOMB},
    {"capsule", SHEET_CAPSULE},
    {"player_shot", SHEET_PLAYER_SHOT},
    {"helix_shot", SHEET_HELIX_SHOT},
    {"star0", star_shade_rect(0)},
    {"star1", star_shade_rect(1)},
    {"star2", star_shade_rect(2)},
    {"star3", star_shade_rect(3)},
    {"spark0", spark_shade_rect(0)},
    {"spark1", spark_shade_rect(1)},
    {"spark2", spark_shade_rect(2)},
    {"spark3", spark_shade_rect(3)},
};

// SPDX-License-Identifier: MIT
#include "sprites.h"

#include <iterator>

#include "core/sheet_layout.h"

namespace {
const Palette PALETTE = {
    {'W', {255, 255, 255}}, {'w', {206, 212, 228}}, {'g', {140, 148, 176}}, {'d', {70, 76, 104}},
    {'K', {24, 20, 36}},    {'C', {120, 236, 255}}, {'B', {70, 140, 255}},  {'b', {30, 60, 170}},
    {'R', {236, 52, 40}},   {'r', {140, 20, 24}},   {'O', {255, 150, 30}},  {'Y', {255, 236, 90}},
    {'G', {110, 236, 70}},  {'h', {30, 120, 40}},   {'P', {184, 96, 250}},  {'p', {96, 36, 150}},
    {'M', {255, 120, 196}}, {'T', {40, 180, 170}},  {'s', {160, 60, 20}},   {'y', {200, 150, 40}},
};

// The four large sprites, their left halves side by side (the centre column last;
// the right half mirrors it): the player's silver arrow with a blue canopy and a
// yellow flame, the sweeper's red saucer with its glass dome, the wanderer's
// purple moth with green eyes, and the chaser's green arrowhead pointing down at
// the ship with its red eye.
// clang-format off
const char* const LARGE_BAND[] = {
    // ship        sweeper     wanderer    chaser
    "..........W ........... ........... Gh.........",
    ".........wC ........... .......p... GGh........",
    ".........wC ........... ........p.. hGGh.....hh",
    "........wgB ........... pp.......p. .hGGh...hGG",
    "........wbC .......dddd pPp.....pPp ..hGGhhhGGY",
    "........gbB ......dCCCW pPPp...pPPP ..hGGGGGGGY",
    ".......wgbb .....dCWCCC pPMPp..pGPP ...hGGGGGGG",
    "...R...wgdb .....dCCCCC pPMMPp.pPPP ...hGGGhhGG",
    "...R..wwgdg ...rrrRRRRR pPPMPPppPPP ....hGhhRRR",
    "...w..wgggw .rrRRRRRRRR .pPPPPPpPPp ....hGhRRYR",
    "...w.wwgggw rRRYRRRYRRR .pPPMPPPpPp .....hhRRRR",
    "..wwwwggdgw rRRRRRRRRRR ..pPPPPPpPp .....hGhRRR",
    "..wgwgggdgg .rrrrrrrrrr ..pPPPPpPPp ......hGhhG",
    ".wwggggdRgg ...ss.r.O.r .pPMPPp.pPp ......hGGGG",
    ".wgggddgRgd ...s..r.Y.r .pPMPp..pPp .......hGGG",
    "wwggdd.gRgd ......r...r pPPPp...ppp .......hGGG",
    "wgdd...ggdd ........... pPPp.....p. ........hGG",
    "wd.....dd.d ........... ppp.......p ........hGG",
    ".......OY.. ........... ........... .........hG",
    ".......YW.. ........... ........... .........hG",
    "........O.. ........... ........... ..........h",
};
// clang-format on
constexpr int LARGE_HALF_WIDTH = 11;
constexpr int LARGE_SIZE = 21;
const Grid SHIP_HALF = cut_from_band(LARGE_BAND, LARGE_SIZE, LARGE_HALF_WIDTH, 0);
const Grid SWEEPER_HALF = cut_from_band(LARGE_BAND, LARGE_SIZE, LARGE_HALF_WIDTH, 1);
const Grid WANDERER_HALF = cut_from_band(LARGE_BAND, LARGE_SIZE, LARGE_HALF_WIDTH, 2);
const Grid CHASER_HALF = cut_from_band(LARGE_BAND, LARGE_SIZE, LARGE_HALF_WIDTH, 3);

// Explosion frames 3 (shown first) to 0 (shown last): a bright spark that swells
// into a fireball, breaks into a ring and fades to embers. The shots: a glowing
// bomb, a green homing shot, a spiky pink homing bomb, the blue and red capsule,
// the ship's cyan bolt and its twisting yellow helix shot.
// clang-format off
const char* const EXPLOSION_BAND[] = {
    // frame 0    frame 1    frame 2    frame 3
    ".......... ...O..R... .......... ..........",
    ".r......r. .R..rr..O. ...ROOR... ..........",
    "....s..... ..r....r.. ..ROYYOR.. ....Y.....",
    ".s......r. Rr......rO .ROYYYYOR. ...YWY....",
    ".......... .r......r. .OYYWWYYO. ..YWWWY...",
    "r.......s. O........R .OYYWWYYO. ...YWY....",
    "...r...... ..r....r.. .ROYYYYOR. ....Y.....",
    ".......r.. .O.rrrr.R. ..ROYYOR.. ..........",
    ".s..r....r ....R..O.. ...ROOR... ..........",
    ".......... .......... .......... ..........",
};
const char* const SHOTS_BAND[] = {
    // bomb       homing     homing     capsule    player     helix
    ".......... .......... ....M..... .......... ....C..... ...Y......",
    "....rr.... ....T..... .M.pPp.M.. ..bbbbbb.. ....W..... ..YWO.....",
    "...rRRr... ...TGT.... ..pPMPp... .bBBBRRRr. ...CWC.... ...OYO....",
    "..rROORr.. ..TGWGT... .pPMWMPp.. bBWBBRRYRr ...CWC.... ....OY....",
    "..rOYYOr.. .TGWWWGT.. MPMWWWMPM. bBBBBRRRRr ...BWB.... ...YW.....",
    "..rOYYOr.. ..TGWGT... .pPMWMPp.. bBBBBRRRRr ...BCB.... ..YWO.....",
    "..rROORr.. ...TGT.... ..pPMPp... bbBBBRRRrr ....B..... ...OYO....",
    "...rRRr... ....T..... .M.pPp.M.. .bbbbrrrr. ....b..... ....OY....",
    "....rr.... .......... ....M..... .......... .......... ...y......",
    ".......... .......... .......... .......... .......... ..........",
};
// clang-format on
constexpr int SMALL_SIZE = 10;

// Star shades 0 (faint) to 3 (brightest); spark shades 0 (brightest) to 3 (dim).
constexpr Rgb STAR_SHADES[SHADE_COUNT] = {
    {70, 70, 110}, {120, 120, 164}, {186, 186, 222}, {255, 255, 255}};
constexpr Rgb SPARK_SHADES[SHADE_COUNT] = {
    {255, 255, 210}, {255, 206, 70}, {232, 104, 30}, {140, 36, 18}};

void paint_at(Image& sheet, const SheetRect& rect, const Grid& grid) {
    paint_grid(sheet, units_to_pixels(rect.x), units_to_pixels(rect.y), grid, PALETTE);
}
void paint_mirrored(Image& sheet, const SheetRect& rect, const Grid& half) {
    paint_rows(sheet, units_to_pixels(rect.x), units_to_pixels(rect.y), mirror_half(half), PALETTE);
}
void paint_dot(Image& sheet, const SheetRect& rect, Rgb colour) {
    put_pixel(sheet, units_to_pixels(rect.x), units_to_pixels(rect.y), colour);
}
}  // namespace

const Palette& sprite_palette() {
    return PALETTE;
}
const Grid& ship_half() {
    return SHIP_HALF;
}
const Grid& sweeper_half() {
    return SWEEPER_HALF;
}
const Grid& wanderer_half() {
    return WANDERER_HALF;
}
const Grid& chaser_half() {
    return CHASER_HALF;
}

void paint_sprites(Image& sheet) {
    paint_mirrored(sheet, SHEET_SHIP, SHIP_HALF);
    paint_mirrored(sheet, SHEET_SWEEPER, SWEEPER_HALF);
    paint_mirrored(sheet, SHEET_WANDERER, WANDERER_HALF);
    paint_mirrored(sheet, SHEET_CHASER, CHASER_HALF);
    for (int frame = 0; frame < EXPLOSION_FRAME_COUNT; ++frame)
        paint_at(sheet, explosion_frame_rect(frame),
                 cut_from_band(EXPLOSION_BAND, SMALL_SIZE, SMALL_SIZE, frame));
    const SheetRect shots[] = {SHEET_BOMB,    SHEET_HOMING_SHOT, SHEET_HOMING_BOMB,
                               SHEET_CAPSULE, SHEET_PLAYER_SHOT, SHEET_HELIX_SHOT};
    for (int i = 0; i < static_cast<int>(std::size(shots)); ++i)
        paint_at(sheet, shots[i], cut_from_band(SHOTS_BAND, SMALL_SIZE, SMALL_SIZE, i));
    for (int shade = 0; shade < SHADE_COUNT; ++shade) {
        paint_dot(sheet, star_shade_rect(shade), STAR_SHADES[shade]);
        paint_dot(sheet, spark_shade_rect(shade), SPARK_SHADES[shade]);
    }
}

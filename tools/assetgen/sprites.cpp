#include "sprites.h"

#include "core/sheet_layout.h"

namespace {
const Palette PALETTE = {
    {'W', {255, 255, 255}}, {'w', {206, 212, 228}}, {'g', {140, 148, 176}}, {'d', {70, 76, 104}},
    {'K', {24, 20, 36}},    {'C', {120, 236, 255}}, {'B', {70, 140, 255}},  {'b', {30, 60, 170}},
    {'R', {236, 52, 40}},   {'r', {140, 20, 24}},   {'O', {255, 150, 30}},  {'Y', {255, 236, 90}},
    {'G', {110, 236, 70}},  {'h', {30, 120, 40}},   {'P', {184, 96, 250}},  {'p', {96, 36, 150}},
    {'M', {255, 120, 196}}, {'T', {40, 180, 170}},  {'s', {160, 60, 20}},   {'y', {200, 150, 40}},
};

// The player's ship: a silver arrow with a blue canopy, swept wings with red tips
// and a yellow engine flame.
const Grid SHIP_HALF = {
    "..........W",  //
    ".........wC",  //
    ".........wC",  //
    "........wgB",  //
    "........wbC",  //
    "........gbB",  //
    ".......wgbb",  //
    "...R...wgdb",  //
    "...R..wwgdg",  //
    "...w..wgggw",  //
    "...w.wwgggw",  //
    "..wwwwggdgw",  //
    "..wgwgggdgg",  //
    ".wwggggdRgg",  //
    ".wgggddgRgd",  //
    "wwggdd.gRgd",  //
    "wgdd...ggdd",  //
    "wd.....dd.d",  //
    ".......OY..",  //
    ".......YW..",  //
    "........O..",  //
};

// The sweeper: a red saucer with a glass dome and a row of lights.
const Grid SWEEPER_HALF = {
    "...........",  //
    "...........",  //
    "...........",  //
    "...........",  //
    ".......dddd",  //
    "......dCCCW",  //
    ".....dCWCCC",  //
    ".....dCCCCC",  //
    "...rrrRRRRR",  //
    ".rrRRRRRRRR",  //
    "rRRYRRRYRRR",  //
    "rRRRRRRRRRR",  //
    ".rrrrrrrrrr",  //
    "...ss.r.O.r",  //
    "...s..r.Y.r",  //
    "......r...r",  //
    "...........",  //
    "...........",  //
    "...........",  //
    "...........",  //
    "...........",  //
};

// The wanderer: a purple moth with wide wings and green eyes.
const Grid WANDERER_HALF = {
    "...........",  //
    ".......p...",  //
    "........p..",  //
    "pp.......p.",  //
    "pPp.....pPp",  //
    "pPPp...pPPP",  //
    "pPMPp..pGPP",  //
    "pPMMPp.pPPP",  //
    "pPPMPPppPPP",  //
    ".pPPPPPpPPp",  //
    ".pPPMPPPpPp",  //
    "..pPPPPPpPp",  //
    "..pPPPPpPPp",  //
    ".pPMPPp.pPp",  //
    ".pPMPp..pPp",  //
    "pPPPp...ppp",  //
    "pPPp.....p.",  //
    "ppp.......p",  //
    "...........",  //
    "...........",  //
    "...........",  //
};

// The chaser: a green arrowhead pointing down at the ship, with a red eye.
const Grid CHASER_HALF = {
    "Gh.........",  //
    "GGh........",  //
    "hGGh.....hh",  //
    ".hGGh...hGG",  //
    "..hGGhhhGGY",  //
    "..hGGGGGGGY",  //
    "...hGGGGGGG",  //
    "...hGGGhhGG",  //
    "....hGhhRRR",  //
    "....hGhRRYR",  //
    ".....hhRRRR",  //
    ".....hGhRRR",  //
    "......hGhhG",  //
    "......hGGGG",  //
    ".......hGGG",  //
    ".......hGGG",  //
    "........hGG",  //
    "........hGG",  //
    ".........hG",  //
    ".........hG",  //
    "..........h",  //
};

// Explosion frames 3 (shown first) to 0 (shown last): a bright spark that swells
// into a fireball, breaks into a ring and fades to embers.
const Grid EXPLOSION[EXPLOSION_FRAME_COUNT] = {
    {"..........", ".r......r.", "....s.....", ".s......r.", "..........", "r.......s.",
     "...r......", ".......r..", ".s..r....r", ".........."},  // 0
    {"...O..R...", ".R..rr..O.", "..r....r..", "Rr......rO", ".r......r.", "O........R",
     "..r....r..", ".O.rrrr.R.", "....R..O..", ".........."},  // 1
    {"..........", "...ROOR...", "..ROYYOR..", ".ROYYYYOR.", ".OYYWWYYO.", ".OYYWWYYO.",
     ".ROYYYYOR.", "..ROYYOR..", "...ROOR...", ".........."},  // 2
    {"..........", "..........", "....Y.....", "...YWY....", "..YWWWY...", "...YWY....",
     "....Y.....", "..........", "..........", ".........."},  // 3
};

const Grid BOMB = {
    "..........", "....rr....", "...rRRr...", "..rROORr..", "..rOYYOr..",
    "..rOYYOr..", "..rROORr..", "...rRRr...", "....rr....", "..........",
};
const Grid HOMING_SHOT = {
    "..........", "....T.....", "...TGT....", "..TGWGT...", ".TGWWWGT..",
    "..TGWGT...", "...TGT....", "....T.....", "..........", "..........",
};
const Grid HOMING_BOMB = {
    "....M.....", ".M.pPp.M..", "..pPMPp...", ".pPMWMPp..", "MPMWWWMPM.",
    ".pPMWMPp..", "..pPMPp...", ".M.pPp.M..", "....M.....", "..........",
};
const Grid CAPSULE = {
    "..........", "..bbbbbb..", ".bBBBRRRr.", "bBWBBRRYRr", "bBBBBRRRRr",
    "bBBBBRRRRr", "bbBBBRRRrr", ".bbbbrrrr.", "..........", "..........",
};
const Grid PLAYER_SHOT = {
    "....C.....", "....W.....", "...CWC....", "...CWC....", "...BWB....",
    "...BCB....", "....B.....", "....b.....", "..........", "..........",
};
const Grid HELIX_SHOT = {
    "...Y......", "..YWO.....", "...OYO....", "....OY....", "...YW.....",
    "..YWO.....", "...OYO....", "....OY....", "...y......", "..........",
};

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
        paint_at(sheet, explosion_frame_rect(frame), EXPLOSION[frame]);
    paint_at(sheet, SHEET_BOMB, BOMB);
    paint_at(sheet, SHEET_HOMING_SHOT, HOMING_SHOT);
    paint_at(sheet, SHEET_HOMING_BOMB, HOMING_BOMB);
    paint_at(sheet, SHEET_CAPSULE, CAPSULE);
    paint_at(sheet, SHEET_PLAYER_SHOT, PLAYER_SHOT);
    paint_at(sheet, SHEET_HELIX_SHOT, HELIX_SHOT);
    for (int shade = 0; shade < SHADE_COUNT; ++shade) {
        paint_dot(sheet, star_shade_rect(shade), STAR_SHADES[shade]);
        paint_dot(sheet, spark_shade_rect(shade), SPARK_SHADES[shade]);
    }
}

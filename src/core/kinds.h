// SPDX-License-Identifier: MIT
// What the game knows of each entity kind besides its behaviour (which stays in
// world/): its name, whether it belongs to the wave, how near a shot or the ship
// must come to touch it, the points it is worth and how it is drawn. The shots, the scoring, the
// entity drawing, the title screen and the simulator's checks all read this one table, so a new
// kind is one more row.
#pragma once

#include <array>
#include <cstdint>

#include "core/entity.h"
#include "core/sheet_layout.h"

// How draw_entity shows a kind.
enum class Drawn : std::int32_t {
    NEVER,            // no kind
    ALWAYS,           // its sprite, centred on it
    WHEN_ALIVE,       // the ship's sprite: hidden once hit and while it waits to respawn
    AFTER_INTRO,      // a hostile's sprite: hidden on a level intro's first frame
    EXPLOSION_FRAME,  // the frame its timer has reached, up and left of its centre
    STAR_SHADE,       // one cell of the star shades, by brightness
    SPARK_SHADE,      // one cell of the spark shades, by what is left of its brightness
    BANNER_TEXT,      // "LEVEL n", centred
    CAPTION_TEXT,     // its text, centred, while its display window is open
};

struct KindInfo {
    const char* name;
    bool hostile;  // one of the wave: shooting it or letting it sink lowers hostiles_left
    std::int32_t shot_radius;  // a ship's shot this near hits it; 0: shots pass through it
    std::int32_t ship_radius;  // this near the ship it hits the ship, or a capsule is
                               // picked up; 0: it never touches the ship
    std::int32_t points;       // a hostile shot down scores these plus its y
    SheetRect sprite;          // for ALWAYS, WHEN_ALIVE and AFTER_INTRO
    Drawn drawn;
};

constexpr SheetRect NO_SPRITE = {0, 0, 0, 0};

// clang-format off
constexpr std::array<KindInfo, KIND_COUNT> KINDS = {{
    // name         hostile shot ship points sprite          drawn
    {"ship",        false,  0,  0, 0,    SHEET_SHIP,        Drawn::WHEN_ALIVE},       // 0 KIND_PLAYER
    {"shot",        false,  0,  0, 0,    SHEET_PLAYER_SHOT, Drawn::ALWAYS},           // 1 KIND_SHOT
    {"helix shot",  false,  0,  0, 0,    SHEET_HELIX_SHOT,  Drawn::ALWAYS},           // 2 KIND_HELIX_SHOT
    {"none",        false,  0,  0, 0,    NO_SPRITE,         Drawn::NEVER},            // 3 KIND_NONE
    {"sweeper",     true,  10, 16, 100,  SHEET_SWEEPER,     Drawn::AFTER_INTRO},      // 4 KIND_SWEEPER
    {"wanderer",    true,  10, 16, 500,  SHEET_WANDERER,    Drawn::AFTER_INTRO},      // 5 KIND_WANDERER
    {"bomb",        false,  0, 10, 0,    SHEET_BOMB,        Drawn::ALWAYS},           // 6 KIND_BOMB
    {"homing shot", false, 10, 10, 0,    SHEET_HOMING_SHOT, Drawn::ALWAYS},           // 7 KIND_HOMING_SHOT
    {"explosion",   false,  0,  0, 0,    NO_SPRITE,         Drawn::EXPLOSION_FRAME},  // 8 KIND_EXPLOSION
    {"capsule",     false,  0, 12, 0,    SHEET_CAPSULE,     Drawn::ALWAYS},           // 9 KIND_CAPSULE
    {"star",        false,  0,  0, 0,    NO_SPRITE,         Drawn::STAR_SHADE},       // 10 KIND_STAR
    {"spark",       false,  0,  0, 0,    NO_SPRITE,         Drawn::SPARK_SHADE},      // 11 KIND_SPARK
    {"banner",      false,  0,  0, 0,    NO_SPRITE,         Drawn::BANNER_TEXT},      // 12 KIND_LEVEL_BANNER
    {"caption",     false,  0,  0, 0,    NO_SPRITE,         Drawn::CAPTION_TEXT},     // 13 KIND_CAPTION
    {"chaser",      true,  10, 16, 2000, SHEET_CHASER,      Drawn::AFTER_INTRO},      // 14 KIND_CHASER
    {"homing bomb", false, 10, 10, 0,    SHEET_HOMING_BOMB, Drawn::ALWAYS},           // 15 KIND_HOMING_BOMB
}};
// clang-format on
static_assert(KINDS.size() == KIND_HOMING_BOMB + 1, "one row per kind, in kind order");

// The row of a kind; any value outside the table is no kind, as 3 is.
constexpr const KindInfo& kind_info(std::int32_t kind) {
    return kind >= 0 && kind < KIND_COUNT ? KINDS[static_cast<std::size_t>(kind)]
                                          : KINDS[KIND_NONE];
}

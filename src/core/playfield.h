// SPDX-License-Identifier: MIT
// The playfield's geometry in logical units, and the frame counts that the world,
// its drawing and the level builder share: the numbers they must agree on.
#pragma once

#include <cstdint>

// The field: x 0..239 from the left, y 0..159 from the top. Shots leave it and
// stars wrap at these bounds; the autopilot keeps one danger tally per column.
constexpr std::int32_t PLAYFIELD_WIDTH = 240;
constexpr std::int32_t PLAYFIELD_HEIGHT = 160;
constexpr std::int32_t PLAYFIELD_MAX_X = PLAYFIELD_WIDTH - 1;
constexpr std::int32_t PLAYFIELD_MAX_Y = PLAYFIELD_HEIGHT - 1;

// The ship's band: after every move its centre is kept within these.
constexpr std::int32_t SHIP_MIN_X = 8;
constexpr std::int32_t SHIP_MAX_X = 232;
constexpr std::int32_t SHIP_MIN_Y = 96;
constexpr std::int32_t SHIP_MAX_Y = 144;  // also where it respawns and where capsules stop

// A level's intro: the ship cannot fire, hostiles neither fire nor ram it and are
// hidden on its first frame, and the level clock starts this far below 0.
constexpr std::int32_t INTRO_FRAMES = 300;
// The title and the score table each stand this long before the next screen.
constexpr std::int32_t ATTRACT_FRAMES = 900;

// Sparks keep their position and velocity in 1/64 unit.
constexpr std::int32_t SPARK_SUBUNITS = 64;

// SPDX-License-Identifier: MIT
// The spawns of the playfield's decoration: explosions where a shot kills, and
// the burst of sparks where the ship is destroyed.
#pragma once

#include <cstdint>

// The three explosions around a target that a shot destroys.
void spawn_explosions(std::int32_t x, std::int32_t y);

// The 384 spark spawns of the ship's destruction, centred on (x, y) in units.
void burst_sparks(std::int32_t x, std::int32_t y);

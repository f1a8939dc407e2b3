// SPDX-License-Identifier: MIT
// Hostiles, their shots, and the destruction of the ship.
#pragma once

#include <cstdint>

#include "core/entity.h"

// The ship is hit by entity e: life 0, a burst of sparks, the die sound, and e
// turns into an explosion in place.
void destroy_ship(Entity& e);

// The 384 spark spawns of the ship's destruction, centred on (x, y) in units.
void burst_sparks(std::int32_t x, std::int32_t y);

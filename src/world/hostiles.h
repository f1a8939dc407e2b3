// SPDX-License-Identifier: MIT
// Hostiles, their shots, and the destruction of the ship.
#pragma once

#include <cstdint>

#include "core/entity.h"

// The ship is hit by entity e: life 0, a burst of sparks, the die sound, and e
// turns into an explosion in place.
void destroy_ship(Entity& e);

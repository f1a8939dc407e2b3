// SPDX-License-Identifier: MIT
// The player's ship, its shots and the power-up capsule.
#pragma once

#include <cstdint>

// The three explosions around a target that a shot destroys.
void spawn_explosions(std::int32_t x, std::int32_t y);

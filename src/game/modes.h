// SPDX-License-Identifier: MIT
// The game's state machine: one step of the current mode per logic frame.
#pragma once

#include <cstdint>

void step_mode();

// Switches to another screen with nothing of a game left over: the screen's set-up
// flag cleared, no level, hostiles, intro, power-up or game over.
void switch_screen(std::int32_t mode);

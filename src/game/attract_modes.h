// SPDX-License-Identifier: MIT
// The attract cycle after the splash: the title, the score table and the demo.
#pragma once

#include <cstdint>

// How long a demo plays when the autopilot does not lose its last ship first.
constexpr std::int32_t DEMO_FRAMES = 1800;

void step_attract_screen();  // the title and the score table, over the star field
void step_demo();

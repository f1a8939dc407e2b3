// SPDX-License-Identifier: MIT
// The frame loop and the body of one logic frame, shared by the game, the
// simulator and the tests.
#pragma once

#include <cstdint>

// Seeds the game's random sequence, sets every table to its start, starts SDL with
// the screen and the mixer, then loads the score table. Returns 0, or start_up's
// status when the game cannot run.
std::int32_t begin_run(unsigned int seed);

// One logic frame: controls, sounds, mode step, entities, overlay, presentation.
void run_frame();
// Pumps and runs due frames until quit is seen at a check.
void run_frame_loop();

// SPDX-License-Identifier: MIT
// The frame loop and the body of one logic frame, shared by the game, the
// simulator and the tests.
#pragma once

// One logic frame: controls, sounds, mode step, entities, overlay, presentation.
void run_frame();
// Pumps and runs due frames until quit is seen at a check.
void run_frame_loop();

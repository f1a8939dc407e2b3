// SPDX-License-Identifier: MIT
// The step of each screen, and the pieces of a running game that the demo and
// play share. step_mode picks the screen's step by the current mode.
#pragma once

#include <cstdint>

void step_splash();
void step_attract_screen();  // the title and the score table, over the star field
void step_demo();
void step_play();
void step_initials();

// Switches to another screen with nothing of a game left over: the screen's set-up
// flag cleared, no level, hostiles, intro, power-up or game over.
void switch_screen(std::int32_t mode);

// update_entity for every slot, in slot order.
void run_world_frame();
// One extra ship when the score has passed the threshold; the threshold doubles.
void give_extra_life();
// The wave is gone: build the next level.
void start_next_level();
// One frame of a level in progress: its clock, the world, the timers, the best score.
void run_level_frame();
void raise_best_score();

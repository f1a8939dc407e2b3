// SPDX-License-Identifier: MIT
// The pieces of a running game that the demo and play share.
#pragma once

// update_entity for every slot, in slot order.
void run_world_frame();
// One extra ship when the score has passed the threshold; the threshold doubles.
void give_extra_life();
// The wave is gone: build the next level.
void start_next_level();
// One frame of a level in progress: its clock, the world, the timers, the best score.
void run_level_frame();
void raise_best_score();

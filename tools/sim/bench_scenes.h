// SPDX-License-Identifier: MIT
// Fixed scenes for measuring the cost of a frame: each is reached by running
// real frames from the start of a run, so it is the same on every run.
#pragma once

#include <cstdint>

// "title": the title screen over its stars.
// "level20": a level-20 wave in full play, the autopilot at the controls.
// "burst": the frame in which a bomb destroys the ship in that wave.
// "sparks": the frame after the burst, the pool full of sparks.
// Runs the frames up to the scene; false for an unknown name.
bool reach_bench_scene(const char* scene);

// Runs one frame; the benchmark counts instructions inside this function only.
extern "C" void zorvak_bench_frame();

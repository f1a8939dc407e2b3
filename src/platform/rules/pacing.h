// SPDX-License-Identifier: MIT
// Frame pacing: logic frames are counted off the millisecond clock on a fixed grid.
#pragma once

#include <cstdint>

constexpr std::int32_t FRAME_MS = 14;
// A stall (a suspend, a debugger stop) is not a fast-forward: at most about a
// second of frames is ever owed.
constexpr std::int32_t MAX_FRAMES_DUE = 72;

// Adds a frame for every 14 ms step that the clock has passed since game.last_tick
// (the ceiling of the difference), moving last_tick along the grid. A clock that
// went back adds nothing and moves last_tick to now.
void count_due_frames(std::uint32_t now);
// How long to sleep while no frame is due: until a millisecond past last_tick, when
// the next frame falls due, and never longer than one frame; 0 when one is due.
std::uint32_t idle_wait_ms(std::uint32_t now);

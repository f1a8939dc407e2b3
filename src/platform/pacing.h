// SPDX-License-Identifier: MIT
// Frame pacing: logic frames are counted off the millisecond clock on a fixed grid.
#pragma once

#include <cstdint>

constexpr std::int32_t FRAME_MS = 14;
// A stall (a suspend, a debugger stop) is not a fast-forward: at most about a
// second of frames is ever owed.
constexpr std::int32_t MAX_FRAMES_DUE = 72;

// Adds a frame for every 14 ms step that the clock has passed since game.last_tick
// (the ceiling of the difference), moving last_tick along the grid.
void count_due_frames(std::uint32_t now);

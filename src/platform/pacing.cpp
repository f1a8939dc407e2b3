// SPDX-License-Identifier: MIT
// Frame pacing: a frame falls due as soon as the clock passes last_tick; the part
// of a frame left over stays in last_tick, which ends 0..13 ms ahead of now.
#include "platform/pacing.h"

#include "core/game_state.h"

void count_due_frames(std::uint32_t now) {
    if (now <= game.last_tick) {
        return;
    }
    const std::uint32_t steps = (now - game.last_tick + FRAME_MS - 1) / FRAME_MS;
    game.last_tick += steps * FRAME_MS;
    const std::uint32_t room = static_cast<std::uint32_t>(MAX_FRAMES_DUE - game.frames_due);
    game.frames_due += static_cast<std::int32_t>(steps < room ? steps : room);
}

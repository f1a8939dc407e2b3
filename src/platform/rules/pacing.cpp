// SPDX-License-Identifier: MIT
// Frame pacing: a frame falls due as soon as the clock passes last_tick; the part
// of a frame left over stays in last_tick, which ends 0..13 ms ahead of now.
//
// The clock is read as a distance from last_tick in modular arithmetic, so the
// millisecond counter's wrap after 49.7 days is an ordinary step forward. A clock
// that is behind last_tick by more than the part of a frame it can be ahead was
// set back (by hand, or by a time service): that counts as no time passed.
#include "platform/rules/pacing.h"

#include "core/game_state.h"

namespace {

// How far now is past last_tick: negative while last_tick is ahead.
std::int32_t past_last_tick(std::uint32_t now) {
    return static_cast<std::int32_t>(now - game.last_tick);
}

}  // namespace

void count_due_frames(std::uint32_t now) {
    const std::int32_t past = past_last_tick(now);
    if (past < -(FRAME_MS - 1)) {
        game.last_tick = now;  // the clock went back: the frames start again from now
        return;
    }
    if (past <= 0) {
        return;
    }
    const std::uint32_t steps = (static_cast<std::uint32_t>(past) + FRAME_MS - 1) / FRAME_MS;
    game.last_tick += steps * FRAME_MS;
    const std::uint32_t room = static_cast<std::uint32_t>(MAX_FRAMES_DUE - game.frames_due);
    game.frames_due += static_cast<std::int32_t>(steps < room ? steps : room);
}

std::uint32_t idle_wait_ms(std::uint32_t now) {
    const std::int32_t ahead = -past_last_tick(now);
    if (ahead < 0) {
        return 0;  // a frame is due already
    }
    // A millisecond past last_tick, so that the frame is due when the wait ends.
    return static_cast<std::uint32_t>(ahead + 1 < FRAME_MS ? ahead + 1 : FRAME_MS);
}

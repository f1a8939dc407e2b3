// SPDX-License-Identifier: MIT
// The buttons and the endless demo before each frame.
#include "frame_input.h"

#include "core/game_state.h"
#include "monkey.h"

namespace {

// The demo's time limit, held up while the demo game goes on.
constexpr std::int32_t DEMO_FRAMES = 1800;

}  // namespace

FrameInput replay_input(const Replay& replay) {
    FrameInput input;
    input.mash = replay.mash;
    input.mash_state = replay.mash_seed;
    input.endless_demo = replay.endless_demo;
    input.timeline = index_input(replay.script);
    return input;
}

void prepare_frame(FrameInput& input, std::int64_t frame) {
    if (input.mash) {
        mash_buttons(input.mash_state);
    } else if (input.scripted) {
        apply_input(input.timeline, frame);
    }
    if (input.endless_demo && game.mode == MODE_DEMO && !game.game_over && game.mode_timer > 0) {
        game.mode_timer = DEMO_FRAMES;
    }
}

// SPDX-License-Identifier: MIT
// The frame loop: pump, and run exactly one frame whenever at least one is due;
// then the run's orderly end.
//
// After the last due frame the loop sleeps before it pumps again, not after: a
// pump between a frame and the wait would drain nothing that the next one does
// not, and on a desktop each pump is a pass through the X connection.
#include "platform/run/frame_loop.h"

#include "core/game_state.h"
#include "game/initials_mode.h"
#include "game/score_table.h"
#include "platform/backend.h"
#include "platform/run/frame.h"

void run_frame_loop() {
    for (;;) {
        pump_events();
        if (game.frames_due <= 0) {
            if (game.quit) {
                return;
            }
            idle_wait();
            continue;
        }
        run_frame();
        if (game.quit) {
            return;
        }
        if (game.frames_due <= 0) {
            idle_wait();  // returns at once when the frame ran into the next one's time
        }
    }
}

void end_run() {
    keep_unfinished_initials();  // a quit on the initials screen keeps the high score
    save_scores();
}

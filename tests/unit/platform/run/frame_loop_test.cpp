// SPDX-License-Identifier: MIT
// The frame loop: quit is honoured at the checks, and every frame is drawn.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/run/frame.h"
#include "platform/run/frame_loop.h"
#include "support/fake_platform.h"

namespace {

class FrameLoop : public ::testing::Test {
   protected:
    void SetUp() override {
        reset_world_for_test();
        game.mode = 0;  // no screen: a step only clears the canvas
    }
};

TEST_F(FrameLoop, QuitWhileFramesAreDueFinishesTheCurrentFrameOnly) {
    fake.pump_script.push_back([] {
        game.frames_due = 3;
        game.quit = 1;
    });
    run_frame_loop();
    EXPECT_EQ(fake.presents, 1);
    EXPECT_EQ(game.frames_due, 2);
}

TEST_F(FrameLoop, QuitWhileNoFrameIsDueEndsWithoutAFrame) {
    fake.pump_script.push_back([] { game.quit = 1; });
    run_frame_loop();
    EXPECT_EQ(fake.presents, 0);
    EXPECT_EQ(fake.pumps, 1);
}

// Owed frames run back to back, a pump before each; after the last one the loop
// waits before it pumps again.
TEST_F(FrameLoop, WaitsWithoutSpinningAndRunsOneFramePerPump) {
    fake.pump_script.push_back([] {});  // nothing due: give the processor back
    fake.pump_script.push_back([] { game.frames_due = 2; });
    fake.pump_script.push_back([] {});
    fake.pump_script.push_back([] { game.quit = 1; });
    run_frame_loop();
    EXPECT_EQ(fake.idle_waits, 2);
    EXPECT_EQ(fake.presents, 2);
    EXPECT_EQ(fake.pumps, 4);
}

TEST_F(FrameLoop, EveryFrameEndsWithOnePresentation) {
    game.frames_due = 1;
    run_frame();
    ASSERT_FALSE(fake.calls.empty());
    EXPECT_EQ(fake.calls.back().call, Call::PRESENT);
    EXPECT_EQ(fake.of(Call::PRESENT).size(), 1u);
    EXPECT_EQ(game.frames_due, 0);
}

}  // namespace

// SPDX-License-Identifier: MIT
// Frames are counted off the clock on a 14 ms grid, with a cap after a stall.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "platform/pacing.h"
#include "support/fake_platform.h"

namespace {

struct PacingCase {
    const char* name;
    std::uint32_t last_tick;
    std::int32_t frames_due;
    std::uint32_t now;
    std::int32_t want_frames_due;
    std::uint32_t want_last_tick;
};

constexpr PacingCase PACING_CASES[] = {
    {"clock equal to last tick adds nothing", 1000, 0, 1000, 0, 1000},
    {"clock behind last tick adds nothing", 1000, 0, 990, 0, 1000},
    {"one ms past adds one frame, 13 ms ahead", 1000, 0, 1001, 1, 1014},
    {"30 ms past adds three frames, 12 ms ahead", 1000, 0, 1030, 3, 1042},
    {"exactly one frame past adds one", 1000, 0, 1014, 1, 1014},
    {"frames already owed are kept", 1000, 5, 1015, 7, 1028},
    {"a long stall is capped at 72 frames", 1000, 0, 1000 + 14 * 1000, 72, 1000 + 14 * 1000},
    {"the cap counts frames already owed", 1000, 70, 1000 + 14 * 5, 72, 1000 + 14 * 5},
};

TEST(Pacing, CountsDueFramesOnTheGrid) {
    for (const PacingCase& c : PACING_CASES) {
        game = GameState{};
        game.last_tick = c.last_tick;
        game.frames_due = c.frames_due;
        count_due_frames(c.now);
        EXPECT_EQ(game.frames_due, c.want_frames_due) << c.name;
        EXPECT_EQ(game.last_tick, c.want_last_tick) << c.name;
    }
}

TEST(Pacing, GridSurvivesTheClockWrapping) {
    game = GameState{};
    game.last_tick = 0xFFFFFFF0u;
    count_due_frames(0xFFFFFFFFu);
    EXPECT_EQ(game.frames_due, 2);
    EXPECT_EQ(game.last_tick, 0xFFFFFFF0u + 28u);
}

}  // namespace

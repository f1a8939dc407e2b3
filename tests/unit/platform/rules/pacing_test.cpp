// SPDX-License-Identifier: MIT
// Frames are counted off the clock on a 14 ms grid, with a cap after a stall.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_state.h"
#include "platform/rules/pacing.h"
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
    {"13 ms behind is the usual lead of last tick", 1013, 0, 1000, 0, 1013},
    {"14 ms behind: the clock went back, base moves to now", 1014, 2, 1000, 2, 1000},
    {"10 s back: no time passed, base moves to now", 11000, 0, 1000, 0, 1000},
    {"last tick wrapped first, clock 13 ms behind it", 0x0000000Cu, 0, 0xFFFFFFFFu, 0, 0x0000000Cu},
    {"clock wrapped past last tick", 0xFFFFFFF0u, 0, 0x00000005u, 2, 0x0000000Cu},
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

TEST(Pacing, IdleWaitIsAtMostOneFrame) {
    struct Case {
        std::uint32_t last_tick, now, want_ms;
    };
    const Case cases[] = {
        {1013, 1000, 14},               // until just past last tick
        {1000, 1000, 1},                // due any moment: a millisecond
        {1000, 1005, 0},                // already due: no wait
        {11000, 1000, 14},              // a clock set back 10 s
        {0x00000004u, 0xFFFFFFFEu, 7},  // across the wrap
    };
    for (const Case& c : cases) {
        game.last_tick = c.last_tick;
        EXPECT_EQ(idle_wait_ms(c.now), c.want_ms) << c.last_tick << " at " << c.now;
    }
}

// The loop's rhythm with a scripted clock that jumps 10 s back in the middle: no
// wait is longer than a frame, and frames keep coming at their pace, neither
// stalled until the clock catches up nor raced.
TEST(Pacing, ClockSetBackNeitherFreezesNorRaces) {
    game = GameState{};
    std::uint32_t clock = 50000;
    game.last_tick = clock;
    std::int32_t frames = 0;
    std::uint32_t longest_wait = 0;
    auto run_for = [&](std::uint32_t ms) {
        const std::uint32_t end = clock + ms;
        while (clock < end) {
            count_due_frames(clock);
            if (game.frames_due > 0) {
                game.frames_due -= 1;  // a frame, taking no time
                frames += 1;
                continue;
            }
            const std::uint32_t wait = idle_wait_ms(clock);
            longest_wait = std::max(longest_wait, wait);
            clock += wait;
        }
    };
    run_for(1400);
    EXPECT_EQ(frames, 100);
    clock -= 10000;
    frames = 0;
    run_for(1400);
    EXPECT_LE(longest_wait, static_cast<std::uint32_t>(FRAME_MS));
    EXPECT_GE(frames, 99);
    EXPECT_LE(frames, 101);
}

TEST(Pacing, GridSurvivesTheClockWrapping) {
    game = GameState{};
    game.last_tick = 0xFFFFFFF0u;
    count_due_frames(0xFFFFFFFFu);
    EXPECT_EQ(game.frames_due, 2);
    EXPECT_EQ(game.last_tick, 0xFFFFFFF0u + 28u);
}

}  // namespace

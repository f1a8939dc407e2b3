// SPDX-License-Identifier: MIT
// A whole level replayed from a fixed seed and a scripted input: any change in the
// order of random draws or of updates shows in the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/controls.h"
#include "platform/frame.h"
#include "world_fixture.h"

namespace {

// Fire in bursts of four frames down, four up; sweep the ship left, hold, right, hold.
void script_input(std::int32_t frame) {
    button_state[BUTTON_A] = (frame / 4) % 2 == 0;
    const std::int32_t phase = (frame / 90) % 4;
    button_state[BUTTON_LEFT] = phase == 0;
    button_state[BUTTON_RIGHT] = phase == 2;
}

// Every field of every entity in use, in slot order, folded into one number: shows
// changes that leave the score and the ship alone (explosion offsets, sparks).
std::uint32_t pool_fingerprint() {
    std::uint32_t h = 2166136261u;
    auto mix = [&h](std::int32_t v) { h = (h ^ static_cast<std::uint32_t>(v)) * 16777619u; };
    for (std::int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        const Entity& e = entity_pool[slot];
        if (e.active == 0) {
            continue;
        }
        for (std::int32_t v :
             {slot, e.x, e.y, e.aux_x, e.aux_y, e.kind, e.timer, e.dx, e.life, e.lives}) {
            mix(v);
        }
    }
    return h;
}

struct Checkpoint {
    std::int32_t frame, level, score, hostiles_left, ship_x, ship_y, life, lives;
    std::uint32_t pool;
};

// Level 1 is lost five times (each loss a new game), then cleared in frame 5963;
// the next frame builds level 2 with an accuracy bonus of 16 hits in 66 shots.
constexpr Checkpoint RECORD[] = {
    {0, 1, 0, 15, 128, 300, 100, 2, 0xac09e675u},
    {400, 1, 0, 15, 106, 144, 100, 2, 0x9e646027u},
    {500, 1, 740, 10, 150, 144, -126, 1, 0x9f53cc4eu},
    {700, 1, 0, 15, 136, 144, 100, 2, 0x1eb0c2f8u},
    {1600, 1, 2168, 1, 150, 144, -136, 1, 0xa67feae1u},
    {3000, 1, 1004, 8, 8, 144, 100, 2, 0x73645269u},
    {4500, 1, 724, 10, 54, 144, 100, 2, 0x0d25afd4u},
    {5962, 1, 2216, 1, 98, 144, 100, 2, 0x470c5499u},
    {5963, 1, 2444, 0, 100, 144, 100, 2, 0x528bf570u},
    {5964, 2, 2924, 19, 100, 144, 100, 2, 0x19b98847u},
    {5965, 2, 2924, 19, 102, 144, 100, 2, 0x9482ea12u},
};
constexpr std::int32_t LEVEL_CLEARED_AT = 5963;

TEST(LevelReplay, ASeededLevelPlaysToItsKnownEnd) {
    reset_world_for_test();
    std::srand(20240611);
    game.mode = MODE_PLAY;  // as the title leaves it: the first frame builds level 1
    game.mode_timer = 0;
    game.input_delay = 0;
    std::int32_t cleared_at = -1;
    std::int32_t next = 0;
    const std::int32_t last = RECORD[sizeof RECORD / sizeof RECORD[0] - 1].frame;
    for (std::int32_t frame = 0; frame <= last; ++frame) {
        script_input(frame);
        run_frame();
        fake.calls.clear();
        if (cleared_at < 0 && game.level == 1 && game.hostiles_left <= 0) {
            cleared_at = frame;
        }
        if (frame != RECORD[next].frame) {
            continue;
        }
        const Checkpoint& want = RECORD[next++];
        const Entity& ship = entity_pool[0];
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_EQ(game.level, want.level);
        EXPECT_EQ(game.score, want.score);
        EXPECT_EQ(game.hostiles_left, want.hostiles_left);
        EXPECT_EQ(ship.x, want.ship_x);
        EXPECT_EQ(ship.y, want.ship_y);
        EXPECT_EQ(ship.life, want.life);
        EXPECT_EQ(ship.lives, want.lives);
        EXPECT_EQ(pool_fingerprint(), want.pool);
    }
    EXPECT_EQ(cleared_at, LEVEL_CLEARED_AT);
    EXPECT_EQ(game.game_over, 0);
}

}  // namespace

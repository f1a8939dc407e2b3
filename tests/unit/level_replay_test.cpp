// SPDX-License-Identifier: MIT
// A whole level replayed from a fixed seed and a scripted input: any change in the
// order of random draws or of updates shows in the record.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/controls.h"
#include "platform/frame.h"
#include "replay/state_hash.h"
#include "world_fixture.h"

namespace {

// Fire in bursts of four frames down, four up; sweep the ship left, hold, right, hold.
void script_input(std::int32_t frame) {
    button_state[BUTTON_A] = (frame / 4) % 2 == 0;
    const std::int32_t phase = (frame / 90) % 4;
    button_state[BUTTON_LEFT] = phase == 0;
    button_state[BUTTON_RIGHT] = phase == 2;
}

struct Checkpoint {
    std::int32_t frame, level, score, hostiles_left, ship_x, ship_y, life, lives;
    std::uint64_t state;  // the state hash: shows what leaves the score and the ship alone
};

// Level 1 is lost five times (each loss a new game), then cleared in frame 5963;
// the next frame builds level 2 with an accuracy bonus of 16 hits in 66 shots.
constexpr Checkpoint RECORD[] = {
    {0, 1, 0, 15, 128, 300, 100, 2, 0x84db923980a4c272u},
    {400, 1, 0, 15, 106, 144, 100, 2, 0xab56cfe1a9854daau},
    {500, 1, 740, 10, 150, 144, -126, 1, 0xfb10d361135683e8u},
    {700, 1, 0, 15, 136, 144, 100, 2, 0xf923b0c53ed969d6u},
    {1600, 1, 2168, 1, 150, 144, -136, 1, 0xc5a22e5de2c2fc75u},
    {3000, 1, 1004, 8, 8, 144, 100, 2, 0x4a438fb07ccfd7d0u},
    {4500, 1, 724, 10, 54, 144, 100, 2, 0xa6cbb7436b45eaf2u},
    {5962, 1, 2216, 1, 98, 144, 100, 2, 0x602d95f87abaef49u},
    {5963, 1, 2444, 0, 100, 144, 100, 2, 0xbc2bee60aac5e297u},
    {5964, 2, 2924, 19, 100, 144, 100, 2, 0x0442600bf9ee0184u},
    {5965, 2, 2924, 19, 102, 144, 100, 2, 0x54e1a0400d8bdc43u},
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
        EXPECT_EQ(hash_game_state(), want.state) << std::hex << hash_game_state();
    }
    EXPECT_EQ(cleared_at, LEVEL_CLEARED_AT);
    EXPECT_EQ(game.game_over, 0);
}

}  // namespace

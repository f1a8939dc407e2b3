// SPDX-License-Identifier: MIT
// Sweepers, wanderers and chasers: moves, fire timers, edge turns, ramming and the
// bottom; and the ship's destruction with its sparks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "world/effects.h"
#include "world/hostiles.h"
#include "world/kind_behaviours.h"
#include "world_fixture.h"

namespace {

class Hostiles : public World {
   protected:
    void SetUp() override {
        World::SetUp();
        place_ship(120, 144);
        game.hostiles_left = 10;
    }
    // A hostile far from the ship whose timer does not run out this update.
    static Entity& hostile(std::int32_t kind, std::int32_t x, std::int32_t y) {
        Entity& e = place(1, kind, x, y);
        e.timer = 100;
        return e;
    }
};

TEST_F(Hostiles, ASweeperTurnsOneRowLowerPastEitherEdge) {
    struct Case {
        std::int32_t x, dx, want_x, want_y, want_dx;
    };
    const Case cases[] = {
        {246, 1, 247, 16, 1},
        {247, 1, 248, 32, -1},
        {-6, -1, -7, 16, -1},
        {-7, -1, -8, 32, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& e = hostile(KIND_SWEEPER, c.x, 16);
        e.dx = c.dx;
        update_hostile(e);
        EXPECT_EQ(e.x, c.want_x) << c.x;
        EXPECT_EQ(e.y, c.want_y) << c.x;
        EXPECT_EQ(e.dx, c.want_dx) << c.x;
    }
}

TEST_F(Hostiles, AHostileReachingTheBottomLeavesTheWave) {
    struct Case {
        std::int32_t x, y;
        bool leaves;
    };
    // Sweepers turning at the right edge: the row 144 goes to 160, 132 to 148.
    for (const Case& c : {Case{247, 144, true}, Case{247, 132, true}, Case{200, 147, false}}) {
        SetUp();
        Entity& e = hostile(KIND_SWEEPER, c.x, c.y);
        e.dx = 1;
        update_hostile(e);
        EXPECT_EQ(e.active, c.leaves ? 0 : 1) << c.y;
        EXPECT_EQ(game.hostiles_left, c.leaves ? 9 : 10) << c.y;
        EXPECT_EQ(entity_pool[0].lives, 2);
        EXPECT_EQ(entity_pool[0].life, 100);
    }
}

TEST_F(Hostiles, FireTimersFireOnlyAfterTheIntroAndAlwaysReload) {
    struct Case {
        std::int32_t kind, timer, intro;
        std::vector<std::int32_t> shots;  // kinds spawned, in order
    };
    const Case cases[] = {
        {KIND_SWEEPER, 1, 0, {}},  // reaches 0: no shot yet
        {KIND_SWEEPER, 0, 0, {KIND_BOMB}},
        {KIND_SWEEPER, 0, 7, {}},
        {KIND_WANDERER, 0, 0, {KIND_HOMING_SHOT}},
        {KIND_WANDERER, 0, 300, {}},
        {KIND_CHASER, 0, 0, {KIND_BOMB, KIND_HOMING_BOMB}},
        {KIND_CHASER, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SetUp();
        game.intro_timer = c.intro;
        Entity& e = place(1, c.kind, 40, 30);
        e.timer = c.timer;
        e.aux_x = 40;  // a target too far to be reached or replaced this update
        e.aux_y = 130;
        e.dx = 0;     // the sweeper holds still
        e.lives = 2;  // the chaser chases
        std::srand(3);
        const std::int32_t reload = std::rand() % 400 + 200;
        std::srand(3);
        update_hostile(e);
        SCOPED_TRACE(testing::Message()
                     << "kind " << c.kind << " timer " << c.timer << " intro " << c.intro);
        EXPECT_EQ(e.timer, c.timer > 0 ? c.timer - 1 : reload);
        for (std::size_t i = 0; i < c.shots.size(); ++i) {
            const Entity& shot = entity_pool[2 + i];
            EXPECT_EQ(shot.kind, c.shots[i]);
            EXPECT_EQ(shot.x, e.x);
            EXPECT_EQ(shot.y, e.y);
        }
        EXPECT_EQ(entity_pool[2 + c.shots.size()].active, 0);
        if (c.kind == KIND_CHASER) {
            EXPECT_EQ(e.lives, c.shots.empty() ? 2 : 1);
        }
    }
}

TEST_F(Hostiles, AWandererStepsTowardItsTargetOrPicksANewOneThere) {
    struct Case {
        std::int32_t x, y, target_x, target_y, want_x, want_y;
    };
    const Case cases[] = {
        {50, 50, 150, 20, 51, 49},
        {50, 50, 50, 100, 50, 51},  // level on one axis: no step there
        {50, 50, 89, 50, 50, 50},   // within 40: new target, no move
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& e = hostile(KIND_WANDERER, c.x, c.y);
        e.aux_x = c.target_x;
        e.aux_y = c.target_y;
        std::srand(11);
        const std::int32_t new_x = std::rand() % 220 + 8;
        const std::int32_t new_y = std::rand() % 100 + 8;
        std::srand(11);
        update_hostile(e);
        const bool arrived = c.want_x == c.x && c.want_y == c.y;
        EXPECT_EQ(e.x, c.want_x);
        EXPECT_EQ(e.y, c.want_y);
        EXPECT_EQ(e.aux_x, arrived ? new_x : c.target_x);
        EXPECT_EQ(e.aux_y, arrived ? new_y : c.target_y);
    }
}

TEST_F(Hostiles, AChaserShadowsTheShipWithin48Units) {
    struct Case {
        std::int32_t x, chase, want_x, want_y;  // ship x 120, target y 100, chaser y 40
    };
    const Case cases[] = {
        {71, 2, 72, 41},   {72, 1, 72, 41}, {168, 1, 168, 41},
        {169, 1, 168, 41}, {71, 0, 71, 40},  // flag 0: holds still
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& e = hostile(KIND_CHASER, c.x, 40);
        e.aux_x = 230;  // far away: no new target
        e.aux_y = 100;
        e.lives = c.chase;
        update_hostile(e);
        EXPECT_EQ(e.x, c.want_x) << c.x << " flag " << c.chase;
        EXPECT_EQ(e.y, c.want_y) << c.x << " flag " << c.chase;
    }
}

TEST_F(Hostiles, AChaserNearItsTargetPicksANewOneAndWaitsForItsNextShot) {
    Entity& e = hostile(KIND_CHASER, 100, 60);
    e.aux_x = 100 + 71;
    e.aux_y = 60;
    e.timer = 2;
    std::srand(5);
    const std::int32_t new_x = (std::rand() % 15) * 16;
    const std::int32_t new_y = (std::rand() % 6) * 16 + 32;
    std::srand(5);
    update_hostile(e);
    EXPECT_EQ(e.aux_x, new_x);
    EXPECT_EQ(e.aux_y, new_y);
    EXPECT_EQ(e.lives, 0);
    EXPECT_EQ(e.x, 100);
    EXPECT_EQ(e.y, 60);
    // Far from the new target it still stands, until it has fired.
    e.aux_x = 0;
    e.aux_y = 150;
    e.x = 230;
    update_hostile(e);
    EXPECT_EQ(e.x, 230);
    EXPECT_EQ(e.timer, 0);
    update_hostile(e);  // fires, still standing
    EXPECT_EQ(e.x, 230);
    EXPECT_EQ(e.lives, 1);
    e.timer = 100;
    update_hostile(e);
    EXPECT_EQ(e.x, 229);
    EXPECT_EQ(e.y, 61);
}

TEST_F(Hostiles, RammingTheShip) {
    struct Case {
        std::int32_t distance, life, intro, y;
        bool rams;
    };
    const Case cases[] = {
        {15, 100, 0, 100, true}, {16, 100, 0, 100, false}, {0, -20, 0, 100, false},
        {0, 0, 0, 100, false},   {0, 100, 1, 100, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& ship = place_ship(120, 100, c.life);
        Entity& e = hostile(KIND_SWEEPER, 120 - c.distance - 1, c.y);
        e.dx = 1;
        game.intro_timer = c.intro;
        update_hostile(e);
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.distance << " life " << c.life << " intro " << c.intro);
        EXPECT_EQ(e.kind, c.rams ? KIND_EXPLOSION : KIND_SWEEPER);
        EXPECT_EQ(ship.life, c.rams ? 0 : c.life);
        EXPECT_EQ(game.player_died, c.rams ? 1 : 0);
        EXPECT_EQ(game.hostiles_left, 10);
        if (c.rams) {
            EXPECT_EQ(e.timer, 4);
            EXPECT_EQ(e.active, 1);
            EXPECT_EQ(fake.paths(Call::LOAD_WAV), std::vector<std::string>{"data/die.wav"});
        }
    }
}

TEST_F(Hostiles, RammingOnTheBottomRowsRemovesTheExplosionAtOnce) {
    Entity& ship = place_ship(120, 144);
    Entity& e = hostile(KIND_SWEEPER, 119, 148);
    e.dx = 1;
    update_hostile(e);
    EXPECT_EQ(ship.life, 0);
    EXPECT_EQ(e.kind, KIND_EXPLOSION);
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(game.hostiles_left, 9);
}

TEST_F(Hostiles, SparksTakeOnlyTheFreeSlotsAndDrawInOrder) {
    for (std::int32_t slot = 0; slot < 380; ++slot) {
        place(slot, KIND_STAR, 10, 10);
    }
    std::srand(21);
    struct Spark {
        std::int32_t brightness, vx, vy;
    } want[4];
    for (std::int32_t i = 0; i < 384; ++i) {
        const std::int32_t b = std::rand() % 3;
        const std::int32_t vx_sign = std::rand() % 3 - 1;
        const std::int32_t vx = vx_sign * (std::rand() % 256 + 64);
        const std::int32_t vy_sign = std::rand() % 3 - 1;
        const std::int32_t vy = vy_sign * (std::rand() % 256 + 64);
        if (i < 4) {
            want[i] = {b == 2 ? 255 : 0, vx, vy};
        }
    }
    const int after = std::rand();
    std::srand(21);
    burst_sparks(30, 50);
    EXPECT_EQ(std::rand(), after);  // all 384 were drawn
    EXPECT_EQ(count_active(KIND_SPARK), 4);
    for (std::int32_t i = 0; i < 4; ++i) {
        const Entity& s = entity_pool[380 + i];
        EXPECT_EQ(s.kind, KIND_SPARK);
        EXPECT_EQ(s.x, 30 * 64);
        EXPECT_EQ(s.y, 50 * 64);
        EXPECT_EQ(s.dx, want[i].brightness);
        EXPECT_EQ(s.timer, 255);
        EXPECT_EQ(s.aux_x, want[i].vx);
        EXPECT_EQ(s.aux_y, want[i].vy);
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// Explosions and the capsules they may leave, sparks, stars, banners and captions.
#include <gtest/gtest.h>

#include <cstdlib>

#include "world/kind_behaviours.h"
#include "world_fixture.h"

namespace {

using Effects = World;

TEST_F(Effects, AnExplosionLastsItsTimerPlusOneUpdates) {
    for (std::int32_t timer : {0, 4, 47}) {
        SetUp();
        Entity& e = place(1, KIND_EXPLOSION, 50, 60);
        e.timer = timer;
        std::srand(1);
        const int first = std::rand();
        std::srand(1);
        for (std::int32_t i = 0; i < timer; ++i) {
            update_explosion(e);
        }
        EXPECT_EQ(std::rand(), first) << "no draw while it counts down";
        std::srand(1);
        update_explosion(e);
        EXPECT_TRUE(e.active == 0 || e.kind == KIND_CAPSULE) << timer;
    }
}

TEST_F(Effects, AnExpiringExplosionLeavesACapsuleOnTwoInAHundred) {
    std::int32_t capsules[2] = {0, 0};
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        reset_world_for_test();
        Entity& e = place(1, KIND_EXPLOSION, 50, 60);
        std::srand(seed);
        const bool capsule = std::rand() % 100 < 2;
        const std::int32_t kind = capsule ? std::rand() % 2 : -1;
        std::srand(seed);
        update_explosion(e);
        ASSERT_EQ(e.active, capsule ? 1 : 0) << seed;
        if (capsule) {
            ASSERT_EQ(e.kind, KIND_CAPSULE) << seed;
            ASSERT_EQ(e.aux_x, kind) << seed;
            EXPECT_EQ(e.x, 50);
            EXPECT_EQ(e.y, 60);
            capsules[kind] += 1;
        }
    }
    // About 60 of 3000, about half of each kind.
    EXPECT_GT(capsules[0] + capsules[1], 30);
    EXPECT_LT(capsules[0] + capsules[1], 100);
    EXPECT_GT(capsules[0], 10);
    EXPECT_GT(capsules[1], 10);
}

TEST_F(Effects, SparksLeaveAtTheirBounds) {
    struct Case {
        std::int32_t x, y, vx, vy, brightness;
        bool stays;
    };
    const Case cases[] = {
        {15290, 640, 6, 0, 255, true},   // to x 15296 (239 units)
        {15290, 640, 7, 0, 255, false},  // to 15297
        {64, 640, -64, 0, 255, true},    // to x 0
        {64, 640, -65, 0, 255, false},   //
        {640, 20410, 0, 6, 255, true},   // to y 20416 (319 units, below the playfield)
        {640, 20410, 0, 7, 255, false},  //
        {640, 5, 0, -6, 255, false},     // y turns negative
        {640, 640, 0, 0, 0, false},      // brightness 0: gone at once
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& s = place(1, KIND_SPARK, c.x, c.y);
        s.aux_x = c.vx;
        s.aux_y = c.vy;
        s.timer = 255;
        s.dx = c.brightness;
        update_spark(s);
        EXPECT_EQ(s.active, c.stays ? 1 : 0) << c.x << "," << c.y << " v " << c.vx << "," << c.vy;
    }
}

TEST_F(Effects, ABrightSparkFadesOverSixtyFourUpdates) {
    Entity& s = place(1, KIND_SPARK, 640, 640);
    s.timer = 255;
    s.dx = 255;
    for (std::int32_t i = 0; i < 63; ++i) {
        update_spark(s);
    }
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.dx, 3);
    update_spark(s);
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.timer, -1);
    EXPECT_EQ(s.dx, -1);
}

TEST_F(Effects, StarsWrapToTheTopDroppingTheOvershoot) {
    struct Case {
        std::int32_t y, speed, want;
    };
    for (const Case& c : {Case{158, 3, 0}, Case{156, 3, 159}, Case{159, 2, 0}, Case{10, 5, 15}}) {
        SetUp();
        Entity& star = place(1, KIND_STAR, 77, c.y);
        star.timer = c.speed;
        update_star(star);
        EXPECT_EQ(star.y, c.want) << c.y << " + " << c.speed;
        EXPECT_EQ(star.x, 77);
        EXPECT_EQ(star.active, 1);
    }
}

TEST_F(Effects, TimedTextsShowInTheirWindowAndEndAfterTheirLifetime) {
    struct Case {
        std::int32_t kind, timer, window, hidden, shown;
    };
    const Case cases[] = {
        {KIND_CAPTION, 480, 360, 120, 360},
        {KIND_CAPTION, 480, 240, 240, 240},
        {KIND_CAPTION, 720, 360, 360, 360},
        {KIND_LEVEL_BANNER, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Entity& e = place(1, c.kind, 0, 48);
        e.timer = c.timer;
        e.dx = c.window;
        std::int32_t updates = 0;
        std::int32_t hidden = 0;
        std::int32_t shown = 0;
        while (e.active != 0 && updates < 2000) {
            update_timed_text(e);
            updates += 1;
            if (e.active != 0) {
                (e.timer < e.dx ? shown : hidden) += 1;
            }
        }
        EXPECT_EQ(updates, c.timer + 1) << c.timer << "/" << c.window;
        if (c.kind == KIND_CAPTION) {
            EXPECT_EQ(hidden, c.hidden) << c.timer << "/" << c.window;
            EXPECT_EQ(shown, c.shown) << c.timer << "/" << c.window;
        }
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// The level builder: what each build puts in the pool, in which slots, from which
// random draws, and the end-of-level bonus with its three lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/entity.h"
#include "core/game_state.h"
#include "game/level_builder.h"
#include "support/fake_platform.h"

namespace {

constexpr unsigned SEED = 7731;

// The pool a build should leave, worked out again from the documented recipes
// with the same random stream.
class Replay {
   public:
    explicit Replay(unsigned seed) { std::srand(seed); }
    std::vector<Entity> entities;

    void ship() { add(KIND_PLAYER, 128, 300, 0, 0, 100, nullptr, 0, 0); }
    void banner(std::int32_t n) {
        add(KIND_LEVEL_BANNER, 0, 0, n, n == 1 ? 180 : 300, 0, nullptr, 0, 0);
    }
    void stars() {
        for (int i = 0; i < 20; ++i) {
            const std::int32_t x = 8 + r(232);
            const std::int32_t y = 8 + r(152);
            const std::int32_t dx = 40 + r(200);
            const std::int32_t timer = 2 + r(4);
            add(KIND_STAR, x, y, dx, timer, 100, nullptr, 0, 0);
        }
    }
    void sweepers(std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t timer = 50 + r(100);
            add(KIND_SWEEPER, 8 + 16 * (i % 15), 16 + 32 * (i / 15), 1, timer, 10, nullptr, 0, 0);
        }
    }
    void wanderers(std::int32_t count) {
        for (std::int32_t j = 0; j < count; ++j) {
            const std::int32_t y = 16 + r(110);
            const std::int32_t dx = std::rand() % 2 == 1 ? -1 : 1;
            const std::int32_t timer = 50 + r(100);
            const std::int32_t ax = 8 + r(220);
            const std::int32_t ay = 8 + r(110);
            add(KIND_WANDERER, 8 + 16 * j, y, dx, timer, 10, nullptr, ax, ay);
        }
    }
    void chasers(std::int32_t count) {
        for (std::int32_t k = 0; k < count; ++k) {
            const std::int32_t x = 16 * r(15);
            const std::int32_t y = 32 + r(60);
            const std::int32_t dx = std::rand() % 2 == 1 ? -1 : 1;
            const std::int32_t timer = 50 + r(100);
            const std::int32_t ax = 8 + r(220);
            const std::int32_t ay = 8 + r(120);
            add(KIND_CHASER, x, y, dx, timer, 10, nullptr, ax, ay);
        }
    }
    void caption(const char* text, std::int32_t y, std::int32_t timer, std::int32_t window) {
        add(KIND_CAPTION, 0, y, window, timer, 0, text, 0, 0);
    }

   private:
    static std::int32_t r(std::int32_t n) { return std::rand() % n; }
    void add(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t dx, std::int32_t timer,
             std::int32_t life, const char* text, std::int32_t aux_x, std::int32_t aux_y) {
        entities.push_back({x, y, aux_x, aux_y, kind, 1, timer, dx, life, 2, text});
    }
};

// Compares the pool from first_slot on with the replayed entities; every later
// slot must be free. Texts are compared by content and, for the bonus lines, by buffer.
void expect_pool(const std::vector<Entity>& expected, std::int32_t first_slot) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Entity& e = expected[i];
        const Entity& got = entity_pool[first_slot + i];
        SCOPED_TRACE(::testing::Message() << "slot " << first_slot + i << " kind " << e.kind);
        EXPECT_EQ(got.active, 1);
        EXPECT_EQ(got.kind, e.kind);
        EXPECT_EQ(got.x, e.x);
        EXPECT_EQ(got.y, e.y);
        EXPECT_EQ(got.dx, e.dx);
        EXPECT_EQ(got.timer, e.timer);
        EXPECT_EQ(got.life, e.life);
        EXPECT_EQ(got.lives, 2);
        EXPECT_EQ(got.aux_x, e.aux_x);
        EXPECT_EQ(got.aux_y, e.aux_y);
        if (e.text == nullptr) {
            EXPECT_EQ(got.text, nullptr);
        } else {
            ASSERT_NE(got.text, nullptr);
            EXPECT_STREQ(got.text, e.text);
        }
    }
    for (std::size_t i = first_slot + expected.size(); i < entity_pool.size(); ++i)
        ASSERT_EQ(entity_pool[i].active, 0) << "slot " << i;
}

class LevelBuilder : public ::testing::Test {
   protected:
    void SetUp() override {
        reset_world_for_test();
        // Leftovers of an earlier screen, to be cleared.
        for (std::int32_t i = 0; i < ENTITY_COUNT; ++i)
            entity_pool[i] = {i, i, 0, 0, KIND_BOMB, 1, 0, 0, 0, 2, nullptr};
        game.shots_live = 3;
        game.powerup_timer = 200;
    }
    void put_ship_in_slot_0() {
        entity_pool[0] = {77, 144, 5, 6, KIND_PLAYER, 1, 1, 9, 100, 4, nullptr};
    }
};

TEST_F(LevelBuilder, AttractBackgroundIsTwentyStarsFromSlot0) {
    game.score = 1234;
    game.level_par = 555;
    std::srand(SEED);
    build_level(-1);
    Replay replay(SEED);
    replay.stars();
    expect_pool(replay.entities, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.intro_timer, 900);
    EXPECT_EQ(game.shots_live, 0);
    EXPECT_EQ(game.powerup_timer, 0);
    EXPECT_EQ(game.level_par, 555);  // nothing else changes
}

TEST_F(LevelBuilder, NewGameStartsAfresh) {
    // The ship lost in level 1 with a score and one spare life left.
    game.score = 4000;
    entity_pool[0] = {77, 144, 0, 0, KIND_PLAYER, 1, 0, 0, -1, 1, nullptr};
    game.player_died = 1;
    game.extra_life_at = 100000;
    game.shots_fired = 30;
    game.shots_missed = 20;
    std::srand(SEED);
    build_level(1);

    Replay replay(SEED);
    replay.ship();
    replay.banner(1);
    replay.stars();
    replay.sweepers(15);
    replay.caption("PRESS BUTTON 1 TO FIRE GUNS!", 96, 300, 300);
    replay.caption("PRESS CTRL TO FIRE GUNS!", 88, 300, 300);
    replay.caption("READY", 80, 300, 300);
    replay.caption("GO!", 80, 480, 180);
    expect_pool(replay.entities, 0);

    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.player_died, 0);
    EXPECT_EQ(game.hostiles_left, 15);
    EXPECT_EQ(game.extra_life_at, 50000);
    EXPECT_EQ(game.intro_timer, 300);
    EXPECT_EQ(game.level_par, 720);
    EXPECT_EQ(game.level_clock, -300);
    EXPECT_EQ(game.shots_fired, 0);
    EXPECT_EQ(game.shots_missed, 0);
    EXPECT_EQ(game.shots_live, 0);
    EXPECT_EQ(game.powerup_timer, 0);
}

TEST_F(LevelBuilder, LaterWavesGrowAndKeepTheShip) {
    struct Case {
        std::int32_t level, sweepers, wanderers, chasers, par;
    };
    const Case cases[] = {
        {2, 19, 0, 0, 720},   {5, 25, 0, 0, 828},    {6, 27, 1, 0, 864},     {8, 30, 3, 0, 936},
        {11, 30, 6, 1, 1044}, {15, 30, 10, 5, 1188}, {20, 30, 10, 10, 1368}, {57, 30, 10, 10, 2700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        put_ship_in_slot_0();
        const Entity ship = entity_pool[0];
        game.player_died = 1;  // no bonus lines: the wave alone
        game.score = 999;
        game.extra_life_at = 200000;
        std::srand(SEED + c.level);
        build_level(c.level);

        Replay replay(SEED + c.level);
        replay.banner(c.level);
        replay.stars();
        replay.sweepers(c.sweepers);
        replay.wanderers(c.wanderers);
        replay.chasers(c.chasers);
        replay.caption("READY", 92, 300, 120);
        replay.caption("GO!", 92, 480, 180);
        expect_pool(replay.entities, 1);

        EXPECT_EQ(std::memcmp(&entity_pool[0], &ship, sizeof ship), 0) << "the ship changed";
        EXPECT_EQ(game.hostiles_left, c.sweepers + c.wanderers + c.chasers);
        EXPECT_EQ(game.level_par, c.par);
        EXPECT_EQ(game.level_clock, -300);
        EXPECT_EQ(game.intro_timer, 300);
        EXPECT_EQ(game.player_died, 0);
        EXPECT_EQ(game.score, 999);
        EXPECT_EQ(game.extra_life_at, 200000);
    }
}

TEST_F(LevelBuilder, LevelTwoRowsSitWhereTheyShould) {
    put_ship_in_slot_0();
    game.player_died = 1;
    build_level(2);
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
    for (const Entity& e : entity_pool) {
        if (e.active != 0 && e.kind == KIND_SWEEPER)
            places.emplace_back(e.x, e.y);
    }
    ASSERT_EQ(places.size(), 19u);
    for (std::int32_t i = 0; i < 15; ++i)
        EXPECT_EQ(places[i], std::make_pair(8 + 16 * i, 16));
    for (std::int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(places[15 + i], std::make_pair(8 + 16 * i, 48));
}

TEST_F(LevelBuilder, BonusLinesAndAward) {
    struct Case {
        const char* name;
        std::int32_t fired, missed, clock, par;
        const char* bonus;
        const char* time;
        const char* total;
        std::int32_t award;
    };
    const Case cases[] = {
        {"worked example", 40, 10, 500, 720, "ACCURACY 30 OF 40!", "TIME LEFT 220",
         "TOTAL TIME ATTACK BONUS 3700!", 3700},
        {"no shot fired", 0, 0, 700, 720, "COWARD AWARD! 0 SHOTS FIRED!", "TIME LEFT 20",
         "TOTAL TIME ATTACK BONUS 200!", 200},
        {"every shot missed", 5, 5, 800, 720, "TRIGGERHAPPY! HIT NO ENEMIES!", "NO TIME LEFT!",
         "TOTAL BONUS 0!", 0},
        {"no shot missed", 12, 0, 721, 720, "MARKSMAN 5000 POINTS", "NO TIME LEFT!",
         "TOTAL BONUS 5000!", 5000},
        {"six of seven", 7, 1, 720, 720, "ACCURACY 6 OF 7!", "NO TIME LEFT!", "TOTAL BONUS 1700!",
         1700},
        {"one of three", 3, 2, 719, 720, "ACCURACY 1 OF 3!", "TIME LEFT 1",
         "TOTAL TIME ATTACK BONUS 670!", 670},
        {"cleared during the intro", 0, 0, -100, 720, "COWARD AWARD! 0 SHOTS FIRED!",
         "TIME LEFT 820", "TOTAL TIME ATTACK BONUS 8200!", 8200},
        // Counters no game reaches: the line is cut at its buffer, never beyond.
        {"line cut at its buffer", -21000000, -1, 720, 720, "ACCURACY -20999999 OF -21000000",
         "NO TIME LEFT!", "TOTAL BONUS 1980!", 1980},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        put_ship_in_slot_0();
        game.score = 10000;
        game.shots_fired = c.fired;
        game.shots_missed = c.missed;
        game.level_clock = c.clock;
        game.level_par = c.par;
        std::srand(SEED);
        build_level(4);

        EXPECT_STREQ(bonus_text, c.bonus);
        EXPECT_STREQ(time_text, c.time);
        EXPECT_STREQ(total_text, c.total);
        EXPECT_EQ(game.score, 10000 + c.award);
        EXPECT_EQ(game.shots_fired, 0);
        EXPECT_EQ(game.shots_missed, 0);

        Replay replay(SEED);
        replay.banner(4);
        replay.stars();
        replay.sweepers(23);
        replay.caption(bonus_text, 32, 180, 180);
        replay.caption(time_text, 40, 180, 180);
        replay.caption(total_text, 48, 180, 180);
        replay.caption("READY", 92, 300, 120);
        replay.caption("GO!", 92, 480, 180);
        expect_pool(replay.entities, 1);
        // The bonus lines point at the buffers themselves, not at copies.
        EXPECT_EQ(entity_pool[1 + 1 + 20 + 23].text, bonus_text);
        EXPECT_EQ(entity_pool[1 + 1 + 20 + 23 + 1].text, time_text);
        EXPECT_EQ(entity_pool[1 + 1 + 20 + 23 + 2].text, total_text);
    }
}

TEST_F(LevelBuilder, WaveGoneWhileTheShipIsDownPaysOnlyAtTheRespawn) {
    put_ship_in_slot_0();
    std::snprintf(bonus_text, sizeof bonus_text, "OLD LINE");
    game.score = 5000;
    game.player_died = 1;
    game.shots_fired = 40;
    game.shots_missed = 10;
    game.level_clock = 500;
    game.level_par = 720;
    build_level(4);  // the wave fell while the respawn countdown ran
    EXPECT_EQ(game.score, 5000);
    EXPECT_STREQ(bonus_text, "OLD LINE");
    for (const Entity& e : entity_pool)
        EXPECT_FALSE(e.active != 0 && e.kind == KIND_CAPTION && e.y < 92) << "a bonus line";

    game.level_clock += 100;  // the countdown ends 100 frames later
    build_level(4);           // and builds the level again, from the reset counters
    EXPECT_STREQ(bonus_text, "COWARD AWARD! 0 SHOTS FIRED!");
    EXPECT_STREQ(time_text, "TIME LEFT 992");  // 36 * 4 + 648 from -200
    EXPECT_EQ(game.score, 5000 + 9920);
}

}  // namespace

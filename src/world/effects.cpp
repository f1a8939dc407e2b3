// SPDX-License-Identifier: MIT
// Explosions (which now and then leave a capsule), sparks, stars and the timed
// texts: the decoration of the playfield; and the spawns of explosions and sparks.
#include "world/effects.h"

#include <cstdint>
#include <cstdlib>

#include "core/entity.h"
#include "core/playfield.h"
#include "world/entity_pool.h"
#include "world/kind_behaviours.h"

namespace {

constexpr std::int32_t CAPSULE_CHANCE_RANGE = 100;
constexpr std::int32_t CAPSULE_CHANCE_BELOW = 2;  // 2 in 100
constexpr std::int32_t POWERUP_KINDS = 2;

constexpr std::int32_t SPARK_FADE = 4;
constexpr std::int32_t SPARK_MAX_X = PLAYFIELD_MAX_X * SPARK_SUBUNITS;
// Sparks may fall a whole field's height below the playfield.
constexpr std::int32_t SPARK_MAX_Y = (PLAYFIELD_MAX_Y + PLAYFIELD_HEIGHT) * SPARK_SUBUNITS;

constexpr std::int32_t EXPLOSIONS_PER_KILL = 3;
constexpr std::int32_t EXPLOSION_GRID = 3;
constexpr std::int32_t EXPLOSION_SPACING = 4;
constexpr std::int32_t EXPLOSION_DELAY_RANGE = 48;

constexpr std::int32_t SPARK_COUNT = 384;
constexpr std::int32_t SPARK_BRIGHT_CHANCE = 3;  // bright when rand() % 3 is 2
constexpr std::int32_t SPARK_SPEED_RANGE = 256;
constexpr std::int32_t SPARK_SPEED_MIN = 64;
constexpr std::int32_t SPARK_BRIGHT = 255;
constexpr std::int32_t SPARK_LIFE = 255;

}  // namespace

void update_explosion(Entity& explosion) {
    explosion.timer -= 1;
    if (explosion.timer >= 0) {
        return;
    }
    if (std::rand() % CAPSULE_CHANCE_RANGE >= CAPSULE_CHANCE_BELOW) {
        explosion.active = 0;
        return;
    }
    explosion.kind = KIND_CAPSULE;
    explosion.aux_x = std::rand() % POWERUP_KINDS;
}

void update_spark(Entity& spark) {
    spark.x += spark.aux_x;
    spark.y += spark.aux_y;
    spark.timer -= SPARK_FADE;
    spark.dx -= SPARK_FADE;
    if (spark.y < 0 || spark.y > SPARK_MAX_Y || spark.x < 0 || spark.x > SPARK_MAX_X ||
        spark.timer < 0 || spark.dx < 0) {
        spark.active = 0;
    }
}

void update_star(Entity& star) {
    star.y += star.timer;
    if (star.y > PLAYFIELD_MAX_Y) {
        star.y = 0;  // back to the top of the same column; the overshoot is dropped
    }
}

void update_timed_text(Entity& text) {
    text.timer -= 1;
    if (text.timer < 0) {
        text.active = 0;
    }
}

void spawn_explosions(std::int32_t x, std::int32_t y) {
    for (std::int32_t i = 0; i < EXPLOSIONS_PER_KILL; ++i) {
        const std::int32_t ox = std::rand() % EXPLOSION_GRID;
        const std::int32_t oy = std::rand() % EXPLOSION_GRID;
        const std::int32_t delay = std::rand() % EXPLOSION_DELAY_RANGE;
        spawn_entity(KIND_EXPLOSION, x - EXPLOSION_SPACING + EXPLOSION_SPACING * ox,
                     y - EXPLOSION_SPACING + EXPLOSION_SPACING * oy, 0, delay, 0, nullptr, 0, 0);
    }
}

void burst_sparks(std::int32_t x, std::int32_t y) {
    // Nothing frees a slot during the burst, so each spark's scan goes on from the
    // slot after the last one filled, and stops for good once the pool is full.
    std::int32_t next_slot = 0;
    for (std::int32_t i = 0; i < SPARK_COUNT; ++i) {
        const std::int32_t b = std::rand() % SPARK_BRIGHT_CHANCE;
        const std::int32_t vx_sign = std::rand() % 3 - 1;
        const std::int32_t vx = vx_sign * (std::rand() % SPARK_SPEED_RANGE + SPARK_SPEED_MIN);
        const std::int32_t vy_sign = std::rand() % 3 - 1;
        const std::int32_t vy = vy_sign * (std::rand() % SPARK_SPEED_RANGE + SPARK_SPEED_MIN);
        const std::int32_t brightness = b == 2 ? SPARK_BRIGHT : 0;
        if (next_slot < 0) {
            continue;  // the pool is full: the spark is lost, its numbers drawn all the same
        }
        const std::int32_t slot =
            spawn_entity_from(next_slot, KIND_SPARK, x * SPARK_SUBUNITS, y * SPARK_SUBUNITS,
                              brightness, SPARK_LIFE, 0, nullptr, vx, vy);
        next_slot = slot < 0 ? -1 : slot + 1;
    }
}

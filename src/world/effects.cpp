// SPDX-License-Identifier: MIT
// Explosions (which now and then leave a capsule), sparks, stars and the timed
// texts: the decoration of the playfield.
#include <cstdint>
#include <cstdlib>

#include "core/entity.h"
#include "world/kind_behaviours.h"

namespace {

constexpr std::int32_t CAPSULE_CHANCE_RANGE = 100;
constexpr std::int32_t CAPSULE_CHANCE_BELOW = 2;  // 2 in 100
constexpr std::int32_t POWERUP_KINDS = 2;

constexpr std::int32_t SPARK_FADE = 4;
constexpr std::int32_t SPARK_MAX_X = 239 * 64;
constexpr std::int32_t SPARK_MAX_Y = 319 * 64;  // sparks may fall below the playfield

constexpr std::int32_t STAR_MAX_Y = 159;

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
    if (star.y > STAR_MAX_Y) {
        star.y = 0;  // back to the top of the same column; the overshoot is dropped
    }
}

void update_timed_text(Entity& text) {
    text.timer -= 1;
    if (text.timer < 0) {
        text.active = 0;
    }
}

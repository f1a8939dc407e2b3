// SPDX-License-Identifier: MIT
// The parts of a running game that the demo and play share.
#include "game/world_steps.h"

#include <cstdint>
#include <limits>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "game/level_builder.h"
#include "world/entity_pool.h"

void run_world_frame() {
    for (std::int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
        update_entity(slot);
    }
}

void give_extra_life() {
    if (game.score > game.extra_life_at) {
        entity_pool[0].lives += 1;
        // Doubling past the 32-bit range would wrap to a negative threshold and
        // hand out a ship every frame; the largest value is never passed instead.
        constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
        game.extra_life_at = game.extra_life_at > top / 2 ? top : 2 * game.extra_life_at;
        play_sound("data/fanfare.wav");
    }
}

void start_next_level() {
    game.shots_live = 0;
    game.level += 1;
    build_level(game.level);
}

void raise_best_score() {
    if (game.score > game.best_score) {
        game.best_score = game.score;
    }
}

void run_level_frame() {
    game.level_clock += 1;
    run_world_frame();
    if (game.intro_timer > 0) {
        game.intro_timer -= 1;
    }
    if (game.powerup_timer > 0) {
        game.powerup_timer -= 1;
    }
    raise_best_score();
}

// SPDX-License-Identifier: MIT
// Bombs, homing shots and homing bombs: steer, fall, hit the ship or leave, and
// bombs mark their danger for the autopilot.
#include <cstdint>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/playfield.h"
#include "world/entity_pool.h"
#include "world/hostiles.h"
#include "world/kind_behaviours.h"
#include "world/threat_map.h"

namespace {

constexpr std::int32_t HOMING_BOMB_SLACK = 6;  // holds within 6 units of the ship
constexpr std::int32_t MARKED_MIN_X = 1;       // the marks cover x - 1 .. x + 1
constexpr std::int32_t MARKED_MAX_X = PLAYFIELD_MAX_X - 1;

void steer(Entity& shot, std::int32_t ship_x) {
    if (shot.kind == KIND_HOMING_SHOT) {
        // Also when level with the ship, so above it the shot wobbles by one.
        shot.x += shot.x < ship_x ? 1 : -1;
    } else if (shot.kind == KIND_HOMING_BOMB) {
        if (shot.x < ship_x - HOMING_BOMB_SLACK) {
            shot.x += 1;
        } else if (shot.x > ship_x + HOMING_BOMB_SLACK) {
            shot.x -= 1;
        }
    }
}

}  // namespace

void update_hostile_shot(Entity& shot) {
    const Entity& ship = entity_pool[0];
    steer(shot, ship.x);
    shot.y += 1;
    if (game.game_over == 0 && ship.life > 0 &&
        circles_overlap(ship.x, ship.y, kind_info(shot.kind).ship_radius, shot.x, shot.y, 0)) {
        destroy_ship(shot);
        return;
    }
    if (shot.y > PLAYFIELD_MAX_Y) {
        shot.active = 0;
        return;
    }
    if (shot.kind == KIND_BOMB && shot.x >= MARKED_MIN_X && shot.x <= MARKED_MAX_X) {
        mark_threat(shot);
    }
}

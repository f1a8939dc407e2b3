// SPDX-License-Identifier: MIT
// The ship's shots in flight, what they hit and score, and the power-up capsule.
#include <cstdint>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/platform.h"
#include "core/playfield.h"
#include "world/effects.h"
#include "world/entity_pool.h"
#include "world/kind_behaviours.h"

namespace {

constexpr std::int32_t SHOT_SPEED = 2;
constexpr std::int32_t HELIX_TURN = 1;
constexpr std::int32_t HELIX_SWING_FACTOR = -32;
constexpr std::int32_t RELEASE_RISE = 16;  // a shot homing bomb lets go this far above the hit

constexpr std::int32_t CAPSULE_FLOOR = SHIP_MAX_Y;  // the ship's lowest line
constexpr std::int32_t POWERUP_FRAMES = 360;

void swing_helix(Entity& shot) {
    if (shot.timer == HELIX_TURN || shot.timer == -HELIX_TURN) {
        shot.timer *= HELIX_SWING_FACTOR;
    }
    if (shot.timer < 0) {
        shot.x -= 1;
        shot.timer += 1;
    } else {
        shot.x += 1;
        shot.timer -= 1;
    }
}

bool off_playfield(const Entity& shot) {
    return shot.y < 0 || shot.x < 0 || shot.x > PLAYFIELD_MAX_X || shot.y > PLAYFIELD_MAX_Y;
}

Entity* find_target(const Entity& shot) {
    for (Entity& e : entity_pool) {
        const std::int32_t radius = kind_info(e.kind).shot_radius;
        if (e.active && radius > 0 && circles_overlap(e.x, e.y, radius, shot.x, shot.y, 0)) {
            return &e;
        }
    }
    return nullptr;
}

// A hostile scores its points plus its height; a homing bomb lets go of a homing
// shot instead; a homing shot is worth nothing.
void score_hit(const Entity& target, const Entity& shot) {
    const KindInfo& kind = kind_info(target.kind);
    if (kind.hostile) {
        game.score += target.y + kind.points;
    }
    if (target.kind == KIND_HOMING_BOMB) {
        spawn_entity(KIND_HOMING_SHOT, shot.x, shot.y - RELEASE_RISE, 0, 0, 0, nullptr, 0, 0);
    }
}

}  // namespace

void update_player_shot(Entity& shot) {
    shot.y -= SHOT_SPEED;
    if (shot.kind == KIND_HELIX_SHOT) {
        swing_helix(shot);
    }
    if (off_playfield(shot)) {
        game.shots_live -= 1;
        game.shots_missed += 1;
        shot.active = 0;
        return;
    }
    Entity* target = find_target(shot);
    if (target == nullptr) {
        return;
    }
    // Copies: a homing shot released below may take the target's freed slot.
    const Entity hit = *target;
    const Entity by = shot;
    target->active = 0;
    shot.active = 0;
    if (kind_info(hit.kind).hostile) {
        game.hostiles_left -= 1;
    }
    score_hit(hit, by);
    game.shots_live -= 1;
    spawn_explosions(hit.x, hit.y);
    play_sound("data/hit.wav");
}

void update_capsule(Entity& capsule) {
    // Falls to the ship's lowest line and waits there to be picked up.
    capsule.y += 1;
    if (capsule.y > CAPSULE_FLOOR) {
        capsule.y = CAPSULE_FLOOR;
    }
    const Entity& ship = entity_pool[0];
    if (ship.life > 0 && circles_overlap(ship.x, ship.y, kind_info(KIND_CAPSULE).ship_radius,
                                         capsule.x, capsule.y, 0)) {
        game.powerup_kind = capsule.aux_x;
        game.powerup_timer = POWERUP_FRAMES;
        capsule.active = 0;
    }
}

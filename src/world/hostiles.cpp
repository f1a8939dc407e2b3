// SPDX-License-Identifier: MIT
// Sweepers, wanderers and chasers: their moves, their fire, ramming the ship and
// sinking out at the bottom; and the destruction of the ship.
#include "world/hostiles.h"

#include <cstdint>
#include <cstdlib>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/platform.h"
#include "world/effects.h"
#include "world/entity_pool.h"
#include "world/kind_behaviours.h"

namespace {

// A reload draws 200 to 599. The shot comes on the update after the count reaches 0, so volleys
// are 201 to 600 updates apart.
constexpr std::int32_t RELOAD_RANGE = 400;
constexpr std::int32_t RELOAD_MIN = 200;

constexpr std::int32_t SWEEPER_LEFT_TURN = -7;  // turns once x < -7 or x > 247
constexpr std::int32_t SWEEPER_RIGHT_TURN = 247;
constexpr std::int32_t SWEEPER_ROW_STEP = 16;

constexpr std::int32_t WANDERER_ARRIVED_RADIUS = 40;
// Targets fall in x 8..227 and y 8..107.
constexpr std::int32_t WANDERER_TARGET_X_RANGE = 220;
constexpr std::int32_t WANDERER_TARGET_Y_RANGE = 100;
constexpr std::int32_t WANDERER_TARGET_MIN = 8;

constexpr std::int32_t CHASER_NEAR_RADIUS = 72;
// Targets lie on a 16-unit grid: x 0..224 and y 32..112.
constexpr std::int32_t CHASER_TARGET_COLUMNS = 15;
constexpr std::int32_t CHASER_TARGET_ROWS = 6;
constexpr std::int32_t CHASER_TARGET_GRID = 16;
constexpr std::int32_t CHASER_TARGET_MIN_Y = 32;
constexpr std::int32_t CHASER_SHADOW = 48;

constexpr std::int32_t BOTTOM_Y = 148;

// update_explosion counts down first and ends below 0, so a start of 4 ends on the fifth update.
constexpr std::int32_t EXPLOSION_AFTER_HIT = 4;

std::int32_t step_toward(std::int32_t from, std::int32_t to) {
    if (from < to) {
        return from + 1;
    }
    if (from > to) {
        return from - 1;
    }
    return from;
}

// Heads for the point in aux_x, aux_y, one unit per axis per frame, so diagonally until one axis
// lines up. Coming within 40 units draws a new point and costs that frame's move; if the new point
// is also near, the next frame draws again.
void move_wanderer(Entity& e) {
    if (circles_overlap(e.x, e.y, WANDERER_ARRIVED_RADIUS, e.aux_x, e.aux_y, 0)) {
        e.aux_x = std::rand() % WANDERER_TARGET_X_RANGE + WANDERER_TARGET_MIN;
        e.aux_y = std::rand() % WANDERER_TARGET_Y_RANGE + WANDERER_TARGET_MIN;
        return;
    }
    e.x = step_toward(e.x, e.aux_x);
    e.y = step_toward(e.y, e.aux_y);
}

// Only the height is steered to the target; sideways the chaser follows the ship, and aux_x counts
// only in the nearness test. The lives field is a movement flag here: the pool's starting 2 and
// the 1 set by firing let it move, 0 stops it.
void move_chaser(Entity& e) {
    if (circles_overlap(e.x, e.y, CHASER_NEAR_RADIUS, e.aux_x, e.aux_y, 0)) {
        e.aux_x = (std::rand() % CHASER_TARGET_COLUMNS) * CHASER_TARGET_GRID;
        e.aux_y = (std::rand() % CHASER_TARGET_ROWS) * CHASER_TARGET_GRID + CHASER_TARGET_MIN_Y;
        e.lives = 0;  // holds still until its next shot
        return;
    }
    if (e.lives == 0) {
        return;
    }
    // A dead band around the ship: with the ship at x 100, the chaser moves right below 52, left
    // above 148, and otherwise keeps its column.
    const std::int32_t ship_x = entity_pool[0].x;
    if (e.x < ship_x - CHASER_SHADOW) {
        e.x += 1;
    } else if (e.x > ship_x + CHASER_SHADOW) {
        e.x -= 1;
    }
    e.y = step_toward(e.y, e.aux_y);
}

void move_hostile(Entity& e) {
    switch (e.kind) {
        case KIND_SWEEPER:
            e.x += e.dx;
            break;
        case KIND_WANDERER:
            move_wanderer(e);
            break;
        case KIND_CHASER:
            move_chaser(e);
            break;
        default:
            break;
    }
}

void spawn_hostile_shot(const Entity& shooter, std::int32_t kind) {
    // With a full pool the shot is simply lost, and the shooter still reloads.
    spawn_entity(kind, shooter.x, shooter.y, 0, 0, 0, nullptr, 0, 0);
}

void fire_hostile(Entity& e) {
    switch (e.kind) {
        case KIND_SWEEPER:
            spawn_hostile_shot(e, KIND_BOMB);
            break;
        case KIND_WANDERER:
            spawn_hostile_shot(e, KIND_HOMING_SHOT);
            break;
        case KIND_CHASER:
            spawn_hostile_shot(e, KIND_BOMB);
            spawn_hostile_shot(e, KIND_HOMING_BOMB);
            // Sets a waiting chaser moving again, even if neither shot found a slot. A volley held
            // back by the intro does not get here, so the chaser waits for a later one.
            e.lives = 1;
            break;
        default:
            break;
    }
}

void run_fire_timer(Entity& e) {
    if (e.timer > 0) {
        e.timer -= 1;
        return;
    }
    // The timer reloads even when the intro holds the fire back.
    if (game.intro_timer == 0) {
        fire_hostile(e);
    }
    e.timer = std::rand() % RELOAD_RANGE + RELOAD_MIN;
}

// The move that crossed the limit is undone by the reversed dx on the next frame, so one crossing
// drops the sweeper a single row. At dx 1, x 248 turns and is back at 247.
void turn_at_edge(Entity& e) {
    if (e.x < SWEEPER_LEFT_TURN || e.x > SWEEPER_RIGHT_TURN) {
        e.y += SWEEPER_ROW_STEP;
        e.dx = -e.dx;
    }
}

void ram_ship(Entity& e) {
    const Entity& ship = entity_pool[0];
    if (ship.life > 0 && game.intro_timer == 0 &&
        circles_overlap(ship.x, ship.y, kind_info(e.kind).ship_radius, e.x, e.y, 0)) {
        destroy_ship(e);
    }
}

}  // namespace

void update_hostile(Entity& hostile) {
    move_hostile(hostile);
    run_fire_timer(hostile);
    // Turning comes after firing, so a bomb released at the edge starts from the old row. It must
    // also come before ram_ship, which can change the kind.
    if (hostile.kind == KIND_SWEEPER) {
        turn_at_edge(hostile);
    }
    ram_ship(hostile);
    // Sinking out, also just after ramming, takes the hostile out of the wave.
    if (hostile.y >= BOTTOM_Y) {
        hostile.active = 0;
        game.hostiles_left -= 1;
    }
}

void destroy_ship(Entity& e) {
    // Life 0 makes update_player take a life on the ship's next update, and until the respawn the
    // life > 0 tests keep other hits out.
    entity_pool[0].life = 0;
    burst_sparks(e.x, e.y);
    game.player_died = 1;
    play_sound("data/die.wav");
    // The slot stays active throughout, so no spark can take it. Changing the kind hands the
    // entity to update_explosion from its next update.
    e.timer = EXPLOSION_AFTER_HIT;
    e.kind = KIND_EXPLOSION;
}

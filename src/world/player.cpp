// SPDX-License-Identifier: MIT
// The player's ship: its life states, the trigger and the three weapons, and the
// move by the controls in play or by the autopilot in the demo.
#include <cstdint>
#include <cstdlib>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/playfield.h"
#include "game/level_builder.h"
#include "world/entity_pool.h"
#include "world/kind_behaviours.h"
#include "world/threat_map.h"

namespace {

constexpr std::int32_t RESPAWN_X = 150;
constexpr std::int32_t RESPAWN_Y = SHIP_MAX_Y;
constexpr std::int32_t RESPAWN_COUNTDOWN = -180;
constexpr std::int32_t RESPAWN_LIFE = 10;

// The demo ship settles on the middle during an intro: 118 when even, 119 when odd.
constexpr std::int32_t RECENTRE_ABOVE = 118;
constexpr std::int32_t RECENTRE_UP_TO = 117;
constexpr std::int32_t RECENTRE_STEP = 2;

// The demo's trigger: pressed when rand() % 60 > 30.
constexpr std::int32_t DEMO_TRIGGER_RANGE = 60;
constexpr std::int32_t DEMO_TRIGGER_ABOVE = 30;

// Most shots in flight before a press still fires, per weapon.
constexpr std::int32_t GUN_LIMIT = 2;
constexpr std::int32_t UNLIMITED_LIMIT = 9;
constexpr std::int32_t HELIX_LIMIT = 5;

constexpr std::int32_t HELIX_SIDE = 6;
constexpr std::int32_t HELIX_RISE = 8;
constexpr std::int32_t HELIX_SWING = 16;

struct GameOverCaption {
    const char* text;
    std::int32_t y;
    std::int32_t lifetime;
    std::int32_t window;
};

constexpr GameOverCaption GAME_OVER_CAPTIONS[] = {
    {"THE ANGRY FEZ HAS WON!", 48, 480, 360},
    {"GOOD LUCK NEXT TRY!", 56, 480, 240},
    {"THANK YOU FOR PLAYING!", 80, 720, 360},
};

void lose_ship(Entity& ship) {
    ship.lives -= 1;
    ship.x = RESPAWN_X;
    ship.y = RESPAWN_Y;
    ship.life = RESPAWN_COUNTDOWN;
    if (ship.lives >= 0) {
        return;
    }
    for (const GameOverCaption& caption : GAME_OVER_CAPTIONS) {
        spawn_entity(KIND_CAPTION, 0, caption.y, caption.window, caption.lifetime, 0, caption.text,
                     0, 0);
    }
    game.input_delay = INPUT_DELAY_GAME_OVER;
    game.game_over = 1;
}

void count_down_respawn(Entity& ship) {
    ship.life += 1;
    if (ship.life == -1) {
        ship.life = RESPAWN_LIFE;
        // Level 1 comes back as a new game with a fresh ship; later levels keep this one.
        build_level(game.level);
    }
}

bool trigger_pressed() {
    if (game.mode == MODE_PLAY) {
        return game.button1 != 0;
    }
    return std::rand() % DEMO_TRIGGER_RANGE > DEMO_TRIGGER_ABOVE;
}

void fire(Entity& ship) {
    if (game.powerup_timer > 0 && game.powerup_kind == POWERUP_HELIX) {
        play_sound("data/helix.wav");
        spawn_entity(KIND_HELIX_SHOT, ship.x - HELIX_SIDE, ship.y - HELIX_RISE, 0, -HELIX_SWING, 0,
                     nullptr, 0, 0);
        spawn_entity(KIND_HELIX_SHOT, ship.x + HELIX_SIDE, ship.y - HELIX_RISE, 0, HELIX_SWING, 0,
                     nullptr, 0, 0);
        game.shots_live += 2;
        game.shots_fired += 2;
        return;
    }
    spawn_entity(KIND_SHOT, ship.x, ship.y, 0, 0, 0, nullptr, 0, 0);
    play_sound("data/shot.wav");
    game.shots_live += 1;
    game.shots_fired += 1;
}

std::int32_t shot_limit() {
    if (game.powerup_timer <= 0) {
        return GUN_LIMIT;
    }
    if (game.powerup_kind == POWERUP_HELIX) {
        return HELIX_LIMIT;
    }
    return UNLIMITED_LIMIT;
}

void use_trigger(Entity& ship) {
    if (!trigger_pressed() || game.intro_timer != 0) {
        ship.timer = 0;
        return;
    }
    if (ship.timer != 0) {
        return;  // this press has been used; a release comes first
    }
    if (game.shots_live <= shot_limit()) {
        fire(ship);
    }
    ship.timer = 1;
}

void move_ship(Entity& ship) {
    if (game.mode == MODE_PLAY) {
        ship.x += game.move_x;
        ship.y += game.move_y;
        return;
    }
    if (game.intro_timer != 0) {
        if (ship.x > RECENTRE_ABOVE) {
            ship.x -= RECENTRE_STEP;
        }
        if (ship.x <= RECENTRE_UP_TO) {
            ship.x += RECENTRE_STEP;
        }
        return;
    }
    ship.x += autopilot_step();
}

void clamp_ship(Entity& ship) {
    if (ship.x < SHIP_MIN_X) {
        ship.x = SHIP_MIN_X;
    }
    if (ship.y < SHIP_MIN_Y) {
        ship.y = SHIP_MIN_Y;
    }
    if (ship.x > SHIP_MAX_X) {
        ship.x = SHIP_MAX_X;
    }
    if (ship.y > SHIP_MAX_Y) {
        ship.y = SHIP_MAX_Y;
    }
}

}  // namespace

void update_player(Entity& ship) {
    if (ship.life == 0) {
        lose_ship(ship);
        return;
    }
    if (ship.life < 0) {
        count_down_respawn(ship);
        return;
    }
    use_trigger(ship);
    move_ship(ship);
    clamp_ship(ship);
}

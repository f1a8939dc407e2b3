// SPDX-License-Identifier: MIT
// The rules a soak run checks after every frame.
#include "invariants.h"

#include <cstdio>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/kinds.h"
#include "core/playfield.h"
#include "world/threat_map.h"

namespace {

char message[256];

std::int32_t hostiles_alive() {
    std::int32_t n = 0;
    for (const Entity& e : entity_pool)
        n += (e.active && kind_info(e.kind).hostile) ? 1 : 0;
    return n;
}

bool in_a_game() {
    return (game.mode == MODE_DEMO || game.mode == MODE_PLAY) && game.level >= 1;
}

// The frame just built the attract background (set up, then one world frame
// counted down from 900) or a fresh level 1 (its clock still at the intro's start).
bool just_reset_the_score() {
    const bool attract =
        (game.mode == MODE_TITLE || game.mode == MODE_SCORES || game.mode == MODE_PLAY) &&
        game.intro_timer == ATTRACT_FRAMES - 1;
    const bool new_game = in_a_game() && game.level == 1 && game.level_clock == -INTRO_FRAMES;
    return game.score == 0 && (attract || new_game);
}

}  // namespace

const char* broken_invariant(InvariantWatch& watch) {
    const Entity& ship = entity_pool[0];
    if (in_a_game() && (ship.active != 1 || ship.kind != KIND_PLAYER)) {
        std::snprintf(message, sizeof message,
                      "slot 0 is not the ship in a game: active %d kind %d, %s (mode %d level %d)",
                      ship.active, ship.kind, kind_info(ship.kind).name, game.mode, game.level);
        return message;
    }

    // Leaving a game zeroes the count one frame before the next screen empties the
    // pool, so the counts are compared during a game only.
    const std::int32_t alive = hostiles_alive();
    if (in_a_game() && game.hostiles_left < alive) {
        std::snprintf(message, sizeof message, "hostiles_left %d below the %d hostiles alive",
                      game.hostiles_left, alive);
        return message;
    }
    // A hostile that rams the ship leaves the count as it is, but then the ship is
    // down until the level is built again.
    if (in_a_game() && ship.life > 0 && game.hostiles_left != alive) {
        std::snprintf(message, sizeof message,
                      "hostiles_left %d but %d hostiles alive while the ship lives (life %d)",
                      game.hostiles_left, alive, ship.life);
        return message;
    }

    if (watch.started && game.score < watch.last_score && !just_reset_the_score()) {
        std::snprintf(message, sizeof message,
                      "score fell from %d to %d outside a new game or the attract screens "
                      "(mode %d level %d)",
                      watch.last_score, game.score, game.mode, game.level);
        return message;
    }
    watch.last_score = game.score;
    watch.started = true;

    for (std::int32_t column = 0; column < THREAT_COLUMNS; ++column) {
        if (threat_map[column] < 0) {
            std::snprintf(message, sizeof message, "threat map column %d overflowed to %d", column,
                          threat_map[column]);
            return message;
        }
    }
    return nullptr;
}

// SPDX-License-Identifier: MIT
// FNV-1a over every field of the game state, the entity pool and the score table.
#include "state_hash.h"

#include "core/entity.h"
#include "core/game_state.h"
#include "game/score_table.h"
#include "world/threat_map.h"

namespace {

struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void add(std::int64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= static_cast<std::uint8_t>(v >> (8 * i));
            h *= 1099511628211ull;
        }
    }
    void add_text(const char* text) {
        if (text == nullptr) {
            add(-1);
            return;
        }
        for (; *text; ++text)
            add(static_cast<unsigned char>(*text));
        add(0);
    }
};

}  // namespace

std::uint64_t hash_game_state() {
    Hasher hash;
    const GameState& g = game;
    for (std::int64_t v : {std::int64_t{g.mode},          std::int64_t{g.mode_timer},
                           std::int64_t{g.input_delay},   std::int64_t{g.quit},
                           std::int64_t{g.move_x},        std::int64_t{g.move_y},
                           std::int64_t{g.button1},       std::int64_t{g.button2},
                           std::int64_t{g.volume},        std::int64_t{g.score},
                           std::int64_t{g.best_score},    std::int64_t{g.level},
                           std::int64_t{g.hostiles_left}, std::int64_t{g.intro_timer},
                           std::int64_t{g.powerup_timer}, std::int64_t{g.powerup_kind},
                           std::int64_t{g.pause},         std::int64_t{g.game_over},
                           std::int64_t{g.extra_life_at}, std::int64_t{g.shots_live},
                           std::int64_t{g.shots_fired},   std::int64_t{g.shots_missed},
                           std::int64_t{g.player_died},   std::int64_t{g.level_par},
                           std::int64_t{g.level_clock},   std::int64_t{g.initial_letter}}) {
        hash.add(v);
    }
    for (const Entity& e : entity_pool) {
        if (!e.active) {
            hash.add(0);
            continue;
        }
        for (std::int64_t v :
             {e.x, e.y, e.aux_x, e.aux_y, e.kind, e.active, e.timer, e.dx, e.life, e.lives}) {
            hash.add(v);
        }
        hash.add_text(e.text);
    }
    for (std::int32_t v : threat_map)
        hash.add(v);
    for (const ScoreEntry& row : score_table) {
        // As bytes: char is signed on x86-64 but unsigned on ARM, and initials
        // loaded from a file may hold any byte.
        for (char c : row.initials)
            hash.add(static_cast<unsigned char>(c));
        hash.add(row.score);
        hash.add(row.level);
        hash.add(row.is_new);
    }
    return hash.h;
}

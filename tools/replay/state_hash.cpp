// SPDX-License-Identifier: MIT
// FNV-1a over every field of the game state, the entity pool, the threat map and
// the score table: the fingerprint that replays compare frame by frame.
#include "replay/state_hash.h"

#include <cstddef>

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

// GameState's fields: 26 hashed below, and 4 left out because they follow the
// clock and the sound device rather than the game (frames_due, last_tick,
// volume_dirty, audio_ok). A field added to GameState changes its size and stops
// the build here until it is hashed or named as left out. Every field takes 4
// bytes, initial_letter with its padding.
constexpr std::size_t HASHED_GAME_FIELDS = 26;
constexpr std::size_t UNHASHED_GAME_FIELDS = 4;
static_assert(sizeof(GameState) == 4 * (HASHED_GAME_FIELDS + UNHASHED_GAME_FIELDS),
              "a GameState field was added or removed: hash it or leave it out here");
// The entity's ten numbers and its text, all hashed.
static_assert(sizeof(Entity) == 10 * sizeof(std::int32_t) + sizeof(const char*),
              "an Entity field was added or removed: hash it here");
static_assert(sizeof(ScoreEntry) == 16, "a ScoreEntry field was added or removed: hash it here");

}  // namespace

std::uint64_t hash_game_state() {
    Hasher hash;
    const GameState& g = game;
    const std::int64_t game_fields[] = {
        g.mode,          g.mode_timer,   g.input_delay,   g.quit,          g.move_x,
        g.move_y,        g.button1,      g.button2,       g.volume,        g.score,
        g.best_score,    g.level,        g.hostiles_left, g.intro_timer,   g.powerup_timer,
        g.powerup_kind,  g.pause,        g.game_over,     g.extra_life_at, g.shots_live,
        g.shots_fired,   g.shots_missed, g.player_died,   g.level_par,     g.level_clock,
        g.initial_letter};
    static_assert(sizeof game_fields / sizeof game_fields[0] == HASHED_GAME_FIELDS);
    for (std::int64_t v : game_fields) {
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

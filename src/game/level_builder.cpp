// SPDX-License-Identifier: MIT
// Fills the entity pool for the attract background, a new game or a later wave,
// and pays the bonus of the wave just cleared.
#include "game/level_builder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/playfield.h"
#include "game/captions.h"
#include "world/entity_pool.h"

char bonus_text[BONUS_TEXT_SIZE];
char time_text[TIME_TEXT_SIZE];
char total_text[TOTAL_TEXT_SIZE];

namespace {

constexpr std::int32_t STAR_COUNT = 20;
constexpr std::int32_t ROW_LENGTH = 15;    // sweepers per row
constexpr std::int32_t MAX_SWEEPERS = 30;  // two full rows
constexpr std::int32_t MAX_WANDERERS = 10;
constexpr std::int32_t MAX_CHASERS = 10;
constexpr std::int32_t HOSTILE_LIFE = 10;
constexpr std::int32_t FIRST_LEVEL_PAR = 720;
constexpr std::int32_t MARKSMAN_BONUS = 5000;

// Every random draw goes into a local first: the order of the draws is the
// order of the statements, never the compiler's order of arguments.
std::int32_t draw(std::int32_t n) {
    return std::rand() % n;
}

// +1 or -1 from one draw: odd goes left.
std::int32_t draw_direction() {
    return draw(2) == 1 ? -1 : 1;
}

void free_slots(std::int32_t first) {
    for (std::int32_t i = first; i < ENTITY_COUNT; ++i)
        entity_pool[static_cast<std::size_t>(i)].active = 0;
}

void spawn_ship() {
    spawn_entity(KIND_PLAYER, 128, 300, 0, 0, 100, nullptr, 0, 0);
}

void spawn_banner(std::int32_t n) {
    spawn_entity(KIND_LEVEL_BANNER, 0, 0, n, n == 1 ? 180 : 300, 0, nullptr, 0, 0);
}

void spawn_stars() {
    for (std::int32_t i = 0; i < STAR_COUNT; ++i) {
        const std::int32_t x = 8 + draw(232);
        const std::int32_t y = 8 + draw(152);
        const std::int32_t brightness = 40 + draw(200);
        const std::int32_t speed = 2 + draw(4);
        spawn_entity(KIND_STAR, x, y, brightness, speed, 100, nullptr, 0, 0);
    }
}

void spawn_sweepers(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t fire_in = 50 + draw(100);
        spawn_entity(KIND_SWEEPER, 8 + 16 * (i % ROW_LENGTH), 16 + 32 * (i / ROW_LENGTH), 1,
                     fire_in, HOSTILE_LIFE, nullptr, 0, 0);
    }
}

void spawn_wanderers(std::int32_t count) {
    for (std::int32_t j = 0; j < count; ++j) {
        const std::int32_t y = 16 + draw(110);
        const std::int32_t step = draw_direction();
        const std::int32_t fire_in = 50 + draw(100);
        const std::int32_t target_x = 8 + draw(220);
        const std::int32_t target_y = 8 + draw(110);
        spawn_entity(KIND_WANDERER, 8 + 16 * j, y, step, fire_in, HOSTILE_LIFE, nullptr, target_x,
                     target_y);
    }
}

void spawn_chasers(std::int32_t count) {
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t x = 16 * draw(15);
        const std::int32_t y = 32 + draw(60);
        const std::int32_t step = draw_direction();
        const std::int32_t fire_in = 50 + draw(100);
        const std::int32_t target_x = 8 + draw(220);
        const std::int32_t target_y = 8 + draw(120);
        spawn_entity(KIND_CHASER, x, y, step, fire_in, HOSTILE_LIFE, nullptr, target_x, target_y);
    }
}

void spawn_caption(const char* text, std::int32_t y, std::int32_t timer, std::int32_t window) {
    spawn_entity(KIND_CAPTION, 0, y, window, timer, 0, text, 0, 0);
}

void spawn_caption(const CaptionRecipe& c) {
    spawn_caption(c.text, c.y, c.timer, c.window);
}

// Writes the three bonus lines and returns the bonus for the level just cleared.
std::int32_t work_out_bonus() {
    const std::int32_t fired = game.shots_fired;
    const std::int32_t missed = game.shots_missed;
    const std::int32_t kept = fired - missed;  // hits, and shots still flying at the end

    std::int32_t accuracy_award = 0;
    if (fired == 0) {
        std::snprintf(bonus_text, sizeof bonus_text, "COWARD AWARD! 0 SHOTS FIRED!");
    } else if (missed == fired) {
        std::snprintf(bonus_text, sizeof bonus_text, "TRIGGERHAPPY! HIT NO ENEMIES!");
    } else if (missed == 0) {
        std::snprintf(bonus_text, sizeof bonus_text, "MARKSMAN 5000 POINTS");
        accuracy_award = MARKSMAN_BONUS;
    } else {
        std::snprintf(bonus_text, sizeof bonus_text, "ACCURACY %i OF %i!", kept, fired);
        accuracy_award = 20 * ((100 * kept) / fired);  // 20 per whole percent
    }

    std::int32_t total = accuracy_award;
    if (game.level_clock < game.level_par) {
        const std::int32_t frames_left = game.level_par - game.level_clock;
        std::snprintf(time_text, sizeof time_text, "TIME LEFT %i", frames_left);
        total = accuracy_award + 10 * frames_left;
        std::snprintf(total_text, sizeof total_text, "TOTAL TIME ATTACK BONUS %i!", total);
    } else {
        std::snprintf(time_text, sizeof time_text, "NO TIME LEFT!");
        std::snprintf(total_text, sizeof total_text, "TOTAL BONUS %i!", total);
    }
    return total;
}

void build_attract_background() {
    game.score = 0;
    free_slots(0);
    spawn_stars();
    game.intro_timer = ATTRACT_FRAMES;
}

void build_new_game() {
    game.score = 0;
    game.player_died = 0;
    free_slots(0);
    spawn_ship();  // the pool is empty, so the ship lands in slot 0
    spawn_banner(1);
    spawn_stars();
    spawn_sweepers(ROW_LENGTH);
    game.hostiles_left = ROW_LENGTH;
    for (const CaptionRecipe& c : FIRST_LEVEL_CAPTIONS)
        spawn_caption(c);
    game.extra_life_at = GameState{}.extra_life_at;  // the first threshold again
    game.intro_timer = INTRO_FRAMES;
    game.level_par = FIRST_LEVEL_PAR;
    game.level_clock = -INTRO_FRAMES;
    game.shots_fired = 0;
    game.shots_missed = 0;
}

void build_later_level(std::int32_t n) {
    free_slots(1);  // the ship in slot 0 keeps its place, lives and life state
    spawn_banner(n);
    spawn_stars();

    const std::int32_t sweepers = std::min(2 * n + 15, MAX_SWEEPERS);
    spawn_sweepers(sweepers);
    game.hostiles_left = sweepers;
    if (n > 5) {
        const std::int32_t wanderers = std::min(n - 5, MAX_WANDERERS);
        spawn_wanderers(wanderers);
        game.hostiles_left += wanderers;
    }
    if (n > 10) {
        const std::int32_t chasers = std::min(n - 10, MAX_CHASERS);
        spawn_chasers(chasers);
        game.hostiles_left += chasers;
    }

    // A wave that cost the ship earns nothing: score and old lines stay as they are.
    if (game.player_died != 1) {
        game.score += work_out_bonus();
        spawn_caption(bonus_text, BONUS_LINE_Y, BONUS_LINE_TIMER, BONUS_LINE_WINDOW);
        spawn_caption(time_text, TIME_LINE_Y, BONUS_LINE_TIMER, BONUS_LINE_WINDOW);
        spawn_caption(total_text, TOTAL_LINE_Y, BONUS_LINE_TIMER, BONUS_LINE_WINDOW);
    }
    for (const CaptionRecipe& c : LATER_LEVEL_CAPTIONS)
        spawn_caption(c);

    game.intro_timer = INTRO_FRAMES;
    game.level_par = 36 * n + 648;
    game.level_clock = -INTRO_FRAMES;
    game.player_died = 0;
    game.shots_missed = 0;
    game.shots_fired = 0;
}

}  // namespace

void build_level(std::int32_t n) {
    game.shots_live = 0;
    game.powerup_timer = 0;  // a running power-up ends with the screen
    if (n == -1)
        build_attract_background();
    else if (n == 1)
        build_new_game();
    else
        build_later_level(n);
}

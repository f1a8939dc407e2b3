// SPDX-License-Identifier: MIT
// The entity pool: first-fit allocation, the per-frame dispatch by kind and the
// proximity test every collision goes through.
#include "world/entity_pool.h"

#include <array>

#include "world/kind_behaviours.h"

std::array<Entity, ENTITY_COUNT> entity_pool{};

namespace {

using Behaviour = void (*)(Entity&);

// One frame of behaviour, by kind. The gap at 3 has none.
constexpr std::array<Behaviour, KIND_COUNT> BEHAVIOUR_BY_KIND = {
    update_player,        // 0 KIND_PLAYER
    update_player_shot,   // 1 KIND_SHOT
    update_player_shot,   // 2 KIND_HELIX_SHOT
    nullptr,              // 3 no kind
    update_hostile,       // 4 KIND_SWEEPER
    update_hostile,       // 5 KIND_WANDERER
    update_hostile_shot,  // 6 KIND_BOMB
    update_hostile_shot,  // 7 KIND_HOMING_SHOT
    update_explosion,     // 8 KIND_EXPLOSION
    update_capsule,       // 9 KIND_CAPSULE
    update_star,          // 10 KIND_STAR
    update_spark,         // 11 KIND_SPARK
    update_timed_text,    // 12 KIND_LEVEL_BANNER
    update_timed_text,    // 13 KIND_CAPTION
    update_hostile,       // 14 KIND_CHASER
    update_hostile_shot,  // 15 KIND_HOMING_BOMB
};
static_assert(BEHAVIOUR_BY_KIND.size() == KIND_HOMING_BOMB + 1);

}  // namespace

std::int32_t spawn_entity_from(std::int32_t first, std::int32_t kind, std::int32_t x,
                               std::int32_t y, std::int32_t dx, std::int32_t timer,
                               std::int32_t life, const char* text, std::int32_t aux_x,
                               std::int32_t aux_y) {
    for (std::int32_t slot = first < 0 ? 0 : first; slot < ENTITY_COUNT; ++slot) {
        Entity& e = entity_pool[static_cast<std::size_t>(slot)];
        if (e.active != 0)
            continue;
        e.x = x;
        e.y = y;
        e.aux_x = aux_x;
        e.aux_y = aux_y;
        e.kind = kind;
        e.active = 1;
        e.timer = timer;
        e.dx = dx;
        e.life = life;
        e.lives = 2;
        e.text = text;
        return slot;
    }
    return -1;  // full: the entity is simply not created
}

std::int32_t spawn_entity(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t dx,
                          std::int32_t timer, std::int32_t life, const char* text,
                          std::int32_t aux_x, std::int32_t aux_y) {
    return spawn_entity_from(0, kind, x, y, dx, timer, life, text, aux_x, aux_y) >= 0 ? 1 : 0;
}

void update_entity(std::int32_t slot) {
    Entity& e = entity_pool[static_cast<std::size_t>(slot)];
    if (e.active == 0)
        return;
    if (e.kind < 0 || e.kind >= KIND_COUNT || e.kind == KIND_NONE)
        return;
    BEHAVIOUR_BY_KIND[static_cast<std::size_t>(e.kind)](e);
}

bool circles_overlap(std::int32_t x1, std::int32_t y1, std::int32_t r1, std::int32_t x2,
                     std::int32_t y2, std::int32_t r2) {
    const std::int32_t dx = x2 - x1;
    const std::int32_t dy = y2 - y1;
    const std::int32_t reach = r1 + r2;
    // The box test keeps the squares small: far-apart pairs never get multiplied.
    if (dx > reach || dy > reach || dx < -reach || dy < -reach)
        return false;
    return dx * dx + dy * dy < reach * reach;
}

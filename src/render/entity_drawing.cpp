// SPDX-License-Identifier: MIT
// Draws one slot of the entity pool: most kinds are one sprite centred on the
// entity; explosions, stars, sparks and the text lines have rules of their own.
#include "render/entity_drawing.h"

#include <array>
#include <cstdio>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/global_tables.h"
#include "core/platform.h"
#include "core/playfield.h"
#include "core/sheet_layout.h"
#include "render/font.h"

namespace {

constexpr std::int32_t TEXT_COLUMNS = 31;
constexpr std::int32_t BANNER_Y = 104;
constexpr std::int32_t EXPLOSION_LAST_VISIBLE = 31;

enum class Shown : std::int32_t {
    NEVER,        // no kind
    ALWAYS,       // a plain sprite
    WHEN_ALIVE,   // the ship: hidden once hit and while it waits to respawn
    AFTER_INTRO,  // hostiles: hidden on the intro's first frame
    OWN_RULE,     // drawn by a function of its own below
};

struct SpriteRule {
    Shown shown;
    SheetRect rect;
};

constexpr SheetRect NO_RECT = {0, 0, 0, 0};

constexpr std::array<SpriteRule, KIND_COUNT> SPRITE_BY_KIND = {{
    {Shown::WHEN_ALIVE, SHEET_SHIP},       // 0 KIND_PLAYER
    {Shown::ALWAYS, SHEET_PLAYER_SHOT},    // 1 KIND_SHOT
    {Shown::ALWAYS, SHEET_HELIX_SHOT},     // 2 KIND_HELIX_SHOT
    {Shown::NEVER, NO_RECT},               // 3 no kind
    {Shown::AFTER_INTRO, SHEET_SWEEPER},   // 4 KIND_SWEEPER
    {Shown::AFTER_INTRO, SHEET_WANDERER},  // 5 KIND_WANDERER
    {Shown::ALWAYS, SHEET_BOMB},           // 6 KIND_BOMB
    {Shown::ALWAYS, SHEET_HOMING_SHOT},    // 7 KIND_HOMING_SHOT
    {Shown::OWN_RULE, NO_RECT},            // 8 KIND_EXPLOSION
    {Shown::ALWAYS, SHEET_CAPSULE},        // 9 KIND_CAPSULE
    {Shown::OWN_RULE, NO_RECT},            // 10 KIND_STAR
    {Shown::OWN_RULE, NO_RECT},            // 11 KIND_SPARK
    {Shown::OWN_RULE, NO_RECT},            // 12 KIND_LEVEL_BANNER
    {Shown::OWN_RULE, NO_RECT},            // 13 KIND_CAPTION
    {Shown::AFTER_INTRO, SHEET_CHASER},    // 14 KIND_CHASER
    {Shown::ALWAYS, SHEET_HOMING_BOMB},    // 15 KIND_HOMING_BOMB
}};
static_assert(SPRITE_BY_KIND.size() == KIND_HOMING_BOMB + 1);

void blit_at(const SheetRect& r, std::int32_t x, std::int32_t y) {
    blit_sprite(r.x, r.y, x, y, r.w, r.h);
}

bool rule_holds(Shown shown, const Entity& e) {
    switch (shown) {
        case Shown::ALWAYS:
            return true;
        case Shown::WHEN_ALIVE:
            return e.life >= 1;
        case Shown::AFTER_INTRO:  // hidden on the intro's first frame
            return game.intro_timer < INTRO_FRAMES;
        default:
            return false;
    }
}

void draw_explosion(const Entity& e) {
    if (e.timer > EXPLOSION_LAST_VISIBLE)
        return;  // not started yet
    // The frame sits up and left of the centre, its corner at (x - 1, y - 1).
    blit_at(explosion_frame_rect(e.timer / 8), e.x - 8, e.y - 8);
}

void draw_star(const Entity& e) {
    blit_at(star_shade_rect(e.dx / 64), e.x, e.y);
}

void draw_spark(const Entity& e) {
    // Sparks fade as dx counts down, so the shade runs the other way to a star's.
    blit_at(spark_shade_rect((255 - e.dx) / 64), e.x / SPARK_SUBUNITS, e.y / SPARK_SUBUNITS);
}

void draw_centred_line(const char* text, std::int32_t y, std::int32_t row) {
    draw_text(text, centred_x(text, TEXT_COLUMNS), y, row);
}

void draw_banner(const Entity& e) {
    if (game.intro_timer >= INTRO_FRAMES || game.pause == 1)
        return;
    char text[24];
    std::snprintf(text, sizeof text, "LEVEL %i", e.dx);
    draw_centred_line(text, BANNER_Y, FONT_EMPHASIS);
}

void draw_caption(const Entity& e) {
    if (e.timer >= e.dx || game.pause == 1 || e.text == nullptr)
        return;
    draw_centred_line(e.text, e.y, FONT_TEXT);
}

}  // namespace

void draw_entity(std::int32_t slot) {
    const Entity& e = entity_pool[static_cast<std::size_t>(slot)];
    if (e.active == 0 || e.kind < 0 || e.kind >= KIND_COUNT)
        return;
    const SpriteRule& rule = SPRITE_BY_KIND[static_cast<std::size_t>(e.kind)];
    if (rule.shown != Shown::OWN_RULE) {
        if (rule_holds(rule.shown, e))
            blit_at(rule.rect, e.x - rule.rect.w / 2, e.y - rule.rect.h / 2);
        return;
    }
    switch (e.kind) {
        case KIND_EXPLOSION:
            draw_explosion(e);
            break;
        case KIND_STAR:
            draw_star(e);
            break;
        case KIND_SPARK:
            draw_spark(e);
            break;
        case KIND_LEVEL_BANNER:
            draw_banner(e);
            break;
        case KIND_CAPTION:
            draw_caption(e);
            break;
        default:
            break;
    }
}

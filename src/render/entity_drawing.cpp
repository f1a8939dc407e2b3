// SPDX-License-Identifier: MIT
// Draws one slot of the entity pool: most kinds are one sprite centred on the
// entity; explosions, stars, sparks and the text lines have rules of their own.
#include "render/entity_drawing.h"

#include <cstdio>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/global_tables.h"
#include "core/kinds.h"
#include "core/platform.h"
#include "core/playfield.h"
#include "core/sheet_layout.h"
#include "render/font.h"

namespace {

constexpr std::int32_t TEXT_COLUMNS = 31;
constexpr std::int32_t BANNER_Y = 104;
constexpr std::int32_t EXPLOSION_LAST_VISIBLE = 31;

void blit_at(const SheetRect& r, std::int32_t x, std::int32_t y) {
    blit_sprite(r.x, r.y, x, y, r.w, r.h);
}

void draw_centred(const SheetRect& r, const Entity& e) {
    blit_at(r, e.x - r.w / 2, e.y - r.h / 2);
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
    if (e.active == 0)
        return;
    const KindInfo& kind = kind_info(e.kind);
    switch (kind.drawn) {
        case Drawn::ALWAYS:
            draw_centred(kind.sprite, e);
            break;
        case Drawn::WHEN_ALIVE:
            if (e.life >= 1)
                draw_centred(kind.sprite, e);
            break;
        case Drawn::AFTER_INTRO:  // hidden on the intro's first frame
            if (game.intro_timer < INTRO_FRAMES)
                draw_centred(kind.sprite, e);
            break;
        case Drawn::EXPLOSION_FRAME:
            draw_explosion(e);
            break;
        case Drawn::STAR_SHADE:
            draw_star(e);
            break;
        case Drawn::SPARK_SHADE:
            draw_spark(e);
            break;
        case Drawn::BANNER_TEXT:
            draw_banner(e);
            break;
        case Drawn::CAPTION_TEXT:
            draw_caption(e);
            break;
        case Drawn::NEVER:
            break;
    }
}

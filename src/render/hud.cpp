// SPDX-License-Identifier: MIT
// The play HUD, shown in a game and in the demo.
#include <cstdint>
#include <cstdio>

#include "core/entity.h"
#include "core/game_state.h"
#include "core/global_tables.h"
#include "core/sheet_layout.h"
#include "render/font.h"
#include "render/overlay_screens.h"

namespace {

constexpr std::int32_t HUD_COLUMNS = 30;

const char* powerup_message(std::int32_t kind) {
    switch (kind) {
        case POWERUP_UNLIMITED:
            return "GO UNLIMITED BULLETS!";
        case POWERUP_HELIX:
            return "GO GO POWERUP HELIX!";
        default:
            return "GO GO POWERUP ERROR!";
    }
}

}  // namespace

void draw_play_hud() {
    char figure[16];
    // Frames left of the allowance: not during the intro, nor once it is used up.
    const std::int32_t time_left = game.level_par - game.level_clock;
    if (game.level_clock >= 0 && time_left >= 0) {
        std::snprintf(figure, sizeof figure, "%i", time_left);
        draw_text(figure, 200, 144, FONT_TEXT);
    }
    const std::int32_t spare_ships = entity_pool[0].lives;
    for (std::int32_t i = 0; i < spare_ships; ++i) {
        draw_picture(SHEET_SHIP, 16 * i, 144);
    }
    draw_text("1UP", 0, 0, FONT_LABEL);
    std::snprintf(figure, sizeof figure, "%i", game.score);
    draw_text(figure, 0, 8, FONT_TEXT);
    draw_text("HIGH SCORE", 80, 0, FONT_LABEL);
    std::snprintf(figure, sizeof figure, "%i", game.best_score);
    draw_text(figure, centred_x(figure, HUD_COLUMNS), 8, FONT_TEXT);
    if (game.powerup_timer > 0) {
        draw_text(powerup_message(game.powerup_kind), 64, 152, FONT_EMPHASIS);
    }
}

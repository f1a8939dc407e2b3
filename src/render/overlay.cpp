// SPDX-License-Identifier: MIT
// What lies over the entities each frame: the pause message and the screen of
// the current mode; and the two texts the mode step draws itself.
#include "render/overlay.h"

#include <cstdio>

#include "core/game_state.h"
#include "core/kinds.h"
#include "core/platform.h"
#include "core/sheet_layout.h"
#include "render/font.h"
#include "render/overlay_screens.h"

void draw_picture(const SheetRect& rect, std::int32_t x, std::int32_t y) {
    blit_sprite(rect.x, rect.y, x, y, rect.w, rect.h);
}

void draw_pause_message() {
    draw_text("GAME BELATED!", 56, 56, FONT_HEADING);
    draw_text("PRESS BUTTON 2 TO UNBELATE!", 8, 64, FONT_TEXT);
    draw_text("PRESS BACKSPACE TO UNBELATE!", 8, 72, FONT_TEXT);
}

void draw_title_screen() {
    draw_text("ZORVAK 7731!", 56, 16, FONT_HEADING);
    draw_text("PRESS BUTTON 1 TO START", 24, 24, FONT_TEXT);
    draw_text("PRESS CTRL TO START", 24, 32, FONT_TEXT);
    // Each hostile with its points, right-aligned in four columns so that
    // "POINTS" starts at x 96 on every line.
    constexpr std::int32_t HOSTILES[] = {KIND_SWEEPER, KIND_WANDERER, KIND_CHASER};
    std::int32_t y = 48;
    for (std::int32_t kind : HOSTILES) {
        char line[32];
        std::snprintf(line, sizeof line, "%4i POINTS PLUS BONUS", kind_info(kind).points);
        draw_picture(kind_info(kind).sprite, 32, y);
        draw_text(line, 56, y, FONT_EMPHASIS);
        y += 16;
    }
    // The pictures sit in the blank cells at the start of their lines.
    draw_text("    ARE DANGEROUS", 40, 128, FONT_TEXT);
    draw_picture(SHEET_HOSTILE_SHOT_STRIP, 40, 128);
    draw_text("  IS GOOD FOR YOU", 40, 136, FONT_TEXT);
    draw_picture(SHEET_CAPSULE, 40, 136);
}

void draw_overlay() {
    if (game.pause == 1) {
        draw_pause_message();
    }
    switch (game.mode) {
        case MODE_TITLE:
            draw_title_screen();
            break;
        case MODE_DEMO:
            draw_text("DEMO MODE!", 88, 112, FONT_HEADING);
            draw_play_hud();
            break;
        case MODE_PLAY:
            draw_play_hud();
            break;
        case MODE_SCORES:
            draw_score_table();
            break;
        case MODE_INITIALS:
            draw_initials_screen();
            break;
        default:
            break;  // the splash pictures stand alone
    }
}

void draw_game_over_text() {
    draw_text("GAME OVER!", 88, 112, FONT_LABEL);
}

void draw_splash_prompt() {
    draw_text("PRESS CTRL OR BUTTON 1", 32, 98, FONT_TEXT);
}

// SPDX-License-Identifier: MIT
// The high-score table and the initials screen.
#include <cstdint>
#include <cstdio>

#include "core/game_state.h"
#include "core/sheet_layout.h"
#include "game/score_table.h"
#include "render/font.h"
#include "render/overlay_screens.h"

namespace {

// Places the number so that it ends at x_end: the text is formatted first, then its measured width
// is subtracted to find the start. The longest 32-bit value, a minus sign and ten digits, fits in
// the 16 bytes with its NUL.
void draw_right_aligned(std::int32_t value, std::int32_t x_end, std::int32_t y) {
    char figure[16];
    std::snprintf(figure, sizeof figure, "%i", value);
    draw_text(figure, x_end - text_width(figure), y, FONT_TEXT);
}

// Initials from the file may lack their NUL: never read past the four bytes.
void draw_initials(const ScoreEntry& row, std::int32_t x, std::int32_t y) {
    for (std::int32_t i = 0; i < 4 && row.initials[i] != '\0'; ++i) {
        draw_char(static_cast<unsigned char>(row.initials[i]), x + 8 * i, y, FONT_TEXT);
    }
}

}  // namespace

void draw_score_table() {
    draw_text("ALL TIME BEST PLAYERS", 40, 8, FONT_HEADING);
    draw_text("NAME  LEVEL  SCORE", 40, 24, FONT_EMPHASIS);
    for (std::int32_t r = 0; r < SCORE_ROWS; ++r) {
        const ScoreEntry& row = score_table[r];
        // Rows are 8 units apart below the two heading lines: row 0 at y 40, row 3 at y 64.
        const std::int32_t y = 40 + 8 * r;
        if (row.is_new == 1) {
            draw_picture(SHEET_SHIP, 32, y - 4);  // centred on the line
        }
        draw_right_aligned(row.score, 192, y);
        draw_right_aligned(row.level, 130, y);
        draw_initials(row, 48, y);
    }
}

void draw_initials_screen() {
    draw_text("ENTER YOUR INITIALS!", 48, 64, FONT_TEXT);
    draw_text("LEFT AND RIGHT CHANGE LETTER!", 12, 128, FONT_TEXT);
    draw_text("BUTTON 1 CHOOSES A LETTER!", 24, 136, FONT_TEXT);
    draw_text("BUTTON 2 DELETES A LETTER!", 24, 144, FONT_TEXT);
    const ScoreEntry& entry = score_table[SCORE_ENTRY_ROW];
    // The cast keeps a byte above 127 from turning into a negative character code where char is
    // signed.
    const auto chosen = [&](std::int32_t i) {
        return static_cast<unsigned char>(entry.initials[i]);
    };
    // Here mode_timer serves as the letter position, counted from 1. At 2 one letter is already
    // fixed, at 3 two are; at 1 there is only the cursor.
    if (game.mode_timer == 2) {
        draw_char(chosen(0), 48, 80, FONT_TEXT);
    } else if (game.mode_timer == 3) {
        draw_char(chosen(0), 48, 80, FONT_TEXT);
        draw_char(chosen(1), 56, 80, FONT_TEXT);
    }
    // The cursor lands just after the fixed letters: position 1 gives x 48, 2 gives 56 and 3 gives
    // 64.
    const std::int32_t cursor_x = 40 + 8 * game.mode_timer;
    draw_char(static_cast<unsigned char>(game.initial_letter), cursor_x, 80, FONT_HEADING);
    draw_picture(SHEET_PLAYER_SHOT, cursor_x, 88);
}

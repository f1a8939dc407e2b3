// SPDX-License-Identifier: MIT
// The screens that draw_overlay puts over the entities, one per mode.
#pragma once

#include <cstdint>

#include "core/sheet_layout.h"

void draw_pause_message();
void draw_title_screen();
void draw_play_hud();
void draw_score_table();
void draw_initials_screen();

// Blits a whole sprite-sheet rectangle with its top-left corner at (x, y).
void draw_picture(const SheetRect& rect, std::int32_t x, std::int32_t y);

// SPDX-License-Identifier: MIT
// The HUD and the texts and pictures of each screen.
#pragma once

void draw_overlay();
// The two texts that the mode step draws itself, before the entities.
void draw_game_over_text();
void draw_splash_prompt();

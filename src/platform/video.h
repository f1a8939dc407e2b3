// SPDX-License-Identifier: MIT
// The screen, the sprite sheet and the canvas. blit_sprite, clear_canvas and
// load_canvas are declared for the game in core/platform.h.
#pragma once

#include <cstdint>

// Where the canvas stands on the screen: the top rows above it are the screen's.
constexpr std::int32_t CANVAS_TOP = 13;

// Opens the 320 x 240 screen, joystick 0 and the two start-up pictures. Returns
// false after printing one line that names the cause when any of them fails.
bool open_video();
// Copies the canvas to the screen at (0, CANVAS_TOP) and shows it.
void present_canvas();
// Writes the whole screen as a BMP file (for the simulator's snapshots).
bool save_screen(const char* path);
// Frees the canvas and the sprite sheet.
void free_pictures();

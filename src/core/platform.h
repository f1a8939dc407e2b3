// SPDX-License-Identifier: MIT
// What the game logic asks of the platform: drawing on the canvas, sounds and music.
// The real versions live in src/platform; the unit tests link a recording fake.
#pragma once

#include <cstdint>

// Copies a rectangle of the sprite sheet onto the canvas; all six values in logical units.
void blit_sprite(std::int32_t src_x, std::int32_t src_y, std::int32_t dst_x, std::int32_t dst_y,
                 std::int32_t w, std::int32_t h);
// Fills the whole canvas with black.
void clear_canvas();
// Replaces the canvas by a picture; sets game.quit when it cannot be loaded.
void load_canvas(const char* path);
// Plays a WAV effect once in a free sound slot; returns the mixer channel or -1.
std::int32_t play_sound(const char* path);
// Replaces the music by a looping module.
void play_music(const char* path);

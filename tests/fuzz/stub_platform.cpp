// SPDX-License-Identifier: MIT
// The platform for the fuzz target: draws nothing, records nothing, but stops
// at once when the game asks for a picture outside the sprite sheet.
#include <cstdlib>

#include "core/platform.h"

namespace {
constexpr std::int32_t SHEET_UNITS_W = 300;  // graphics.bmp is 400 x 160 pixels
constexpr std::int32_t SHEET_UNITS_H = 120;
}  // namespace

void blit_sprite(std::int32_t src_x, std::int32_t src_y, std::int32_t, std::int32_t, std::int32_t w,
                 std::int32_t h) {
    if (src_x < 0 || src_y < 0 || w <= 0 || h <= 0 || src_x + w > SHEET_UNITS_W ||
        src_y + h > SHEET_UNITS_H) {
        std::abort();
    }
}
void clear_canvas() {}
void load_canvas(const char*) {}
std::int32_t play_sound(const char*) {
    return -1;
}
void play_music(const char*) {}

// SPDX-License-Identifier: MIT
// The timed text lines of a level's start and of the bonus: text, row and timing.
#pragma once

#include <cstdint>

// A caption is created with its lifetime in timer and shows only while timer < window.
struct CaptionRecipe {
    const char* text;
    std::int32_t y;       // top line in units
    std::int32_t timer;   // lifetime in frames
    std::int32_t window;  // shown while timer is below this
};

// The first level teaches the controls; the lines are created in this order.
constexpr CaptionRecipe FIRST_LEVEL_CAPTIONS[] = {
    {"PRESS BUTTON 1 TO FIRE GUNS!", 96, 300, 300},
    {"PRESS CTRL TO FIRE GUNS!", 88, 300, 300},
    {"READY", 80, 300, 300},
    {"GO!", 80, 480, 180},
};

// Later levels: "READY" after the bonus lines have gone, then "GO!" as the intro ends.
constexpr CaptionRecipe LATER_LEVEL_CAPTIONS[] = {
    {"READY", 92, 300, 120},
    {"GO!", 92, 480, 180},
};

// The bonus lines; their texts are the bonus buffers, filled in when the level ends.
constexpr std::int32_t BONUS_LINE_Y = 32;
constexpr std::int32_t TIME_LINE_Y = 40;
constexpr std::int32_t TOTAL_LINE_Y = 48;
constexpr std::int32_t BONUS_LINE_TIMER = 180;
constexpr std::int32_t BONUS_LINE_WINDOW = 180;

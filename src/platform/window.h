// SPDX-License-Identifier: MIT
// The desktop window's own keys: the picture's size and fullscreen. They change
// only how the screen is shown, never the game.
#pragma once

#include <cstdint>

// F9 and F10: one factor down (-1) or up (+1); nothing while fullscreen.
void step_window_factor(std::int32_t step);
// Alt+Enter and F11: fullscreen at the desktop's own size, or back to the window.
void toggle_fullscreen();

// SPDX-License-Identifier: MIT
// A game played by the player, with its pause.
#pragma once

void step_play();

// What a pending loss of the window's focus does in a frame whose controls are
// live: press button 2 once, wait for a later frame, or lapse.
enum class FocusPause { PRESS_BUTTON2, WAIT, LAPSE };
FocusPause focus_pause_now();

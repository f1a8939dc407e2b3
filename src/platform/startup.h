// SPDX-License-Identifier: MIT
// Starting and stopping SDL, the screen and the mixer.
#pragma once

#include <cstdint>

// SDL, the screen with its caption, joystick 0, the start-up pictures, the mixer.
// Returns 0, or 1 after an orderly shutdown when the game cannot run.
std::int32_t start_up();
// Frees the pictures, closes the audio and the joystick; always 0.
std::int32_t shut_down();

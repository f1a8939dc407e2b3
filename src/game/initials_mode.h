// SPDX-License-Identifier: MIT
// Typing three initials into the score table after a good game.
#pragma once

void step_initials();

// SPDX-License-Identifier: MIT
// The game's state machine: one step of the current mode per logic frame.
#pragma once

void step_mode();

// SPDX-License-Identifier: MIT
// The one instance of the game's global variables.
#include "core/game_state.h"

GameState game{};

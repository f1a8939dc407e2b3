// SPDX-License-Identifier: MIT
// A hash of the game state built from field values (never raw bytes: a caption's
// text is a pointer, so its characters are hashed instead). The simulator's
// statistics and replays and the tests' replays all use this one.
#pragma once

#include <cstdint>

std::uint64_t hash_game_state();

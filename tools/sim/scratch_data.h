// SPDX-License-Identifier: MIT
// A working directory of the run's own, for replays: its data/ links to the
// assets of the current one, but not to a score table, so the run starts from
// the built-in table whatever lies on disk, and a table it saves never lands
// beside the player's.
#pragma once

#include <string>

// Creates the directory and moves into it; false with a message otherwise.
bool enter_scratch_directory(std::string& error);
// Moves back and removes the directory with everything in it.
void leave_scratch_directory();

// SPDX-License-Identifier: MIT
// Scripted buttons for the simulator: per frame range, the buttons held.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct InputRange {
    std::int64_t first, last;           // frames, counting the first frame as 1, inclusive
    std::vector<std::int32_t> entries;  // button-table entries held
};

// Lines "FIRST-LAST BUTTON ..." (or "FRAME BUTTON ..."), buttons among Up, Down,
// Left, Right, A, Start, Select; '#' starts a comment. Returns false with a message.
bool read_input_script(const std::string& path, std::vector<InputRange>& out, std::string& error);
// The same from lines already open; path names them in the messages.
bool read_input_lines(std::istream& file, const std::string& path, std::vector<InputRange>& out,
                      std::string& error);

// Sets the button table for one frame from the script.
void apply_input(const std::vector<InputRange>& script, std::int64_t frame);

// SPDX-License-Identifier: MIT
// Scripted buttons for the simulator: per frame range, the buttons held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct InputRange {
    std::int64_t first, last;           // frames, counting the first frame as 1, inclusive
    std::vector<std::int32_t> entries;  // button-table entries held
};

// Lines "FIRST-LAST BUTTON ..." (or "FRAME BUTTON ..."), buttons among Up, Down,
// Left, Right, A, Start, Select; '#' starts a comment. Returns false with a message.
bool read_input_script(const std::string& path, std::vector<InputRange>& out, std::string& error);
// The same from lines already read; path names them in the messages, and lines
// left empty keep their numbers.
bool read_input_lines(const std::vector<std::string>& lines, const std::string& path,
                      std::vector<InputRange>& out, std::string& error);

// A script turned once into the frames at which each button is pressed and let
// go, so that a frame costs only the changes at that frame, however long the
// script.
struct InputTimeline {
    struct Change {
        std::int64_t frame;
        std::int32_t entry;
        std::int32_t held;  // +1 pressed by one more range, -1 let go by one
    };
    std::vector<Change> changes;  // by frame
    std::size_t next = 0;
    std::vector<std::int32_t> holders;  // per button-table entry: ranges holding it now
};
InputTimeline index_input(const std::vector<InputRange>& script);

// Sets the button table for one frame from the script; frames in ascending order.
void apply_input(InputTimeline& timeline, std::int64_t frame);

// SPDX-License-Identifier: MIT
// Reading and applying the simulator's input scripts.
#include "input_script.h"

#include <algorithm>
#include <sstream>

#include "core/global_tables.h"
#include "numbers.h"
#include "platform/controls.h"
#include "text_file.h"

namespace {

struct ButtonName {
    const char* name;
    std::int32_t entry;
};
constexpr ButtonName BUTTON_NAMES[] = {
    {"Up", BUTTON_UP}, {"Down", BUTTON_DOWN},   {"Left", BUTTON_LEFT},     {"Right", BUTTON_RIGHT},
    {"A", BUTTON_A},   {"Start", BUTTON_START}, {"Select", BUTTON_SELECT},
};

// A frame number: decimal digits only, the whole word ("70x1" is not 70).
bool parse_frame(const std::string& word, std::int64_t& frame) {
    std::uint64_t value = 0;
    if (!parse_decimal(word, MAX_COUNT, value)) {
        return false;
    }
    frame = static_cast<std::int64_t>(value);
    return true;
}

// "FIRST-LAST" or "FRAME", with FIRST <= LAST.
bool parse_range(const std::string& word, InputRange& r) {
    const auto dash = word.find('-');
    if (!parse_frame(word.substr(0, dash), r.first)) {
        return false;
    }
    if (dash == std::string::npos) {
        r.last = r.first;
        return true;
    }
    return parse_frame(word.substr(dash + 1), r.last) && r.first <= r.last;
}

}  // namespace

bool read_input_script(const std::string& path, std::vector<InputRange>& out, std::string& error) {
    std::vector<std::string> lines;
    return read_script_lines(path, lines, error) && read_input_lines(lines, path, out, error);
}

bool read_input_lines(const std::vector<std::string>& lines, const std::string& path,
                      std::vector<InputRange>& out, std::string& error) {
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string& line = lines[number - 1];
        std::istringstream words(line.substr(0, line.find('#')));
        std::string range;
        if (!(words >> range))
            continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        InputRange r{};
        if (!parse_range(range, r)) {
            error = where + "bad frame range '" + quotable(range) + "'";
            return false;
        }
        std::string name;
        while (words >> name) {
            bool known = false;
            for (const ButtonName& b : BUTTON_NAMES) {
                if (name == b.name) {
                    r.entries.push_back(b.entry);
                    known = true;
                }
            }
            if (!known && name != "none") {
                error = where + "unknown button '" + quotable(name) + "'";
                return false;
            }
        }
        out.push_back(r);
    }
    return true;
}

InputTimeline index_input(const std::vector<InputRange>& script) {
    InputTimeline timeline;
    for (const InputRange& r : script) {
        for (std::int32_t entry : r.entries) {
            timeline.changes.push_back({r.first, entry, 1});
            timeline.changes.push_back({r.last + 1, entry, -1});
        }
    }
    std::stable_sort(timeline.changes.begin(), timeline.changes.end(),
                     [](const InputTimeline::Change& a, const InputTimeline::Change& b) {
                         return a.frame < b.frame;
                     });
    timeline.holders.assign(BUTTON_STATE_SIZE, 0);
    return timeline;
}

void apply_input(InputTimeline& timeline, std::int64_t frame) {
    while (timeline.next < timeline.changes.size() &&
           timeline.changes[timeline.next].frame <= frame) {
        const InputTimeline::Change& c = timeline.changes[timeline.next++];
        timeline.holders[static_cast<std::size_t>(c.entry)] += c.held;
    }
    for (const ButtonName& b : BUTTON_NAMES)
        button_state[b.entry] = timeline.holders[static_cast<std::size_t>(b.entry)] > 0 ? 1 : 0;
}

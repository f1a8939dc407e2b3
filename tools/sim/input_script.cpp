// SPDX-License-Identifier: MIT
// Reading and applying the simulator's input scripts.
#include "input_script.h"

#include <fstream>
#include <sstream>

#include "platform/controls.h"

namespace {

struct ButtonName {
    const char* name;
    std::int32_t entry;
};
constexpr ButtonName BUTTON_NAMES[] = {
    {"Up", BUTTON_UP}, {"Down", BUTTON_DOWN},   {"Left", BUTTON_LEFT},     {"Right", BUTTON_RIGHT},
    {"A", BUTTON_A},   {"Start", BUTTON_START}, {"Select", BUTTON_SELECT},
};

}  // namespace

bool read_input_script(const std::string& path, std::vector<InputRange>& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    return read_input_lines(file, path, out, error);
}

bool read_input_lines(std::istream& file, const std::string& path, std::vector<InputRange>& out,
                      std::string& error) {
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string range;
        if (!(words >> range))
            continue;
        InputRange r{};
        const auto dash = range.find('-');
        try {
            r.first = std::stoll(range.substr(0, dash));
            r.last = dash == std::string::npos ? r.first : std::stoll(range.substr(dash + 1));
        } catch (...) {
            error = path + ":" + std::to_string(number) + ": bad frame range '" + range + "'";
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
                error = path + ":" + std::to_string(number) + ": unknown button '" + name + "'";
                return false;
            }
        }
        out.push_back(r);
    }
    return true;
}

void apply_input(const std::vector<InputRange>& script, std::int64_t frame) {
    for (const ButtonName& b : BUTTON_NAMES)
        button_state[b.entry] = 0;
    for (const InputRange& r : script) {
        if (frame >= r.first && frame <= r.last) {
            for (std::int32_t entry : r.entries)
                button_state[entry] = 1;
        }
    }
}

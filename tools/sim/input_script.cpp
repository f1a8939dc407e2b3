// SPDX-License-Identifier: MIT
// Reading and applying the simulator's input scripts.
#include "input_script.h"

#include <sys/stat.h>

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

namespace {

// A frame number: decimal digits only, the whole word ("70x1" is not 70).
bool parse_frame(const std::string& word, std::int64_t& frame) {
    if (word.empty() || word.size() > 18 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    frame = std::stoll(word);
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
    struct stat st {};
    std::ifstream file(path);
    if (::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode) || !file) {
        error = "cannot read " + path + (S_ISDIR(st.st_mode) ? ": a folder" : "");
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
        const std::string where = path + ":" + std::to_string(number) + ": ";
        InputRange r{};
        if (!parse_range(range, r)) {
            error = where + "bad frame range '" + range + "'";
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
                error = where + "unknown button '" + name + "'";
                return false;
            }
        }
        out.push_back(r);
    }
    if (file.bad()) {
        error = "cannot read " + path;
        return false;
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

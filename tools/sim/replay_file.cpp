// SPDX-License-Identifier: MIT
// Reading replay files: their own lines here, the button lines by the input
// script reader, with the line numbers of the file.
#include "replay_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// A whole non-negative decimal number, or false.
bool whole_number(const std::string& word, long long& value) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos ||
        word.size() > 18) {
        return false;
    }
    value = std::stoll(word);
    return true;
}

bool hex_hash(const std::string& word, std::uint64_t& value) {
    if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string::npos) {
        return false;
    }
    value = std::stoull(word, nullptr, 16);
    return true;
}

// One line of the replay's own: true when it was one (ok tells whether it read).
bool replay_line(const std::string& line, Replay& out, bool& ok) {
    std::istringstream words(line);
    std::string keyword, a, b, rest;
    words >> keyword >> a >> b;
    const bool more = static_cast<bool>(words >> rest);
    long long n = 0;
    if (keyword == "seed") {
        ok = !more && b.empty() && whole_number(a, n);
        out.seed = n;
    } else if (keyword == "frames") {
        ok = !more && b.empty() && whole_number(a, n);
        out.frames = n;
    } else if (keyword == "endless-demo") {
        ok = !more && a.empty();
        out.endless_demo = true;
    } else if (keyword == "mash") {
        ok = !more && b.empty() && whole_number(a, n);
        out.mash = true;
        out.mash_seed = static_cast<std::uint32_t>(n) | 1u;  // as --mash takes it
    } else if (keyword == "hash") {
        ReplayCheckpoint c{};
        ok = !more && whole_number(a, n) && hex_hash(b, c.hash);
        c.frame = n;
        out.checkpoints.push_back(c);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool read_replay(const std::string& path, Replay& out, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    // The replay's own lines are read here and left blank for the input script
    // reader, which then reports its errors with the file's line numbers.
    std::ostringstream buttons;
    std::string line;
    for (int number = 1; std::getline(file, line); ++number) {
        bool ok = true;
        if (replay_line(line.substr(0, line.find('#')), out, ok)) {
            if (!ok) {
                error = path + ":" + std::to_string(number) + ": bad line '" + line + "'";
                return false;
            }
            line.clear();
        }
        buttons << line << '\n';
    }
    std::istringstream button_lines(buttons.str());
    if (!read_input_lines(button_lines, path, out.script, error)) {
        return false;
    }
    if (out.seed < 0 || out.frames < 0) {
        error = path + ": a replay needs its seed and its number of frames";
        return false;
    }
    if (out.checkpoints.empty()) {
        error = path + ": a replay needs at least one hash to check";
        return false;
    }
    std::stable_sort(
        out.checkpoints.begin(), out.checkpoints.end(),
        [](const ReplayCheckpoint& a, const ReplayCheckpoint& b) { return a.frame < b.frame; });
    if (out.checkpoints.front().frame < 1 || out.checkpoints.back().frame > out.frames) {
        error = path + ": every hash must lie within frames 1.." + std::to_string(out.frames);
        return false;
    }
    return true;
}

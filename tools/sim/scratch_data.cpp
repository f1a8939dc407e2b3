// SPDX-License-Identifier: MIT
// The replay's own working directory, with links to the assets.
#include "scratch_data.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "game/score_table.h"

namespace fs = std::filesystem;

namespace {

fs::path old_directory;
fs::path scratch_directory;

// The score file and whatever a save leaves beside it.
bool is_score_file(const fs::path& name) {
    const std::string scores = fs::path(SCORES_PATH).filename().string();
    return name.string().compare(0, scores.size(), scores) == 0;
}

}  // namespace

bool enter_scratch_directory(std::string& error) {
    std::error_code failed;
    const fs::path assets = fs::absolute("data", failed);
    if (failed || !fs::is_directory(assets)) {
        error = "no data/ directory here";
        return false;
    }
    std::string pattern = (fs::temp_directory_path() / "zorvak-replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot create a directory for the replay";
        return false;
    }
    scratch_directory = pattern;
    old_directory = fs::current_path();
    fs::create_directory(scratch_directory / "data", failed);
    for (const fs::directory_entry& entry : fs::directory_iterator(assets, failed)) {
        const fs::path name = entry.path().filename();
        if (!failed && !is_score_file(name)) {
            fs::create_symlink(entry.path(), scratch_directory / "data" / name, failed);
        }
    }
    if (!failed) {
        fs::current_path(scratch_directory, failed);
    }
    if (failed) {
        error = "cannot set up " + scratch_directory.string() + ": " + failed.message();
        leave_scratch_directory();
        return false;
    }
    return true;
}

void leave_scratch_directory() {
    std::error_code ignored;
    if (!old_directory.empty()) {
        fs::current_path(old_directory, ignored);
    }
    if (!scratch_directory.empty()) {
        fs::remove_all(scratch_directory, ignored);  // removes the links, not the assets
    }
    scratch_directory.clear();
}

// SPDX-License-Identifier: MIT
// A folder of the test's own under /tmp, removed with all in it when the test is
// done. The game reads and writes data/ under its working directory, so a test of
// loading and saving enters it, with an empty data/, for its span.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class ScratchFolder {
   public:
    enum class Enter { NO, WITH_DATA };

    explicit ScratchFolder(const char* name, Enter enter = Enter::WITH_DATA) {
        std::string pattern = std::string("/tmp/zorvak-") + name + "-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder under /tmp");
        path_ = pattern;
        if (enter == Enter::WITH_DATA) {
            std::filesystem::create_directory(path_ / "data");
            old_dir_ = std::filesystem::current_path();
            std::filesystem::current_path(path_);
        }
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!old_dir_.empty())
            std::filesystem::current_path(old_dir_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

   private:
    std::filesystem::path path_;
    std::filesystem::path old_dir_;
};

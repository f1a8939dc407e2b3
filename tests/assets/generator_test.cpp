// SPDX-License-Identifier: MIT
// The generator is deterministic: two runs write byte-identical files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
constexpr const char* OUTPUTS[] = {"graphics.bmp", "splash.bmp", "splash2.bmp", "shot.wav",
                                   "helix.wav",    "hit.wav",    "die.wav",     "fanfare.wav",
                                   "splash.wav",   "title.xm",   "zorvak.xm",   "score.xm"};

std::vector<char> read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string fresh_run() {
    char dir[] = "/tmp/zorvak-assetgen-XXXXXX";
    if (mkdtemp(dir) == nullptr)
        return "";
    const std::string command = std::string("\"") + ZORVAK_ASSETGEN + "\" " + dir;
    if (std::system(command.c_str()) != 0)
        return "";
    return dir;
}

void remove_run(const std::string& dir) {
    for (const char* name : OUTPUTS)
        std::remove((dir + "/" + name).c_str());
    rmdir(dir.c_str());
}

TEST(GeneratorTest, TwoRunsWriteTheSameBytes) {
    const std::string first = fresh_run();
    const std::string second = fresh_run();
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    for (const char* name : OUTPUTS) {
        const std::vector<char> a = read_all(first + "/" + name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == read_all(second + "/" + name)) << name << " differs between runs";
    }
    remove_run(first);
    remove_run(second);
}
}  // namespace

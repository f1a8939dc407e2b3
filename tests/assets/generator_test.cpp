// SPDX-License-Identifier: MIT
// The generator is deterministic: two runs write byte-identical files, the assets
// of the list that the build, the tests and the packages share, and nothing else.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace {

std::set<std::string> asset_names() {
    std::ifstream in(ZORVAK_ASSET_NAMES);
    return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

std::vector<char> read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names of what one run of the generator wrote into a fresh folder.
std::set<std::string> run_generator(const ScratchFolder& folder) {
    const std::string command =
        std::string("\"") + ZORVAK_ASSETGEN + "\" \"" + folder.path().string() + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(folder.path()))
        names.insert(f.path().filename().string());
    return names;
}

TEST(GeneratorTest, TwoRunsWriteTheSameBytes) {
    const ScratchFolder first("assetgen", ScratchFolder::Enter::NO);
    const ScratchFolder second("assetgen", ScratchFolder::Enter::NO);
    const std::set<std::string> names = asset_names();
    ASSERT_EQ(names.size(), 12u) << ZORVAK_ASSET_NAMES;
    EXPECT_EQ(run_generator(first), names);
    EXPECT_EQ(run_generator(second), names);
    for (const std::string& name : names) {
        const std::vector<char> a = read_all(first.path() / name);
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == read_all(second.path() / name)) << name << " differs between runs";
    }
}

}  // namespace

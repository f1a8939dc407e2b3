// SPDX-License-Identifier: MIT
// The score table: its file in both directions, the built-in table, the safe
// save, and the order of the rows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "game/builtin_scores.h"
#include "game/score_table.h"
#include "support/fake_platform.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put_le32(Bytes& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<unsigned char>((u >> shift) & 0xff));
}

// A file of the given rows, laid out by hand: initials, score, level, mark.
Bytes file_of(const std::vector<ScoreEntry>& rows) {
    Bytes out;
    for (const ScoreEntry& r : rows) {
        out.insert(out.end(), r.initials, r.initials + 4);
        put_le32(out, r.score);
        put_le32(out, r.level);
        put_le32(out, r.is_new);
    }
    return out;
}

// Fourteen rows unlike the built-in ones, with a mark, a negative row 14 and
// initials that fill all four bytes.
std::vector<ScoreEntry> sample_rows() {
    std::vector<ScoreEntry> rows;
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        rows.push_back({{'A', static_cast<char>('A' + i), 'Z', '\0'}, 90000 - 1000 * i, i, 0});
    rows[2].is_new = 1;
    std::memcpy(rows[5].initials, "WXYZ", 4);       // no NUL
    rows[7].score = 0x01020304;                     // byte order shows
    rows[8].initials[3] = static_cast<char>(0xff);  // bytes after the NUL as stored
    rows[13].score = -5;
    rows[13].level = -1;
    return rows;
}

bool same_row(const ScoreEntry& a, const ScoreEntry& b) {
    return std::memcmp(a.initials, b.initials, 4) == 0 && a.score == b.score &&
           a.level == b.level && a.is_new == b.is_new;
}

class ScoreFile : public ::testing::Test {
   protected:
    void SetUp() override {
        reset_world_for_test();
        score_table = {};
        char pattern[] = "/tmp/scores_test_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir_ = pattern;
        old_dir_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        std::filesystem::create_directory("data");
    }
    void TearDown() override {
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(dir_);
    }
    static void write_file(const Bytes& bytes) {
        std::ofstream out("data/scores.lst", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    static Bytes read_file(const char* path = "data/scores.lst") {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static void expect_builtin_table() {
        for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
            EXPECT_TRUE(same_row(score_table[i], BUILTIN_SCORES[i])) << "row " << i + 1;
        EXPECT_EQ(game.best_score, 250000);
    }
    std::filesystem::path dir_, old_dir_;
};

TEST_F(ScoreFile, ShortOrMissingFilesGiveTheBuiltInTable) {
    struct Case {
        const char* name;
        std::int32_t bytes;  // -1: no file at all
    };
    const Case cases[] = {{"no file", -1}, {"empty", 0}, {"one record", 16}, {"223 bytes", 223}};
    const Bytes full = file_of(sample_rows());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove("data/scores.lst");
        if (c.bytes >= 0)
            write_file(Bytes(full.begin(), full.begin() + c.bytes));
        for (ScoreEntry& row : score_table)
            row = {{'Q', 'Q', 'Q', 'Q'}, 7, 7, 1};  // whatever was there before
        game.best_score = 0;
        load_scores();
        expect_builtin_table();
        EXPECT_EQ(score_table[SCORE_ENTRY_ROW].score, 7) << "the entry row is not touched";
    }
}

TEST_F(ScoreFile, CompleteFilesAreTakenAsStored) {
    const std::vector<ScoreEntry> rows = sample_rows();
    for (std::int32_t extra : {0, 76}) {  // 224 and 300 bytes
        SCOPED_TRACE(224 + extra);
        Bytes bytes = file_of(rows);
        bytes.insert(bytes.end(), static_cast<std::size_t>(extra), 0x55);
        write_file(bytes);
        score_table = {};
        load_scores();
        for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
            EXPECT_TRUE(same_row(score_table[i], rows[i])) << "row " << i + 1;
        EXPECT_EQ(score_table[5].score, 85000) << "initials without a NUL spill into nothing";
        EXPECT_EQ(score_table[SCORE_ENTRY_ROW].score, 0);
        EXPECT_EQ(game.best_score, 90000);
    }
}

TEST_F(ScoreFile, BestScoreIsRowOneEvenWhenAnotherIsHigher) {
    std::vector<ScoreEntry> rows = sample_rows();
    rows[0].score = 10;
    write_file(file_of(rows));
    load_scores();
    EXPECT_EQ(game.best_score, 10);
    EXPECT_EQ(score_table[0].score, 10);
}

TEST_F(ScoreFile, SaveWritesTheFourteenRowsLittleEndian) {
    const std::vector<ScoreEntry> rows = sample_rows();
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        score_table[i] = rows[i];
    score_table[SCORE_ENTRY_ROW] = {"XXX", 1, 1, 1};  // never saved
    write_file(Bytes(300, 0x11));                     // a longer old file
    save_scores();
    const Bytes saved = read_file();
    EXPECT_EQ(saved, file_of(rows));
    ASSERT_EQ(saved.size(), 224u);
    const unsigned char row8_score[] = {0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(std::memcmp(&saved[7 * 16 + 4], row8_score, 4), 0);
    EXPECT_FALSE(std::filesystem::exists(SCORES_TEMP_PATH));
}

TEST_F(ScoreFile, BuiltInTableRoundTripsThroughAFreshFile) {
    load_scores();  // no file
    save_scores();
    EXPECT_EQ(read_file(), file_of({BUILTIN_SCORES.begin(), BUILTIN_SCORES.end()}));
    score_table = {};
    load_scores();
    expect_builtin_table();
}

TEST_F(ScoreFile, SavedFileHasThePermissionsOfAPlainCreate) {
    const mode_t old_mask = ::umask(027);
    load_scores();
    save_scores();
    ::umask(old_mask);
    struct stat st {};
    ASSERT_EQ(::stat("data/scores.lst", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(ScoreFile, StaleTemporaryFromAnInterruptedSaveIsReplaced) {
    {
        std::ofstream stale(SCORES_TEMP_PATH, std::ios::binary);
        stale << "half a table";
    }
    load_scores();
    save_scores();
    EXPECT_EQ(read_file().size(), 224u);
    EXPECT_FALSE(std::filesystem::exists(SCORES_TEMP_PATH));
}

// Failures that also stop root: each leaves the old file exactly as it was.
TEST_F(ScoreFile, FailedSaveLeavesTheOldFileIntact) {
    load_scores();

    // The temporary cannot be made: a directory with something in it is in its place.
    const Bytes old = file_of(sample_rows());
    write_file(old);
    std::filesystem::create_directories(std::string(SCORES_TEMP_PATH) + "/keep");
    save_scores();
    EXPECT_EQ(read_file(), old);
    EXPECT_TRUE(std::filesystem::exists(std::string(SCORES_TEMP_PATH) + "/keep"));
    std::filesystem::remove_all(SCORES_TEMP_PATH);

    // The rename cannot happen: the scores path is a directory with something in it.
    std::filesystem::remove("data/scores.lst");
    std::filesystem::create_directories("data/scores.lst/keep");
    save_scores();
    EXPECT_TRUE(std::filesystem::is_directory("data/scores.lst/keep"));
    EXPECT_FALSE(std::filesystem::exists(SCORES_TEMP_PATH)) << "the temporary is cleaned up";
    std::filesystem::remove_all("data/scores.lst");

    // No data directory at all: nothing is created, nothing goes wrong.
    std::filesystem::remove_all("data");
    save_scores();
    EXPECT_FALSE(std::filesystem::exists("data"));
}

TEST(CompareScores, HigherScoreComesFirstWithoutOverflow) {
    struct Case {
        std::int32_t a, b, sign;
    };
    const Case cases[] = {
        {100, 50, -1},          {50, 100, 1},          {7, 7, 0},
        {INT_MAX, INT_MIN, -1}, {INT_MIN, INT_MAX, 1}, {-5, 0, 1},
    };
    for (const Case& c : cases) {
        const ScoreEntry a = {"AAA", c.a, 1, 0};
        const ScoreEntry b = {"BBB", c.b, 9, 1};  // only the score counts
        const int result = compare_scores(&a, &b);
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
    }
}

class SortScores : public ::testing::Test {
   protected:
    void SetUp() override {
        for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
            score_table[i] = BUILTIN_SCORES[i];
    }
};

TEST_F(SortScores, EqualScoreEntryGoesAfterTheOldRow) {
    score_table[SCORE_ENTRY_ROW] = {"NEW", 240000, 3, 1};
    sort_score_table();
    EXPECT_STREQ(score_table[1].initials, "MOQ");
    EXPECT_STREQ(score_table[2].initials, "NEW");
    EXPECT_EQ(score_table[2].is_new, 1);
    EXPECT_STREQ(score_table[3].initials, "LUZ");
    EXPECT_STREQ(score_table[13].initials, "DOR");
    EXPECT_STREQ(score_table[SCORE_ENTRY_ROW].initials, "VUH") << "the old row 14 drops out";
}

TEST_F(SortScores, EntriesLandByScoreAndTiesKeepTheirOrder) {
    struct Case {
        std::int32_t score;
        std::int32_t row;  // 0-based row the entry ends in
    };
    const Case cases[] = {{999999, 0}, {250001, 0}, {250000, 1},
                          {40001, 13}, {40000, 14}, {-1, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        SetUp();
        score_table[SCORE_ENTRY_ROW] = {"NEW", c.score, 3, 1};
        sort_score_table();
        EXPECT_STREQ(score_table[c.row].initials, "NEW");
        for (std::int32_t i = 1; i < SCORE_TABLE_ROWS; ++i)
            EXPECT_GE(score_table[i - 1].score, score_table[i].score);
    }

    // All equal: nothing moves.
    for (std::int32_t i = 0; i < SCORE_TABLE_ROWS; ++i)
        score_table[i] = {{static_cast<char>('A' + i), 'A', 'A', '\0'}, 500, i, 0};
    sort_score_table();
    for (std::int32_t i = 0; i < SCORE_TABLE_ROWS; ++i)
        EXPECT_EQ(score_table[i].level, i);
}

}  // namespace

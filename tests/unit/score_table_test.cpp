// SPDX-License-Identifier: MIT
// The score table: its file in both directions, the built-in table, the safe
// save, and the order of the rows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // Files in data/ other than the table and its lock file.
    static std::vector<std::string> leftovers() {
        std::vector<std::string> names;
        for (const auto& f : std::filesystem::directory_iterator("data")) {
            const std::string name = f.path().filename().string();
            if (name != "scores.lst" && name != "scores.lst.lock")
                names.push_back(name);
        }
        return names;
    }
    static void expect_builtin_table() {
        for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
            EXPECT_TRUE(same_row(score_table[i], BUILTIN_SCORES[i])) << "row " << i + 1;
        EXPECT_EQ(game.best_score, 250000);
    }
    std::filesystem::path dir_, old_dir_;
};

TEST_F(ScoreFile, ShortMissingOrIrregularFilesGiveTheBuiltInTable) {
    enum Kind { NONE, BYTES, FIFO, FOLDER };
    struct Case {
        const char* name;
        Kind kind;
        std::int32_t bytes;
    };
    const Case cases[] = {{"no file", NONE, 0},
                          {"empty", BYTES, 0},
                          {"one record", BYTES, 16},
                          {"223 bytes", BYTES, 223},
                          {"a FIFO, never opened for a blocking read", FIFO, 0},
                          {"a folder", FOLDER, 0}};
    const Bytes full = file_of(sample_rows());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all("data/scores.lst");
        if (c.kind == BYTES)
            write_file(Bytes(full.begin(), full.begin() + c.bytes));
        if (c.kind == FIFO) {
            ASSERT_EQ(::mkfifo("data/scores.lst", 0644), 0);
        }
        if (c.kind == FOLDER)
            std::filesystem::create_directory("data/scores.lst");
        for (ScoreEntry& row : score_table)
            row = {{'Q', 'Q', 'Q', 'Q'}, 7, 7, 1};  // whatever was there before
        game.best_score = 0;
        load_scores();
        expect_builtin_table();
        EXPECT_EQ(score_table[SCORE_ENTRY_ROW].score, 7) << "the entry row is not touched";
    }
    std::filesystem::remove_all("data/scores.lst");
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
    write_file(Bytes(300, 0x11));  // a longer old file
    load_scores();
    const std::vector<ScoreEntry> rows = sample_rows();
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        score_table[i] = rows[i];
    score_table[SCORE_ENTRY_ROW] = {"XXX", 1, 1, 1};  // never saved
    save_scores();
    const Bytes saved = read_file();
    EXPECT_EQ(saved, file_of(rows));
    ASSERT_EQ(saved.size(), 224u);
    const unsigned char row8_score[] = {0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(std::memcmp(&saved[7 * 16 + 4], row8_score, 4), 0);
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "no temporary stays behind";
}

// A player may keep the table elsewhere through a link: a save renews the file
// it links to and keeps the link; a link to nowhere (a disk not mounted) stays
// as it is, with nothing written in its place.
TEST_F(ScoreFile, SaveWritesThroughAPlayersLinkAndLeavesADanglingOneAlone) {
    std::filesystem::create_directory("elsewhere");
    const std::filesystem::path target = std::filesystem::absolute("elsewhere/table.lst");
    std::filesystem::create_symlink(target, "data/scores.lst");
    {
        std::ofstream out(target, std::ios::binary);
        const Bytes old_table = file_of(sample_rows());
        out.write(reinterpret_cast<const char*>(old_table.data()),
                  static_cast<std::streamsize>(old_table.size()));
    }
    load_scores();
    score_table[SCORE_ENTRY_ROW - 1] = {"NEW", 1, 1, 1};
    save_scores();
    EXPECT_TRUE(std::filesystem::is_symlink("data/scores.lst"));
    const Bytes saved = read_file(target.c_str());
    ASSERT_EQ(saved.size(), 224u);
    EXPECT_EQ(std::memcmp(&saved[13 * 16], "NEW", 3), 0);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});

    std::filesystem::remove_all("elsewhere");  // the disk is gone
    load_scores();
    expect_builtin_table();
    save_scores();
    EXPECT_TRUE(std::filesystem::is_symlink("data/scores.lst"));
    EXPECT_FALSE(std::filesystem::exists("data/scores.lst")) << "the link still leads nowhere";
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

TEST_F(ScoreFile, SavedFileKeepsTheOldFilesModeAndGroup) {
    const mode_t old_mask = ::umask(077);
    write_file(file_of(sample_rows()));
    ASSERT_EQ(::chmod("data/scores.lst", 0664), 0);
    // A group this process may give a file: any for root, else a second group of ours.
    gid_t other = ::getegid();
    if (::geteuid() == 0) {
        other = ::getegid() + 1;
    } else {
        gid_t groups[64];
        const int n = ::getgroups(64, groups);
        for (int i = 0; i < n; ++i)
            if (groups[i] != ::getegid())
                other = groups[i];
    }
    ASSERT_EQ(::chown("data/scores.lst", static_cast<uid_t>(-1), other), 0);
    load_scores();
    save_scores();
    ::umask(old_mask);
    struct stat st {};
    ASSERT_EQ(::stat("data/scores.lst", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0664u);
    EXPECT_EQ(st.st_gid, other);
}

// Failures that also stop root: each leaves the old file exactly as it was.
TEST_F(ScoreFile, FailedSaveLeavesTheOldFileIntact) {
    load_scores();

    const Bytes old = file_of(sample_rows());
    write_file(old);

    // Another game holds the lock and does not let go: this one gives up.
    const int other_game = ::open(SCORES_LOCK_PATH, O_RDONLY | O_CREAT, 0644);
    ASSERT_EQ(::flock(other_game, LOCK_EX), 0);
    save_scores();
    ::close(other_game);
    EXPECT_EQ(read_file(), old);
    EXPECT_EQ(leftovers(), std::vector<std::string>{});

    // The rename cannot happen: the scores path is a directory with something in it.
    std::filesystem::remove("data/scores.lst");
    std::filesystem::create_directories("data/scores.lst/keep");
    save_scores();
    EXPECT_TRUE(std::filesystem::is_directory("data/scores.lst/keep"));
    std::filesystem::remove_all("data/scores.lst");
    EXPECT_EQ(leftovers(), std::vector<std::string>{}) << "the temporary is cleaned up";

    // No data directory at all: nothing is created, nothing goes wrong.
    std::filesystem::remove_all("data");
    save_scores();
    EXPECT_FALSE(std::filesystem::exists("data"));
}

// Another game sharing data/ saved between this run's load and its save: this
// run's new entries go into the table on disk, each once, and the other game's stay.
TEST_F(ScoreFile, SaveMergesThisRunsNewEntriesIntoATableAnotherGameWrote) {
    std::vector<ScoreEntry> base(BUILTIN_SCORES.begin(), BUILTIN_SCORES.end());
    write_file(file_of(base));
    load_scores();
    score_table[SCORE_ENTRY_ROW] = {"OUR", 245000, 5, 1};
    insert_new_entry();

    // Meanwhile the other game made an entry of its own and saved.
    std::vector<ScoreEntry> theirs = base;
    theirs.insert(theirs.begin() + 2, ScoreEntry{"OTH", 235000, 6, 1});
    theirs.pop_back();
    write_file(file_of(theirs));

    save_scores();
    std::vector<ScoreEntry> want = theirs;
    want[2].is_new = 0;  // the newest entry is ours
    want.insert(want.begin() + 1, ScoreEntry{"OUR", 245000, 5, 1});
    want.pop_back();
    EXPECT_EQ(read_file(), file_of(want));
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        EXPECT_TRUE(same_row(score_table[i], want[i])) << "this run now shows row " << i + 1;

    // The other game saves again with a further entry; this run's entry is already
    // on disk and must not come in twice, and nothing else changed here.
    std::vector<ScoreEntry> later = want;
    later[1].is_new = 0;
    later.insert(later.begin() + 13, ScoreEntry{"LAT", 45000, 2, 1});
    later.pop_back();
    write_file(file_of(later));
    save_scores();
    EXPECT_EQ(read_file(), file_of(later));

    // A lone game is as before: its table is written as it stands.
    score_table[0].score = 999;
    save_scores();
    EXPECT_EQ(read_file()[4], static_cast<unsigned char>(999 & 0xff));
}

// Entries that a save could not write (the lock was held) are kept, and the next
// save inserts them in the order they were made.
TEST_F(ScoreFile, EntriesOfAFailedSaveReachTheNextOne) {
    std::vector<ScoreEntry> base(BUILTIN_SCORES.begin(), BUILTIN_SCORES.end());
    write_file(file_of(base));
    load_scores();
    const int other_game = ::open(SCORES_LOCK_PATH, O_RDONLY | O_CREAT, 0644);
    ASSERT_EQ(::flock(other_game, LOCK_EX), 0);
    for (const ScoreEntry& entry :
         {ScoreEntry{"ONE", 60000, 3, 1}, ScoreEntry{"TWO", 60000, 4, 1}}) {
        score_table[SCORE_ENTRY_ROW] = entry;
        insert_new_entry();
    }
    save_scores();  // gives up
    ::close(other_game);
    base[0].initials[0] = 'X';  // the other game's change
    write_file(file_of(base));
    save_scores();
    std::vector<ScoreEntry> want = base;
    want.insert(want.begin() + 11,
                {ScoreEntry{"ONE", 60000, 3, 0}, ScoreEntry{"TWO", 60000, 4, 1}});
    want.resize(SCORE_ROWS);
    EXPECT_EQ(read_file(), file_of(want));
}

// Two games finishing at once, as separate processes: each loads the table, makes
// an entry, and saves twice (at the entry and at exit) at the same moment as the
// other. Whoever comes second, the file is a whole table holding both entries.
TEST_F(ScoreFile, TwoGamesSavingAtOnceKeepBothEntries) {
    constexpr int ROUNDS = 60;
    const std::vector<ScoreEntry> base(BUILTIN_SCORES.begin(), BUILTIN_SCORES.end());
    for (int round = 0; round < ROUNDS; ++round) {
        SCOPED_TRACE(round);
        write_file(file_of(base));
        int ready[2], release[2];
        ASSERT_EQ(::pipe(ready), 0);
        ASSERT_EQ(::pipe(release), 0);
        const char* names[] = {"AAA", "BBB"};
        pid_t games[2];
        for (int g = 0; g < 2; ++g) {
            games[g] = ::fork();
            ASSERT_GE(games[g], 0);
            if (games[g] == 0) {
                ::close(release[1]);
                load_scores();
                score_table[SCORE_ENTRY_ROW] = {
                    {names[g][0], names[g][1], names[g][2], '\0'}, 300000 + round, 9, 1};
                insert_new_entry();
                char byte = 'r';
                if (::write(ready[1], &byte, 1) != 1 || ::read(release[0], &byte, 1) != 0)
                    ::_exit(2);
                save_scores();
                save_scores();
                ::_exit(0);
            }
        }
        char byte;
        for (int g = 0; g < 2; ++g)
            ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(release[1]);  // both go
        for (pid_t pid : games) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        for (int fd : {ready[0], ready[1], release[0]})
            ::close(fd);

        const Bytes saved = read_file();
        ASSERT_EQ(saved.size(), 224u);
        int found[2] = {0, 0};
        int marks = 0;
        std::int32_t previous = INT_MAX;
        for (std::size_t row = 0; row < 14; ++row) {
            const unsigned char* r = &saved[row * 16];
            const std::string initials(reinterpret_cast<const char*>(r), 3);
            EXPECT_EQ(r[3], 0);
            for (char ch : initials)
                EXPECT_TRUE(ch >= 'A' && ch <= 'Z') << initials;
            const std::int32_t score = r[4] | r[5] << 8 | r[6] << 16 | r[7] << 24;
            EXPECT_LE(score, previous) << "rows in order";
            previous = score;
            marks += r[12];
            for (int g = 0; g < 2; ++g)
                found[g] += initials == names[g] && score == 300000 + round;
        }
        EXPECT_EQ(found[0], 1);
        EXPECT_EQ(found[1], 1);
        EXPECT_EQ(marks, 1);
        if (HasFailure())
            return;
    }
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

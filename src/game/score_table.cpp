// SPDX-License-Identifier: MIT
// The score table and its file. The file holds the 14 rows byte for byte in a
// fixed little-endian layout, so old score files keep loading on any machine.
#include "game/score_table.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "game/builtin_scores.h"

std::array<ScoreEntry, SCORE_TABLE_ROWS> score_table{};

namespace {

using FileBytes = std::array<unsigned char, SCORES_FILE_BYTES>;

std::int32_t read_le32(const unsigned char* p) {
    const std::uint32_t v =
        static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
        (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

void write_le32(unsigned char* p, std::int32_t value) {
    const std::uint32_t v = static_cast<std::uint32_t>(value);
    p[0] = static_cast<unsigned char>(v & 0xff);
    p[1] = static_cast<unsigned char>((v >> 8) & 0xff);
    p[2] = static_cast<unsigned char>((v >> 16) & 0xff);
    p[3] = static_cast<unsigned char>((v >> 24) & 0xff);
}

ScoreEntry decode_row(const unsigned char* record) {
    ScoreEntry row{};
    std::memcpy(row.initials, record, sizeof row.initials);  // raw: a NUL is not required
    row.score = read_le32(record + 4);
    row.level = read_le32(record + 8);
    row.is_new = read_le32(record + 12);
    return row;
}

void encode_row(const ScoreEntry& row, unsigned char* record) {
    std::memcpy(record, row.initials, sizeof row.initials);
    write_le32(record + 4, row.score);
    write_le32(record + 8, row.level);
    write_le32(record + 12, row.is_new);
}

// Reads at most the table's 224 bytes; returns how many arrived.
std::size_t read_table_bytes(FileBytes& bytes) {
    std::FILE* file = std::fopen(SCORES_PATH, "rb");
    if (file == nullptr)
        return 0;
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return got;
}

void install_builtin_table() {
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        score_table[static_cast<std::size_t>(i)] = BUILTIN_SCORES[static_cast<std::size_t>(i)];
    game.best_score = BUILTIN_SCORES[0].score;
}

// Writes all bytes to a fresh file at path and forces them to disk; 1 on success.
// The mode is what fopen("wb") would create with: 0666 less the umask.
std::int32_t write_durably(const char* path, const FileBytes& bytes) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return 0;
    std::FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        ::close(fd);
        return 0;
    }
    std::int32_t ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() ? 1 : 0;
    if (ok != 0 && std::fflush(file) != 0)
        ok = 0;
    if (ok != 0 && ::fsync(::fileno(file)) != 0)
        ok = 0;
    if (std::fclose(file) != 0)
        ok = 0;
    return ok;
}

// Makes the rename itself survive a power cut; a failure here changes nothing.
void sync_data_directory() {
    const int fd = ::open("data", O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void load_scores() {
    FileBytes bytes{};
    if (read_table_bytes(bytes) < bytes.size()) {
        install_builtin_table();  // no file, or fewer than 14 whole records
        return;
    }
    // A complete file is taken as stored: no checks of values or order.
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        score_table[static_cast<std::size_t>(i)] =
            decode_row(&bytes[static_cast<std::size_t>(SCORE_RECORD_BYTES * i)]);
    game.best_score = score_table[0].score;
}

void save_scores() {
    FileBytes bytes{};
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        encode_row(score_table[static_cast<std::size_t>(i)],
                   &bytes[static_cast<std::size_t>(SCORE_RECORD_BYTES * i)]);

    // Never truncate the old file in place: a crash mid-write would lose the table.
    std::remove(SCORES_TEMP_PATH);  // a leftover of an interrupted save
    if (write_durably(SCORES_TEMP_PATH, bytes) == 0 ||
        std::rename(SCORES_TEMP_PATH, SCORES_PATH) != 0) {
        std::remove(SCORES_TEMP_PATH);
        return;
    }
    sync_data_directory();
}

int compare_scores(const void* a, const void* b) {
    const std::int32_t score_a = static_cast<const ScoreEntry*>(a)->score;
    const std::int32_t score_b = static_cast<const ScoreEntry*>(b)->score;
    return (score_b > score_a ? 1 : 0) - (score_b < score_a ? 1 : 0);  // higher first
}

void sort_score_table() {
    // Insertion sort: stable, in place, and quick for 15 rows. A row moves up only
    // past rows that score strictly lower, so equal scores keep their order.
    for (std::size_t i = 1; i < score_table.size(); ++i) {
        const ScoreEntry moving = score_table[i];
        std::size_t j = i;
        while (j > 0 && compare_scores(&score_table[j - 1], &moving) > 0) {
            score_table[j] = score_table[j - 1];
            --j;
        }
        score_table[j] = moving;
    }
}

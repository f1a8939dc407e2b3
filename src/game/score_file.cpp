// SPDX-License-Identifier: MIT
// The score table's file "data/scores.lst": the 14 rows byte for byte in a fixed
// little-endian layout, so old score files keep loading on any machine. A save
// never truncates the file in place, and two games that share one data/ folder
// (two launches for one player) take turns and keep each other's entries.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

#include "core/game_state.h"
#include "game/builtin_scores.h"
#include "game/score_table.h"

namespace {

using FileBytes = std::array<unsigned char, SCORES_FILE_BYTES>;
using Rows = std::array<ScoreEntry, SCORE_TABLE_ROWS>;

// What this run takes the file to hold: the table it last read or wrote there,
// or no table (no file, or one too short to be a table).
struct FileState {
    bool complete;
    FileBytes bytes;
};
FileState known_file{};

// Entries of this run that no save has reached yet, oldest first. Every save
// takes them all, so more than one piles up only while saves keep failing; past
// a table's worth the oldest give way.
std::array<ScoreEntry, SCORE_ROWS> unsaved_entries{};
std::int32_t unsaved_count = 0;

constexpr std::int32_t LOCK_POLL_MS = 5;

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

unsigned char* record_at(FileBytes& bytes, std::int32_t row) {
    return &bytes[static_cast<std::size_t>(SCORE_RECORD_BYTES * row)];
}

FileBytes encode_rows(const Rows& rows) {
    FileBytes bytes{};
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        encode_row(rows[static_cast<std::size_t>(i)], record_at(bytes, i));
    return bytes;
}

void decode_rows(FileBytes& bytes, Rows& rows) {
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        rows[static_cast<std::size_t>(i)] = decode_row(record_at(bytes, i));
}

// Reads at most the table's 224 bytes; returns how many arrived. Only a regular
// file is read: a FIFO in its place would block the start for good, so the file
// is opened without waiting and looked at before any read.
std::size_t read_table_bytes(FileBytes& bytes) {
    const int fd = ::open(SCORES_PATH, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    std::size_t got = 0;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return got;
}

FileState read_file_state() {
    FileState state{};
    state.complete = read_table_bytes(state.bytes) == state.bytes.size();
    if (!state.complete)
        state.bytes = {};
    return state;
}

bool same_state(const FileState& a, const FileState& b) {
    return a.complete == b.complete && a.bytes == b.bytes;
}

// The mode and group a new file gets: the old table's, so that a table shared
// through its group stays shared; else what a plain create gives, 0666 less the
// umask.
struct Permissions {
    mode_t mode;
    gid_t group;
    bool keep_group;
};

Permissions permissions_for_new_file() {
    struct stat st {};
    if (::stat(SCORES_PATH, &st) == 0 && S_ISREG(st.st_mode))
        return {static_cast<mode_t>(st.st_mode & 0777), st.st_gid, true};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return {static_cast<mode_t>(0666 & ~mask), 0, false};
}

void apply_permissions(int fd, const Permissions& p) {
    // The group first: changing it may clear mode bits. Only a member of the
    // group may give it away, so elsewhere the file keeps the default group.
    if (p.keep_group && ::fchown(fd, static_cast<uid_t>(-1), p.group) != 0) {
        // not a member: the default group stays
    }
    ::fchmod(fd, p.mode);
}

constexpr int LOCK_GIVE_UP = -1;
constexpr int LOCK_NONE = -2;  // no lock to be had here: save as a lone game would

// Waits up to SCORES_LOCK_WAIT_MS for the advisory lock on the lock file. Returns
// its descriptor (closing it releases the lock), LOCK_GIVE_UP while another game
// keeps it, or LOCK_NONE where there is no lock to take: a lock file this player
// may not open, or a file system without locks.
int take_save_lock() {
    int fd = ::open(SCORES_LOCK_PATH, O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(SCORES_LOCK_PATH, O_RDONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            apply_permissions(fd, permissions_for_new_file());
        else if (errno == EEXIST)
            fd = ::open(SCORES_LOCK_PATH, O_RDONLY | O_CLOEXEC);  // the other game was first
    }
    if (fd < 0)
        return errno == EACCES ? LOCK_NONE : LOCK_GIVE_UP;  // no folder: nothing to save into
    for (std::int32_t waited = 0;; waited += LOCK_POLL_MS) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        if (errno != EWOULDBLOCK && errno != EINTR) {
            ::close(fd);
            return LOCK_NONE;
        }
        if (waited >= SCORES_LOCK_WAIT_MS)
            break;
        const timespec pause = {0, LOCK_POLL_MS * 1000000L};
        ::nanosleep(&pause, nullptr);
    }
    ::close(fd);
    return LOCK_GIVE_UP;
}

bool write_all(int fd, const FileBytes& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file the table lives in: data/scores.lst itself or, where the player made it
// a link (to a table kept on another disk, say), the file it links to, so that a
// save renews that file and the link stays. A link to nowhere (its disk not
// mounted) gives none: the save then leaves it alone.
bool table_file_path(char (&path)[PATH_MAX]) {
    struct stat st {};
    if (::lstat(SCORES_PATH, &st) != 0 || !S_ISLNK(st.st_mode)) {
        static_assert(std::string_view(SCORES_PATH).size() < PATH_MAX);
        std::strcpy(path, SCORES_PATH);
        return true;
    }
    return ::realpath(SCORES_PATH, path) != nullptr;
}

using TemporaryName = char[PATH_MAX + sizeof ".XXXXXX"];

// Writes the bytes to a temporary of this game's own beside the file, with the
// old file's mode, and forces them to disk. On success name holds its path.
bool write_temporary(const FileBytes& bytes, const char* file, TemporaryName& name) {
    std::snprintf(name, sizeof name, "%s.XXXXXX", file);
    const int fd = ::mkstemp(name);
    if (fd < 0)
        return false;
    apply_permissions(fd, permissions_for_new_file());
    const bool written = write_all(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(name);
        return false;
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here changes nothing.
void sync_directory_of(const char* file) {
    char folder[PATH_MAX];
    std::snprintf(folder, sizeof folder, "%s", file);
    char* slash = std::strrchr(folder, '/');
    if (slash == nullptr)
        return;
    *slash = '\0';
    const int fd = ::open(folder[0] != '\0' ? folder : "/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void install_builtin_table() {
    for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
        score_table[static_cast<std::size_t>(i)] = BUILTIN_SCORES[static_cast<std::size_t>(i)];
    game.best_score = BUILTIN_SCORES[0].score;
}

// Replaces the file by the rows; true once the new file is in place.
bool replace_file(const FileBytes& bytes) {
    char file[PATH_MAX];
    if (!table_file_path(file))
        return false;
    TemporaryName temporary;
    if (!write_temporary(bytes, file, temporary))
        return false;
    if (std::rename(temporary, file) != 0) {
        ::unlink(temporary);
        return false;
    }
    sync_directory_of(file);
    return true;
}

}  // namespace

void note_unsaved_entry(const ScoreEntry& entry) {
    if (unsaved_count == static_cast<std::int32_t>(unsaved_entries.size())) {
        for (std::size_t i = 1; i < unsaved_entries.size(); ++i)
            unsaved_entries[i - 1] = unsaved_entries[i];
        unsaved_count -= 1;
    }
    unsaved_entries[static_cast<std::size_t>(unsaved_count)] = entry;
    unsaved_count += 1;
}

void load_scores() {
    known_file = read_file_state();
    unsaved_count = 0;
    if (!known_file.complete) {
        install_builtin_table();  // no file, or fewer than 14 whole records
        return;
    }
    // A complete file is taken as stored: no checks of values or order.
    FileBytes bytes = known_file.bytes;
    decode_rows(bytes, score_table);
    game.best_score = score_table[0].score;
}

void save_scores() {
    const int lock = take_save_lock();
    if (lock == LOCK_GIVE_UP)
        return;  // another game holds the file for too long: the old table stays whole
    Rows rows = score_table;
    FileState on_disk = read_file_state();
    const bool changed_elsewhere = on_disk.complete && !same_state(on_disk, known_file);
    if (changed_elsewhere) {
        // Another game saved since this run last looked: its table stands, and
        // this run's new entries go into it as they went into ours.
        decode_rows(on_disk.bytes, rows);
        for (std::int32_t i = 0; i < unsaved_count; ++i)
            insert_entry_into(rows, unsaved_entries[static_cast<std::size_t>(i)]);
    }
    const FileBytes bytes = encode_rows(rows);
    if (replace_file(bytes)) {
        known_file = {true, bytes};
        unsaved_count = 0;
        if (changed_elsewhere) {
            for (std::int32_t i = 0; i < SCORE_ROWS; ++i)
                score_table[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
            if (rows[0].score > game.best_score)
                game.best_score = rows[0].score;
        }
    }
    if (lock >= 0)
        ::close(lock);
}

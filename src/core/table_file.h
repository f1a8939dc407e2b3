// SPDX-License-Identifier: MIT
// The file system under the score table: which file a save renews, the lock two
// games take turns through, and writing the 224 bytes safely, or in place when
// nothing safer can be had. Failures are told in one line on standard error.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

// The file a save renews and its folder, where its temporaries and its lock live:
// data/scores.lst itself, or the table it links to.
struct TableFile {
    char path[PATH_MAX];
    char folder[PATH_MAX];
};

// Finds the table behind data/scores.lst. A link is followed only to a regular
// file of exactly one table's size: a link to anything else (a device, a
// player's own file, nothing) is left alone, with a message, and gives false.
bool find_table_file(TableFile& table);

// The lock on the table's folder, which every game saving into it takes.
struct TableLock {
    int fd;     // holds the lock while open; -1 without one
    bool busy;  // another game held it for the whole wait
};
// Waits up to wait_ms for the lock. Only another game's hold makes it
// wait: a folder that cannot be opened or locked gives no lock and no wait.
TableLock lock_table_folder(const TableFile& table, std::int32_t wait_ms);
void unlock_table_folder(TableLock& lock);

// Removes temporaries of the table's name (name.XXXXXX) older than
// SCORES_LEFTOVER_AGE_S from its folder: saves killed half-way left them. Only
// while holding the lock, when no other game can be in the middle of a save.
void remove_leftover_temporaries(const TableFile& table);

// Reads at most count bytes of the table, never waiting on a FIFO or a device;
// returns how many arrived (0 for anything but a regular file).
std::size_t read_table_file(const char* path, unsigned char* bytes, std::size_t count);

// Writes the table through a temporary beside it, forced to disk and renamed over
// it; when the folder refuses a temporary (read-only, full, out of descriptors)
// the existing table is overwritten in place. False after telling why.
bool write_table_file(const TableFile& table, const unsigned char* bytes, std::size_t count);

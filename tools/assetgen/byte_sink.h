// SPDX-License-Identifier: MIT
// Little-endian byte output shared by the file writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

void put_u8(Bytes& out, int v);
void put_u16(Bytes& out, int v);
void put_u32(Bytes& out, std::uint32_t v);
// Text padded with zero bytes (or cut) to exactly `size` bytes.
void put_text(Bytes& out, const std::string& text, std::size_t size);
void patch_u16(Bytes& out, std::size_t at, int v);
void patch_u32(Bytes& out, std::size_t at, std::uint32_t v);

// Writes the bytes to a file; false (with a message) when that fails.
bool write_file(const std::string& path, const Bytes& bytes);

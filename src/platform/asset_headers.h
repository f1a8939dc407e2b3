// SPDX-License-Identifier: MIT
// Headers of the asset files, read before SDL and the mixer see the files. A
// damaged header can make SDL allocate gigabytes for a picture or crash inside
// the WAV loader, so such a file is refused as if it could not be read.
#pragma once

#include <cstddef>
#include <cstdint>

// The largest side of a picture the game accepts; its own are at most 320.
constexpr std::int32_t MAX_PICTURE_SIDE = 8192;
// The most of a file's start that the checks look at.
constexpr std::size_t HEADER_PREFIX_BYTES = 4096;

// A Windows BMP whose header is implausible: truncated, a side of 0 or above
// MAX_PICTURE_SIDE, a depth SDL cannot have, or uncompressed pixel rows running
// past the end of the file. prefix holds the file's first count bytes. A file
// that is not a BMP at all is left for SDL to refuse.
bool bmp_header_implausible(const unsigned char* prefix, std::size_t count,
                            std::uint64_t file_size);
// A WAV whose header is implausible: not RIFF/WAVE, no format or data chunk in
// the prefix, channels not 1 or 2, a rate of 0 or above 192 kHz, sample bits not
// 8 or 16, or a data chunk longer than the file.
bool wav_header_implausible(const unsigned char* prefix, std::size_t count,
                            std::uint64_t file_size);

// The same checks on a file; a file that cannot be read is not refused here, so
// that SDL reports it as before.
bool bmp_file_refused(const char* path);
bool wav_file_refused(const char* path);

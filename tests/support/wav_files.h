// SPDX-License-Identifier: MIT
// WAV files made by hand, whole, for the tests of the game's check on sound
// headers and of what the mixer plays.
#pragma once

#include <cstdint>
#include <vector>

struct WavShape {
    std::uint32_t format = 1;  // 1 PCM, 0x11 IMA ADPCM
    std::uint32_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint32_t bits = 16;
    std::uint32_t data_bytes = 1000;           // bytes of sound in the file
    std::int64_t claimed_data_bytes = -1;      // the data chunk's size field, when it lies
    std::uint32_t list_bytes_before_data = 0;  // a LIST chunk after the format, before the data
    bool data_chunk = true;
    char kind[5] = "WAVE";
};

namespace wav_files_detail {
inline void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}
// One byte at a time: GCC 12 for 32-bit ARM takes a range insert into an empty
// vector for an overflow.
inline void tag(std::vector<unsigned char>& out, const char* four) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(four[i]));
}
}  // namespace wav_files_detail

// IMA ADPCM blocks of 256 bytes per channel: each starts with its first sample
// and step index (zero), then 4-bit codes.
constexpr std::uint32_t IMA_BLOCK_BYTES = 256;
constexpr std::uint32_t IMA_SAMPLES_PER_BLOCK = 505;

inline std::vector<unsigned char> wav_file(const WavShape& s) {
    using namespace wav_files_detail;
    const bool ima = s.format == 0x11;
    std::vector<unsigned char> b;
    tag(b, "RIFF");
    put(b, 0, 4);  // patched below
    tag(b, s.kind);
    tag(b, "fmt ");
    put(b, ima ? 20 : 16, 4);
    put(b, s.format, 2);
    put(b, s.channels, 2);
    put(b, s.rate, 4);
    const std::uint32_t align = ima ? IMA_BLOCK_BYTES * s.channels : s.channels * s.bits / 8;
    put(b, ima ? s.rate * align / IMA_SAMPLES_PER_BLOCK : s.rate * align, 4);
    put(b, align, 2);
    put(b, s.bits, 2);
    if (ima) {
        put(b, 2, 2);  // extra format bytes: the samples per block
        put(b, IMA_SAMPLES_PER_BLOCK, 2);
    }
    if (s.list_bytes_before_data > 0) {
        tag(b, "LIST");
        put(b, s.list_bytes_before_data, 4);
        b.insert(b.end(), s.list_bytes_before_data + (s.list_bytes_before_data & 1), 'i');
    }
    if (s.data_chunk) {
        tag(b, "data");
        put(b,
            s.claimed_data_bytes >= 0 ? static_cast<std::uint32_t>(s.claimed_data_bytes)
                                      : s.data_bytes,
            4);
        b.insert(b.end(), s.data_bytes, 0);
    }
    const std::uint32_t riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[4 + static_cast<std::size_t>(i)] = static_cast<unsigned char>((riff >> (8 * i)) & 0xff);
    return b;
}

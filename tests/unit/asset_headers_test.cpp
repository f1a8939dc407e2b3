// SPDX-License-Identifier: MIT
// The header checks that keep damaged pictures and sounds away from SDL, on
// small hand-made headers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/asset_headers.h"

namespace {

using Bytes = std::vector<unsigned char>;

void put(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xff));
}

// The 54-byte start of an uncompressed BMP: file header and 40-byte info header.
Bytes bmp_header(std::int32_t width, std::int32_t height, std::uint32_t bits,
                 std::uint32_t compression = 0) {
    Bytes b = {'B', 'M'};
    put(b, 0, 4);   // file size, unused by readers
    put(b, 0, 4);   // reserved
    put(b, 54, 4);  // pixels start here
    put(b, 40, 4);
    put(b, static_cast<std::uint32_t>(width), 4);
    put(b, static_cast<std::uint32_t>(height), 4);
    put(b, 1, 2);
    put(b, bits, 2);
    put(b, compression, 4);
    b.insert(b.end(), 20, 0);  // image size, resolution, palette: unused
    return b;
}

struct BmpCase {
    const char* name;
    Bytes header;
    std::uint64_t file_size;
    bool refused;
};

TEST(AssetHeaders, BmpSizesAgainstTheFile) {
    const std::uint64_t screen_24 = 54 + 960 * 240;  // 320 pixels of 3 bytes a row
    const Bytes core = {'B', 'M', 0, 0, 0,  0, 0,   0, 0, 0, 26, 0, 0, 0,  // file header
                        12,  0,   0, 0, 64, 1, 240, 0, 1, 0, 24, 0};       // 320 x 240, 24 bits
    const BmpCase cases[] = {
        {"the screen's size, whole", bmp_header(320, 240, 24), screen_24, false},
        {"top-down rows", bmp_header(320, -240, 24), screen_24, false},
        {"one byte short of the last row", bmp_header(320, 240, 24), screen_24 - 1, true},
        {"rows padded to 4 bytes", bmp_header(3, 2, 24), 54 + 12 * 2, false},
        {"padding missing", bmp_header(3, 2, 24), 54 + 12 * 2 - 1, true},
        {"16000 x 16000 in a small file", bmp_header(16000, 16000, 24), screen_24, true},
        {"8192 wide, whole", bmp_header(8192, 1, 32), 54 + 8192 * 4, false},
        {"8193 wide, whole", bmp_header(8193, 1, 32), 54 + 8193 * 4, true},
        {"8193 high top-down", bmp_header(1, -8193, 8), 54 + 4 * 8193, true},
        {"no width", bmp_header(0, 240, 24), screen_24, true},
        {"negative width", bmp_header(-320, 240, 24), screen_24, true},
        {"no height", bmp_header(320, 0, 24), screen_24, true},
        {"a depth of 0", bmp_header(320, 240, 0), screen_24, true},
        {"run-length rows: sides only", bmp_header(320, 240, 8, 1), 2000, false},
        {"run-length, too wide", bmp_header(9000, 240, 8, 1), 2000, true},
        {"the oldest header kind", core, 26 + 960 * 240, false},
        {"the oldest header kind, short", core, 26 + 960 * 239, true},
        {"header cut short", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}, 16, true},
        {"not a BMP: left to SDL", Bytes{'G', 'I', 'F', '8'}, 4, false},
    };
    for (const BmpCase& c : cases) {
        EXPECT_EQ(bmp_header_implausible(c.header.data(), c.header.size(), c.file_size), c.refused)
            << c.name;
    }
}

// A RIFF/WAVE start: a format chunk, maybe a chunk to skip, and the data chunk's
// header claiming data_bytes.
Bytes wav_header(std::uint32_t channels, std::uint32_t rate, std::uint32_t bits,
                 std::uint32_t data_bytes, bool extra_chunk = false) {
    Bytes b = {'R', 'I', 'F', 'F'};
    put(b, 0, 4);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(b, 16, 4);
    put(b, 1, 2);  // PCM
    put(b, channels, 2);
    put(b, rate, 4);
    put(b, rate * channels * bits / 8, 4);
    put(b, channels * bits / 8, 2);
    put(b, bits, 2);
    if (extra_chunk) {
        b.insert(b.end(), {'L', 'I', 'S', 'T'});
        put(b, 3, 4);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // odd size, padded
    }
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put(b, data_bytes, 4);
    return b;
}

struct WavCase {
    const char* name;
    Bytes header;
    std::uint64_t data_in_file;  // bytes after the header
    bool refused;
};

TEST(AssetHeaders, WavFormatAndLength) {
    const WavCase cases[] = {
        {"our own format", wav_header(1, 22050, 16, 1000), 1000, false},
        {"stereo 8 bits at 192 kHz", wav_header(2, 192000, 8, 10), 10, false},
        {"a chunk before the data", wav_header(1, 22050, 16, 10, true), 10, false},
        {"no channels", wav_header(0, 22050, 16, 1000), 1000, true},
        {"three channels", wav_header(3, 22050, 16, 1000), 1000, true},
        {"a rate of 0", wav_header(1, 0, 16, 1000), 1000, true},
        {"above 192 kHz", wav_header(1, 192001, 16, 1000), 1000, true},
        {"12 bits", wav_header(1, 22050, 12, 1000), 1000, true},
        {"data past the end", wav_header(1, 22050, 16, 1001), 1000, true},
        {"data of 4 GB", wav_header(1, 22050, 16, 0xFFFFFFFFu), 1000, true},
    };
    for (const WavCase& c : cases) {
        EXPECT_EQ(wav_header_implausible(c.header.data(), c.header.size(),
                                         c.header.size() + c.data_in_file),
                  c.refused)
            << c.name;
    }

    Bytes no_data = wav_header(1, 22050, 16, 0);
    no_data.resize(no_data.size() - 8);
    EXPECT_TRUE(wav_header_implausible(no_data.data(), no_data.size(), no_data.size()));
    Bytes not_wave = wav_header(1, 22050, 16, 0);
    not_wave[8] = 'X';
    EXPECT_TRUE(wav_header_implausible(not_wave.data(), not_wave.size(), not_wave.size()));
}

}  // namespace

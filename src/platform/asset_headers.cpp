// SPDX-License-Identifier: MIT
// Plausibility checks on BMP and WAV headers, over the bytes of a file's start.
#include "platform/asset_headers.h"

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t le16(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t le32(const unsigned char* p) {
    return le16(p) | (le16(p + 2) << 16);
}

std::int64_t signed32(std::uint32_t v) {
    return static_cast<std::int32_t>(v);
}

constexpr std::size_t BMP_FILE_HEADER = 14;
constexpr std::size_t BMP_CORE_HEADER = 12;  // the oldest info header: 16-bit sides
constexpr std::size_t BMP_INFO_HEADER = 40;
constexpr std::uint32_t BI_RGB = 0;
constexpr std::uint32_t BI_BITFIELDS = 3;
constexpr std::uint32_t BI_ALPHABITFIELDS = 6;

bool plausible_depth(std::uint32_t bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool side_out_of_range(std::int64_t side) {
    return side == 0 || side < -MAX_PICTURE_SIDE || side > MAX_PICTURE_SIDE;
}

// Reads the start of a regular file; false when it cannot be read.
bool read_prefix(const char* path, std::array<unsigned char, HEADER_PREFIX_BYTES>& prefix,
                 std::size_t& count, std::uint64_t& file_size) {
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr) {
        return false;
    }
    struct stat st {};
    const bool regular = ::fstat(::fileno(file), &st) == 0 && S_ISREG(st.st_mode);
    if (regular) {
        count = std::fread(prefix.data(), 1, prefix.size(), file);
        file_size = static_cast<std::uint64_t>(st.st_size);
    }
    std::fclose(file);
    return regular;
}

}  // namespace

bool bmp_header_implausible(const unsigned char* prefix, std::size_t count,
                            std::uint64_t file_size) {
    if (count < 2 || prefix[0] != 'B' || prefix[1] != 'M') {
        return false;  // not a BMP: SDL says so itself, without allocating
    }
    if (count < BMP_FILE_HEADER + 4) {
        return true;
    }
    const std::uint32_t pixels_at = le32(prefix + 10);
    const std::uint32_t info_size = le32(prefix + 14);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = BI_RGB;
    if (info_size == BMP_CORE_HEADER) {
        if (count < BMP_FILE_HEADER + BMP_CORE_HEADER) {
            return true;
        }
        width = le16(prefix + 18);
        height = le16(prefix + 20);
        bits = le16(prefix + 24);
    } else {
        if (info_size < BMP_INFO_HEADER || count < BMP_FILE_HEADER + BMP_INFO_HEADER) {
            return true;
        }
        width = signed32(le32(prefix + 18));
        height = signed32(le32(prefix + 22));
        bits = le16(prefix + 28);
        compression = le32(prefix + 30);
    }
    if (width < 0 || side_out_of_range(width) || side_out_of_range(height) ||
        !plausible_depth(bits)) {
        return true;
    }
    if (compression != BI_RGB && compression != BI_BITFIELDS && compression != BI_ALPHABITFIELDS) {
        return false;  // compressed rows have no fixed length; the sides are checked
    }
    const std::uint64_t row_bytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(std::llabs(height));
    return pixels_at + row_bytes * rows > file_size;
}

bool wav_header_implausible(const unsigned char* prefix, std::size_t count,
                            std::uint64_t file_size) {
    if (count < 12 || std::memcmp(prefix, "RIFF", 4) != 0 ||
        std::memcmp(prefix + 8, "WAVE", 4) != 0) {
        return true;
    }
    bool format_seen = false;
    std::size_t at = 12;
    while (at + 8 <= count) {
        const unsigned char* chunk = prefix + at;
        const std::uint64_t size = le32(chunk + 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || at + 8 + 16 > count) {
                return true;
            }
            const std::uint32_t channels = le16(chunk + 10);
            const std::uint32_t rate = le32(chunk + 12);
            const std::uint32_t bits = le16(chunk + 22);
            if ((channels != 1 && channels != 2) || rate == 0 || rate > 192000 ||
                (bits != 8 && bits != 16)) {
                return true;
            }
            format_seen = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            return !format_seen || at + 8 + size > file_size;
        }
        at += 8 + static_cast<std::size_t>(size + (size & 1));  // chunks are padded to even
    }
    return true;  // no data chunk where one could be found
}

bool bmp_file_refused(const char* path) {
    std::array<unsigned char, HEADER_PREFIX_BYTES> prefix{};
    std::size_t count = 0;
    std::uint64_t size = 0;
    return read_prefix(path, prefix, count, size) &&
           bmp_header_implausible(prefix.data(), count, size);
}

bool wav_file_refused(const char* path) {
    std::array<unsigned char, HEADER_PREFIX_BYTES> prefix{};
    std::size_t count = 0;
    std::uint64_t size = 0;
    return read_prefix(path, prefix, count, size) &&
           wav_header_implausible(prefix.data(), count, size);
}

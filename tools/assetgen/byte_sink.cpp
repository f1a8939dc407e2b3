// SPDX-License-Identifier: MIT
#include "byte_sink.h"

#include <cstdio>

void put_u8(Bytes& out, int v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xff));
}

void put_u16(Bytes& out, int v) {
    put_u8(out, v);
    put_u8(out, v >> 8);
}

void put_u32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        put_u8(out, static_cast<int>(v >> (8 * i)));
}

void put_text(Bytes& out, const std::string& text, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i)
        put_u8(out, i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
}

void patch_u16(Bytes& out, std::size_t at, int v) {
    out[at] = static_cast<std::uint8_t>(v & 0xff);
    out[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

void patch_u32(Bytes& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>((v >> (8 * i)) & 0xff);
}

bool write_file(const std::string& path, const Bytes& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

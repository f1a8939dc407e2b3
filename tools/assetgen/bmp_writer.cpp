// SPDX-License-Identifier: MIT
#include "bmp_writer.h"

#include "byte_sink.h"

bool write_bmp(const std::string& path, const Image& image) {
    const int row_bytes = (image.width * 3 + 3) & ~3;  // rows are padded to four bytes
    const std::uint32_t data_size = static_cast<std::uint32_t>(row_bytes * image.height);
    Bytes out;
    put_u8(out, 'B');
    put_u8(out, 'M');
    put_u32(out, 54 + data_size);
    put_u32(out, 0);
    put_u32(out, 54);  // pixel data offset
    put_u32(out, 40);  // info header size
    put_u32(out, static_cast<std::uint32_t>(image.width));
    put_u32(out, static_cast<std::uint32_t>(image.height));
    put_u16(out, 1);   // planes
    put_u16(out, 24);  // bits a pixel
    put_u32(out, 0);   // no compression
    put_u32(out, data_size);
    put_u32(out, 2835);  // 72 dpi
    put_u32(out, 2835);
    put_u32(out, 0);
    put_u32(out, 0);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = pixel_at(image, x, y);
            put_u8(out, c.b);
            put_u8(out, c.g);
            put_u8(out, c.r);
        }
        for (int pad = image.width * 3; pad < row_bytes; ++pad)
            put_u8(out, 0);
    }
    return write_file(path, out);
}

// SPDX-License-Identifier: MIT
#include "wav_writer.h"

#include "byte_sink.h"

// Assembles a whole WAV file in memory, header first and then the samples, and returns the result
// of write_file. The data size is worked out first because two header fields depend on it.
bool write_wav(const std::string& path, const std::vector<std::int16_t>& samples) {
    const std::uint32_t data_size = static_cast<std::uint32_t>(samples.size() * 2);
    Bytes out;
    put_text(out, "RIFF", 4);
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's heading.
    put_u32(out, 36 + data_size);
    put_text(out, "WAVE", 4);
    put_text(out, "fmt ", 4);
    put_u32(out, 16);
    put_u16(out, 1);  // PCM
    put_u16(out, 1);  // mono
    put_u32(out, WAV_RATE);
    put_u32(out, WAV_RATE * 2);  // bytes a second
    put_u16(out, 2);             // bytes a frame
    put_u16(out, 16);
    put_text(out, "data", 4);
    put_u32(out, data_size);
    for (std::int16_t s : samples)
        put_u16(out, s);
    return write_file(path, out);
}

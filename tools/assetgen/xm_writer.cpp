// SPDX-License-Identifier: MIT
#include "xm_writer.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr int HEADER_SIZE = 276;  // counted from the header-size field itself
constexpr int PATTERN_HEADER_SIZE = 9;
constexpr int INSTRUMENT_HEADER_SIZE = 263;
constexpr int SAMPLE_HEADER_SIZE = 40;
constexpr int ENVELOPE_POINTS = 12;

void fail(const char* what) {
    std::fprintf(stderr, "assetgen: bad module: %s\n", what);
    std::exit(1);
}

void check(const XmModule& m) {
    if (m.channels < 1 || m.channels > 32)
        fail("channel count");
    if (m.speed < 1 || m.speed > 31)
        fail("speed");
    if (m.bpm < 32 || m.bpm > 255)
        fail("tempo");
    if (m.order.empty() || m.order.size() > 256)
        fail("song length");
    if (m.restart < 0 || m.restart >= static_cast<int>(m.order.size()))
        fail("restart position");
    if (m.instruments.empty() || m.instruments.size() > 128)
        fail("instrument count");
    for (int p : m.order)
        if (p < 0 || p >= static_cast<int>(m.patterns.size()))
            fail("order names a missing pattern");
    for (const XmPattern& pattern : m.patterns)
        if (pattern.rows < 1 || pattern.rows > 256 ||
            pattern.cells.size() != static_cast<std::size_t>(pattern.rows * m.channels))
            fail("pattern size");
    for (const XmInstrument& ins : m.instruments) {
        if (ins.volume_envelope.size() > ENVELOPE_POINTS)
            fail("envelope points");
        if (!ins.volume_envelope.empty() && ins.volume_envelope[0].tick != 0)
            fail("envelope must start at tick 0");
        const XmSample& s = ins.sample;
        if (s.frames.empty() || s.loop_start < 0 || s.loop_length < 0 ||
            s.loop_start + s.loop_length > static_cast<int>(s.frames.size()))
            fail("sample loop");
    }
}

void put_cell(Bytes& out, const XmCell& c) {
    int flags = 0x80;
    if (c.note)
        flags |= 1;
    if (c.instrument)
        flags |= 2;
    if (c.volume)
        flags |= 4;
    if (c.effect)
        flags |= 8;
    if (c.param)
        flags |= 16;
    put_u8(out, flags);
    if (c.note)
        put_u8(out, c.note);
    if (c.instrument)
        put_u8(out, c.instrument);
    if (c.volume)
        put_u8(out, c.volume);
    if (c.effect)
        put_u8(out, c.effect);
    if (c.param)
        put_u8(out, c.param);
}

void put_pattern(Bytes& out, const XmPattern& pattern) {
    Bytes packed;
    for (const XmCell& cell : pattern.cells)
        put_cell(packed, cell);
    if (packed.size() > 0xffff)
        fail("pattern data too large");
    put_u32(out, PATTERN_HEADER_SIZE);
    put_u8(out, 0);  // packing type
    put_u16(out, pattern.rows);
    put_u16(out, static_cast<int>(packed.size()));
    out.insert(out.end(), packed.begin(), packed.end());
}

void put_instrument(Bytes& out, const XmInstrument& ins) {
    const std::size_t start = out.size();
    put_u32(out, INSTRUMENT_HEADER_SIZE);
    put_text(out, ins.name, 22);
    put_u8(out, 0);   // type
    put_u16(out, 1);  // one sample
    put_u32(out, SAMPLE_HEADER_SIZE);
    for (int note = 0; note < 96; ++note)
        put_u8(out, 0);  // every note plays sample 0
    for (int i = 0; i < ENVELOPE_POINTS; ++i) {
        const bool used = i < static_cast<int>(ins.volume_envelope.size());
        put_u16(out, used ? ins.volume_envelope[i].tick : 0);
        put_u16(out, used ? ins.volume_envelope[i].value : 0);
    }
    for (int i = 0; i < ENVELOPE_POINTS; ++i) {  // panning envelope: unused
        put_u16(out, 0);
        put_u16(out, 32);
    }
    const int points = static_cast<int>(ins.volume_envelope.size());
    put_u8(out, points);
    put_u8(out, 0);  // panning points
    put_u8(out, ins.sustain_point < 0 ? 0 : ins.sustain_point);
    put_u8(out, 0);  // loop start
    put_u8(out, 0);  // loop end
    put_u8(out, 0);  // panning sustain, loop start, loop end
    put_u8(out, 0);
    put_u8(out, 0);
    put_u8(out, (points > 0 ? 1 : 0) | (points > 0 && ins.sustain_point >= 0 ? 2 : 0));
    put_u8(out, 0);  // panning type
    put_u8(out, 0);  // vibrato: sine
    put_u8(out, ins.vibrato_sweep);
    put_u8(out, ins.vibrato_depth);
    put_u8(out, ins.vibrato_rate);
    put_u16(out, ins.fadeout);
    while (out.size() - start < static_cast<std::size_t>(INSTRUMENT_HEADER_SIZE))
        put_u8(out, 0);  // reserved

    // 16-bit samples: length and loop are counted in bytes.
    const XmSample& s = ins.sample;
    put_u32(out, static_cast<std::uint32_t>(s.frames.size() * 2));
    put_u32(out, static_cast<std::uint32_t>(s.loop_start * 2));
    put_u32(out, static_cast<std::uint32_t>(s.loop_length * 2));
    put_u8(out, s.volume);
    put_u8(out, s.finetune);
    put_u8(out, (s.loop_length > 0 ? 1 : 0) | 0x10);  // forward loop, 16-bit
    put_u8(out, s.panning);
    put_u8(out, s.relative_note);
    put_u8(out, 0);
    put_text(out, s.name, 22);
    std::int16_t previous = 0;
    for (std::int16_t frame : s.frames) {  // stored as deltas
        put_u16(out, static_cast<std::uint16_t>(frame - previous));
        previous = frame;
    }
}
}  // namespace

Bytes encode_xm(const XmModule& m) {
    check(m);
    Bytes out;
    put_text(out, "Extended Module: ", 17);
    put_text(out, m.name, 20);
    put_u8(out, 0x1a);
    put_text(out, "zorvak-assetgen", 20);
    put_u16(out, 0x0104);
    put_u32(out, HEADER_SIZE);
    put_u16(out, static_cast<int>(m.order.size()));
    put_u16(out, m.restart);
    put_u16(out, m.channels);
    put_u16(out, static_cast<int>(m.patterns.size()));
    put_u16(out, static_cast<int>(m.instruments.size()));
    put_u16(out, 1);  // linear frequency table
    put_u16(out, m.speed);
    put_u16(out, m.bpm);
    for (int i = 0; i < 256; ++i)
        put_u8(out, i < static_cast<int>(m.order.size()) ? m.order[i] : 0);
    for (const XmPattern& pattern : m.patterns)
        put_pattern(out, pattern);
    for (const XmInstrument& ins : m.instruments)
        put_instrument(out, ins);
    return out;
}

bool write_xm(const std::string& path, const XmModule& module) {
    return write_file(path, encode_xm(module));
}

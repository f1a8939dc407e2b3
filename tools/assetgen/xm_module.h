// SPDX-License-Identifier: MIT
// A music module in the form the XM format stores it: instruments with one sampled
// waveform each, patterns of rows of note cells, and the order the patterns play in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int XM_NOTE_OFF = 97;     // releases the note: its envelope leaves the sustain
constexpr int XM_NOTE_C4 = 49;      // plays a sample at its own rate (before relative note)
constexpr int XM_BASE_RATE = 8363;  // the rate of C-4 with relative note 0

struct XmSample {
    std::string name;
    std::vector<std::int16_t> frames;
    int loop_start = 0;   // frames
    int loop_length = 0;  // frames; 0 plays once
    int volume = 64;      // 0..64
    int finetune = 0;     // -128..127
    int panning = 128;    // 0..255
    int relative_note = 0;
};

struct XmEnvelopePoint {
    int tick;
    int value;  // 0..64
};

struct XmInstrument {
    std::string name;
    XmSample sample;
    std::vector<XmEnvelopePoint> volume_envelope;  // empty: none
    int sustain_point = -1;                        // index into the envelope, -1 none
    int fadeout = 0;                               // volume lost a tick after release, of 65536
    int vibrato_sweep = 0, vibrato_depth = 0, vibrato_rate = 0;  // sine auto-vibrato
};

struct XmCell {
    int note = 0;        // 1..96, XM_NOTE_OFF, 0 none
    int instrument = 0;  // 1-based, 0 none
    int volume = 0;      // volume column byte: 0x10 + 0..64 sets the volume, 0 none
    int effect = 0;
    int param = 0;
};

struct XmPattern {
    int rows = 64;
    std::vector<XmCell> cells;  // rows x channels, row by row
};

struct XmModule {
    std::string name;
    int channels = 6;
    int speed = 6;  // ticks a row
    int bpm = 125;
    int restart = 0;         // order position the song loops back to
    std::vector<int> order;  // pattern indices
    std::vector<XmPattern> patterns;
    std::vector<XmInstrument> instruments;
};

// SPDX-License-Identifier: MIT
// Tunes written as text: melodies as note tables, chords one a bar, and one-bar
// rhythm templates that the arranger lays over the chords.
//
// Melody: "E5:2 G5:2 C6:4 r:8 | ..." -- a note (letter, optional # or b, octave)
// and its length in rows, "r" a rest; a '|' marks a bar line and must fall on a
// bar. A note rings until the next one starts; before a rest it is released.
//
// Chords: "C Am F G" one a bar, or "G:8 C:8" for shorter ones.
//
// Templates, one row a character (one bar, repeated, or the whole section; blanks
// are ignored): for tuned parts '1' root, '3' third, '5' fifth, '8' octave, '-'
// release, '.' nothing; for drums 'k' kick, 's' snare, 'h' hat, 'H' loud hat,
// 'o' open hat, '.' nothing.
#pragma once

#include <vector>

#include "music_instruments.h"
#include "xm_module.h"

constexpr int ROWS_PER_BAR = 16;

struct Section {
    const char* name;
    int bars;
    const char* chords;
    const char* lead;  // each part may be nullptr: the channel rests
    const char* harmony;
    const char* pad;
    const char* arp;
    const char* bass;
    const char* beat;  // kick and snare
    const char* hats;
    const char* accents;  // a third drum channel
};

struct TunedPart {
    Voice voice;
    int volume;  // 0..64
    int octave;  // for templates: the octave of the chord's root
};

struct Arrangement {
    const char* name;
    int speed;
    int bpm;
    TunedPart lead, harmony, pad, arp, bass;
    std::vector<Section> sections;
    std::vector<int> order;  // section indices, played in turn
    int restart;             // order position the tune loops back to
};

XmModule arrange(const Arrangement& arrangement);

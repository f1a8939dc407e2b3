// SPDX-License-Identifier: MIT
#include "note_tables.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {
// Expands each Section into one pattern with eight channels. The chord text is first spread to one
// chord a row, and the pad, arpeggio and bass templates then look up their notes by row; melodies
// and drums do not use the chords. Parts write through a Writer bound to one channel, and these
// enum values are the cell offsets within a row, so CHANNEL_COUNT must stay last. Text that breaks
// the notation ends the program through fail().
enum Channel { LEAD, HARMONY, PAD, ARP, BASS, BEAT, HATS, ACCENTS, CHANNEL_COUNT };

[[noreturn]] void fail(const Section& section, const std::string& what) {
    std::fprintf(stderr, "assetgen: section %s: %s\n", section.name, what.c_str());
    std::exit(1);
}

// A '|' becomes a token of its own even when it touches a note. Melodies use it as a check; in a
// chord line it is rejected as having no note letter.
std::vector<std::string> split(const char* text) {
    std::vector<std::string> tokens;
    std::string current;
    for (const char* p = text; *p; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == '|') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
            if (*p == '|')
                tokens.push_back("|");
        } else {
            current += *p;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

// "C", "F#", "Bb" -> semitone 0..11, and how many characters it took.
int pitch_class(const Section& section, const std::string& name, std::size_t& used) {
    static const int LETTERS[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G')
        fail(section, "no note letter in '" + name + "'");
    int semitone = LETTERS[name[0] - 'A'];
    used = 1;
    if (name.size() > 1 && name[1] == '#')
        ++semitone, ++used;
    else if (name.size() > 1 && name[1] == 'b')
        --semitone, ++used;
    // Adding 12 before the remainder wraps both ways: Cb is -1 and becomes 11, B# is 12 and
    // becomes 0.
    return (semitone + 12) % 12;
}

// Returns -1 when there is no colon and leaves the meaning to the caller: a chord then lasts a
// bar, while a melody note is an error.
int split_length(const Section& section, const std::string& token, std::string& head) {
    const std::size_t colon = token.find(':');
    if (colon == std::string::npos) {
        head = token;
        return -1;
    }
    head = token.substr(0, colon);
    const int rows = std::atoi(token.c_str() + colon + 1);
    // atoi gives 0 when no digits follow, so "E5:" is refused here just like "E5:0".
    if (rows <= 0)
        fail(section, "bad length in '" + token + "'");
    return rows;
}

struct Chord {
    int root;  // 0..11
    bool minor;
};

std::vector<Chord> chord_each_row(const Section& section) {
    std::vector<Chord> rows;
    for (const std::string& token : split(section.chords)) {
        std::string name;
        int length = split_length(section, token, name);
        if (length < 0)
            length = ROWS_PER_BAR;
        std::size_t used = 0;
        const int root = pitch_class(section, name, used);
        const std::string quality = name.substr(used);
        if (quality != "" && quality != "m")
            fail(section, "unknown chord '" + name + "'");
        const Chord chord = {root, quality == "m"};
        rows.insert(rows.end(), static_cast<std::size_t>(length), chord);
    }
    // lay_chord_part indexes this list by template row without a check of its own, so the size
    // must match the section exactly.
    if (rows.size() != static_cast<std::size_t>(section.bars * ROWS_PER_BAR))
        fail(section, "chords do not fill the section");
    return rows;
}

// Refers to the pattern rather than owning it, so the pattern must outlive it and have its cells
// sized first. Cells are stored row by row: row 2, channel 3 is cell 2 * 8 + 3 = 19.
struct Writer {
    XmPattern& pattern;
    int channel;
    XmCell& at(int row) {
        return pattern.cells[static_cast<std::size_t>(row * CHANNEL_COUNT + channel)];
    }
    void note(int row, int note, int instrument, int volume) {
        XmCell& c = at(row);
        c.note = note;
        c.instrument = instrument;
        // In the XM volume column 0x10..0x50 sets volume 0..64. A larger value would be read as a
        // different command.
        c.volume = 0x10 + volume;
    }
    void release(int row) { at(row).note = XM_NOTE_OFF; }
};

// Module notes count from 1, so A4 is 4 * 12 + 9 + 1 = 58. The limit of 96 matters because XM uses
// 97 for note-off.
int note_value(const Section& section, int semitone_from_c0) {
    const int value = semitone_from_c0 + 1;
    if (value < 1 || value > 96)
        fail(section, "note out of range");
    return value;
}

void lay_melody(const Section& section, const char* text, Writer out, int instrument, int volume) {
    if (text == nullptr) {
        // A note from the previous pattern can still be ringing on this channel, so a resting part
        // has to silence it explicitly.
        out.release(0);
        return;
    }
    int row = 0;
    bool sounding = false;
    const int total = section.bars * ROWS_PER_BAR;
    for (const std::string& token : split(text)) {
        if (token == "|") {
            if (row % ROWS_PER_BAR != 0)
                fail(section, "bar line at row " + std::to_string(row));
            continue;
        }
        std::string name;
        const int length = split_length(section, token, name);
        if (length < 0)
            fail(section, "no length in '" + token + "'");
        // Checked before anything is written, so a melody that is too long cannot reach cells
        // beyond the pattern.
        if (row + length > total)
            fail(section, "melody runs past the section");
        if (name == "r") {
            // A rest after a rest needs no second release. Row 0 gets one regardless, since
            // sounding knows nothing of the pattern played before.
            if (sounding || row == 0)
                out.release(row);
            sounding = false;
        } else {
            std::size_t used = 0;
            const int pc = pitch_class(section, name, used);
            // Exactly one digit must remain after the letter and accidental; the size test comes
            // first, so name[used] is valid when it is read.
            if (used + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[used])))
                fail(section, "bad note '" + token + "'");
            // B#/Cb cross an octave: the letter names the octave.
            int semitone = (name[used] - '0') * 12 + pc;
            // B#4 starts as 48 + 0 and moves up to 60, the pitch of C5; Cb4 starts as 48 + 11 and
            // moves down to 47, the pitch of B3.
            if (name[0] == 'B' && pc == 0)
                semitone += 12;
            if (name[0] == 'C' && pc == 11)
                semitone -= 12;
            out.note(row, note_value(section, semitone), instrument, volume);
            sounding = true;
        }
        // The length only moves the position. It is not stored in the cell, so the note rings
        // until the next note or release.
        row += length;
    }
    if (row != total)
        fail(section, "melody is " + std::to_string(row) + " rows, not " + std::to_string(total));
}

std::string template_rows(const Section& section, const char* text) {
    std::string rows;
    for (const char* p = text; *p; ++p)
        if (!std::isspace(static_cast<unsigned char>(*p)) && *p != '|')
            rows += *p;
    const std::size_t total = static_cast<std::size_t>(section.bars * ROWS_PER_BAR);
    if (rows.size() == ROWS_PER_BAR) {
        std::string whole;
        // The total is a whole number of bars, so repeating a 16-character bar lands on it
        // exactly.
        while (whole.size() < total)
            whole += rows;
        return whole;
    }
    if (rows.size() != total)
        fail(section, "template '" + std::string(text) + "' is neither a bar nor the section");
    return rows;
}

void lay_chord_part(const Section& section, const char* text, const std::vector<Chord>& chords,
                    const TunedPart& part, Writer out, int instrument) {
    if (text == nullptr) {
        out.release(0);
        return;
    }
    const std::string rows = template_rows(section, text);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const Chord& chord = chords[row];
        int interval = 0;
        switch (rows[row]) {
            case '.':
                // Leaves the cell empty, which lets the previous note go on ringing.
                continue;
            case '-':
                out.release(static_cast<int>(row));
                continue;
            case '1':
                interval = 0;
                break;
            case '3':
                interval = chord.minor ? 3 : 4;
                break;
            case '5':
                interval = 7;
                break;
            case '8':
                interval = 12;
                break;
            default:
                fail(section, std::string("unknown template mark '") + rows[row] + "'");
        }
        // The octave fixes where the root sits and the interval goes on top: a '3' over Am at
        // octave 5 is 60 + 9 + 3 = 72, a C6. A chord that changes in mid-bar takes effect on its
        // own row.
        const int semitone = part.octave * 12 + chord.root + interval;
        out.note(static_cast<int>(row), note_value(section, semitone), instrument, part.volume);
    }
}

struct DrumHit {
    char mark;
    int instrument_slot;  // index into the drum kit below
    int volume;
};
// 'h' and 'H' play the same hat sample and differ only in volume.
constexpr DrumHit DRUM_HITS[] = {
    {'k', 0, 64}, {'s', 1, 52}, {'h', 2, 26}, {'H', 2, 40}, {'o', 3, 34},
};
// The order must match instrument_slot above, because arrange() fills its kit array from this list
// position by position.
constexpr Voice DRUM_KIT[] = {Voice::KICK, Voice::SNARE, Voice::HAT, Voice::OPEN_HAT};

void lay_drums(const Section& section, const char* text, Writer out, const int* kit) {
    // No release is needed here, unlike in the tuned parts: drum samples are one-shots and end by
    // themselves.
    if (text == nullptr)
        return;
    const std::string rows = template_rows(section, text);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row] == '.')
            continue;
        bool known = false;
        for (const DrumHit& hit : DRUM_HITS) {
            if (hit.mark == rows[row]) {
                // The drum samples are tuned to play at their recorded rate on C-4, so other notes
                // would change their pitch and length.
                out.note(static_cast<int>(row), XM_NOTE_C4, kit[hit.instrument_slot], hit.volume);
                known = true;
            }
        }
        if (!known)
            fail(section, std::string("unknown drum mark '") + rows[row] + "'");
    }
}

// Adds the voice to the module's instruments once; returns its 1-based number.
int instrument_for(XmModule& module, std::vector<Voice>& voices, Voice voice) {
    // The voices list runs parallel to module.instruments, so a position in one is valid in the
    // other. In the initials tune, harmony and pad both get number 2 this way.
    for (std::size_t i = 0; i < voices.size(); ++i)
        if (voices[i] == voice)
            return static_cast<int>(i) + 1;
    voices.push_back(voice);
    module.instruments.push_back(make_instrument(voice));
    return static_cast<int>(voices.size());
}
}  // namespace

XmModule arrange(const Arrangement& a) {
    XmModule module;
    module.name = a.name;
    module.channels = CHANNEL_COUNT;
    module.speed = a.speed;
    module.bpm = a.bpm;
    module.restart = a.restart;
    // Section numbers can serve as pattern numbers because the loop below appends one pattern per
    // section, in the same order. An entry must therefore be a valid index into a.sections.
    for (int index : a.order)
        module.order.push_back(index);

    std::vector<Voice> voices;
    const int lead = instrument_for(module, voices, a.lead.voice);
    const int harmony = instrument_for(module, voices, a.harmony.voice);
    const int pad = instrument_for(module, voices, a.pad.voice);
    const int arp = instrument_for(module, voices, a.arp.voice);
    const int bass = instrument_for(module, voices, a.bass.voice);
    int kit[std::size(DRUM_KIT)];
    for (std::size_t i = 0; i < std::size(DRUM_KIT); ++i)
        kit[i] = instrument_for(module, voices, DRUM_KIT[i]);

    for (const Section& section : a.sections) {
        XmPattern pattern;
        pattern.rows = section.bars * ROWS_PER_BAR;
        // Must come before the lay_ calls, which write into existing cells and do not grow the
        // pattern.
        pattern.cells.resize(static_cast<std::size_t>(pattern.rows * CHANNEL_COUNT));
        const std::vector<Chord> chords = chord_each_row(section);
        lay_melody(section, section.lead, {pattern, LEAD}, lead, a.lead.volume);
        lay_melody(section, section.harmony, {pattern, HARMONY}, harmony, a.harmony.volume);
        lay_chord_part(section, section.pad, chords, a.pad, {pattern, PAD}, pad);
        lay_chord_part(section, section.arp, chords, a.arp, {pattern, ARP}, arp);
        lay_chord_part(section, section.bass, chords, a.bass, {pattern, BASS}, bass);
        lay_drums(section, section.beat, {pattern, BEAT}, kit);
        lay_drums(section, section.hats, {pattern, HATS}, kit);
        lay_drums(section, section.accents, {pattern, ACCENTS}, kit);
        module.patterns.push_back(pattern);
    }
    return module;
}

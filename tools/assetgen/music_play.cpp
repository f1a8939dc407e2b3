// SPDX-License-Identifier: MIT
// The play tune: A minor, octave bass and a busy beat under a syncopated lead.
#include "music.h"
#include "note_tables.h"

namespace {
// Holds the tune as text and lets arrange() turn it into a module. The templates are shared by
// several sections, so editing one changes all of those. compose_play_music copies the section
// table into an Arrangement and adds tempo, voices and playing order; arrange() ends the program
// if the text does not add up.
constexpr const char* BASS = "1.1. 8.1. 1.1. 8.1.";
constexpr const char* BASS_DRIVE = "1181 1181 1181 1181";
constexpr const char* ARP = "1.5. 8.5. 1.5. 8.5.";
constexpr const char* BEAT = "k... s..k k... s...";
constexpr const char* HATS = "hhHh hhHh hhHh hhHh";

// Entries are positional, in the field order of Section, so a nullptr must keep its place: the
// intro's four silence lead, harmony, pad and arp. Neighbouring string literals join into one
// melody.
const Section SECTIONS[] = {
    {"play intro", 4, "Am Am F G", nullptr, nullptr, nullptr, nullptr, BASS, "k... .... k.k. ....",
     "h.h. h.h. h.h. h.h.", nullptr},
    {"play theme", 4, "Am F G Em",
     "A4:3 C5:3 E5:2 A5:3 G5:3 E5:2 | F5:3 E5:3 C5:2 A4:4 C5:4 |"
     "D5:3 B4:3 G4:2 D5:3 E5:3 G5:2 | E5:6 D5:2 B4:4 r:4",
     nullptr, nullptr, ARP, BASS_DRIVE, BEAT, HATS, "o... .... .... ...."},
    {"play answer", 4, "Am F G E",
     "A4:3 C5:3 E5:2 A5:3 G5:3 E5:2 | F5:3 A5:3 C6:2 A5:4 F5:4 |"
     "G5:3 D5:3 B4:2 G5:2 A5:2 B5:4 | G#5:6 E5:2 B4:4 G#4:4",
     nullptr, nullptr, ARP, BASS_DRIVE, BEAT, HATS, nullptr},
    {"play rise", 4, "Dm Am Bb E",
     "D5:2 F5:2 A5:4 D6:4 C6:2 A5:2 | E5:2 A5:2 C6:4 E6:4 D6:2 C6:2 |"
     "Bb5:4 A5:2 G5:2 F5:4 D5:4 | E5:4 G#5:4 B5:4 E6:4",
     "F4:16 | E4:16 | D4:16 | G#4:16", "1... .... .... ....", ARP, BASS_DRIVE,
     "k... s..k k.k. s...", HATS, "o... .... .... ...."},
    {"play break", 4, "Am Am F G", "E5:16 | D5:8 C5:8 | A4:16 | B4:16", nullptr,
     "1... .... .... ....", "1358 1358 1358 1358", BASS, "k... .... k... ....", nullptr, nullptr},
};
}  // namespace

XmModule compose_play_music() {
    Arrangement a;
    a.name = "zorvak play";
    // Six ticks a row at 2.5 / 150 s a tick make 0.1 s a row, or 6.4 s for a four-bar section.
    a.speed = 6;
    a.bpm = 150;
    a.lead = {Voice::LEAD, 57, 5};
    a.harmony = {Voice::FLUTE, 34, 4};
    a.pad = {Voice::PAD, 34, 3};
    a.arp = {Voice::PLUCK, 31, 4};
    a.bass = {Voice::BASS, 62, 2};
    a.sections.assign(std::begin(SECTIONS), std::end(SECTIONS));
    // Numbers are positions in SECTIONS, so inserting a section means renumbering here. Restarting
    // at position 1 leaves the intro out of the loop.
    a.order = {0, 1, 2, 3, 2, 4, 3, 2};
    a.restart = 1;
    return arrange(a);
}

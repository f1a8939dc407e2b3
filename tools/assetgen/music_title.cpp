// SPDX-License-Identifier: MIT
// The title tune: C major, a bouncing arpeggio under a bright pulse lead.
#include "music.h"
#include "note_tables.h"

namespace {
// Keeps the tune as text tables that compose_title_music copies into an Arrangement for arrange()
// to expand. Pad, arpeggio and bass are written as chord degrees, so the same one-bar template
// follows whatever chords a section names.
constexpr const char* ARP = "1358 1358 1358 1358";
// Runs up on one beat and back down on the next, giving the bridge and the climb a different
// motion from the theme.
constexpr const char* ARP_TURN = "1358 8531 1358 8531";
constexpr const char* PAD = "3... .... .... ....";
constexpr const char* BASS = "1.1. 8.1. 1.1. 8.1.";
constexpr const char* BEAT = "k... s... k.k. s...";
constexpr const char* HATS = "h.H. h.H. h.H. h.H.";

// Chord lengths must fill the section: the answer's "C Am F:8 G:8 C" is 16 + 16 + 8 + 8 + 16 = 64
// rows, which is four bars.
const Section SECTIONS[] = {
    {"title intro", 4, "C Am F G", nullptr, nullptr, PAD, ARP, BASS, "k... .... k... ....",
     "..h. ..h. ..h. ..h.", nullptr},
    {"title theme", 4, "C Am F G",
     "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | A5:4 C6:2 A5:2 E5:6 r:2 |"
     "F5:2 A5:2 C6:2 D6:2 C6:2 A5:2 F5:2 G5:2 | G5:8 D5:2 E5:2 F5:2 D5:2",
     nullptr, PAD, ARP, BASS, BEAT, HATS, "o... .... .... ...."},
    {"title answer", 4, "C Am F:8 G:8 C",
     "E5:2 G5:2 C6:4 B5:2 G5:2 E5:4 | A5:4 C6:4 E6:2 D6:2 C6:4 |"
     "A5:4 C6:4 B5:4 G5:4 | C6:12 r:4",
     "G4:8 E5:8 | E5:8 C5:8 | C5:8 D5:8 | E5:12 r:4", PAD, ARP, BASS, BEAT, HATS, nullptr},
    {"title bridge", 4, "Dm G Em Am",
     "D5:3 F5:3 A5:2 G5:2 F5:2 E5:2 D5:2 | B4:4 D5:4 G5:6 r:2 |"
     "E5:3 G5:3 B5:2 A5:2 G5:2 E5:2 D5:2 | C5:4 E5:4 A5:8",
     nullptr, PAD, ARP_TURN, BASS, BEAT, HATS, "o... .... .... ...."},
    {"title climb", 4, "F G Am G",
     "A5:2 G5:2 F5:2 A5:2 C6:4 A5:4 | B5:2 A5:2 G5:2 B5:2 D6:4 B5:4 |"
     "C6:3 B5:3 A5:2 E5:4 A5:4 | G5:4 B5:4 D6:8",
     "F4:16 | G4:16 | A4:16 | B4:16", PAD, ARP_TURN, BASS, "k... s... k.k. s.ss",
     "h.H. h.H. h.H. hHHH", nullptr},
};
}  // namespace

XmModule compose_title_music() {
    Arrangement a;
    a.name = "zorvak title";
    // Six ticks of 2.5 / 125 s make a row of 0.12 s, so a section lasts 7.68 s.
    a.speed = 6;
    a.bpm = 125;
    a.lead = {Voice::LEAD, 60, 5};
    a.harmony = {Voice::FLUTE, 34, 4};
    a.pad = {Voice::PAD, 31, 4};
    a.arp = {Voice::PLUCK, 34, 5};
    a.bass = {Voice::BASS, 57, 2};
    a.sections.assign(std::begin(SECTIONS), std::end(SECTIONS));
    // Theme and answer are listed twice by index, so they come back after the climb without a
    // second copy. The loop from position 1 covers six sections, about 46 s.
    a.order = {0, 1, 2, 3, 4, 1, 2};
    a.restart = 1;
    return arrange(a);
}

// SPDX-License-Identifier: MIT
// The initials tune: F major, slow, a bell arpeggio under a soft flute.
#include "music.h"
#include "note_tables.h"

namespace {
// Describes a slow tune as text and passes it to arrange(). Four of the five templates are the
// same wherever their part plays, so the sections differ mainly in chords and melody, and the
// harmony enters only in the middle and the close.
constexpr const char* ARP = "1.3. 5.8. 5.3. 1.3.";
constexpr const char* PAD = "5... .... .... ....";
constexpr const char* BASS = "1... .... 5... ....";
constexpr const char* BEAT = "k... .... .... ....";
constexpr const char* HATS = ".... h... .... h...";

const Section SECTIONS[] = {
    {"score intro", 4, "F Dm Bb C", nullptr, nullptr, PAD, ARP, BASS, nullptr, nullptr, nullptr},
    {"score theme", 4, "F Dm Bb C",
     "A5:6 G5:2 F5:4 C5:4 | D5:6 F5:2 A5:8 | Bb5:6 A5:2 G5:4 F5:4 | G5:12 r:4", nullptr, PAD, ARP,
     BASS, BEAT, HATS, nullptr},
    {"score middle", 4, "Gm C F Dm",
     "Bb5:4 A5:4 G5:4 D5:4 | E5:4 G5:4 C6:8 | A5:4 C6:4 F6:4 E6:2 C6:2 | D6:8 A5:4 F5:4",
     "D5:16 | E5:16 | C5:16 | A4:16", PAD, ARP, BASS, BEAT, HATS, nullptr},
    {"score return", 4, "F Am Bb C",
     "A5:6 G5:2 F5:4 A5:4 | C6:6 A5:2 E5:8 | D6:6 C6:2 Bb5:4 G5:4 | G5:6 A5:2 Bb5:4 G5:4", nullptr,
     PAD, ARP, BASS, BEAT, HATS, nullptr},
    {"score close", 4, "Bb C F F", "F5:4 Bb5:4 D6:4 C6:4 | C6:6 Bb5:2 G5:4 E5:4 | F5:16 | r:16",
     "D5:16 | E5:16 | A4:16 | r:16", PAD, ARP, BASS, BEAT, HATS, nullptr},
};
}  // namespace

XmModule compose_score_music() {
    Arrangement a;
    a.name = "zorvak initials";
    // At 96 bpm a tick is 2.5 / 96 s, so a row lasts about 0.156 s and a four-bar section 10 s.
    a.speed = 6;
    a.bpm = 96;
    a.lead = {Voice::FLUTE, 57, 5};
    // Harmony and pad name the same voice, so arrange() gives both channels one shared instrument,
    // at different volumes.
    a.harmony = {Voice::PAD, 29, 4};
    a.pad = {Voice::PAD, 29, 3};
    a.arp = {Voice::BELL, 39, 4};
    a.bass = {Voice::BASS, 44, 2};
    a.sections.assign(std::begin(SECTIONS), std::end(SECTIONS));
    // The sections play straight through, then loop from the theme. The close ends on a bar of
    // rest, which releases lead and harmony before the theme returns.
    a.order = {0, 1, 2, 3, 4};
    a.restart = 1;
    return arrange(a);
}

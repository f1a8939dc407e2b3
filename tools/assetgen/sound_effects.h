// SPDX-License-Identifier: MIT
// The six sound effects, synthesised at 22050 Hz. The game plays them quietly
// (volume 20 of 128), so they are loud; the splash jingle plays at full volume
// before the game's volume is set, so it is kept moderate.
#pragma once

#include <cstdint>
#include <vector>

using Pcm = std::vector<std::int16_t>;

Pcm make_shot_sound();     // a short falling zap
Pcm make_helix_sound();    // two quick rising warbles
Pcm make_hit_sound();      // a crunchy thump
Pcm make_die_sound();      // a long rumbling blast, about a second
Pcm make_fanfare_sound();  // a rising call and a held chord, about 1.5 s
Pcm make_splash_sound();   // a bell jingle

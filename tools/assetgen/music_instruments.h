// SPDX-License-Identifier: MIT
// The band every tune draws from: sampled waveforms with their envelopes.
#pragma once

#include "xm_module.h"

enum class Voice {
    LEAD,   // 25% pulse with vibrato, sustained
    PLUCK,  // 50% pulse, short decay: arpeggios
    BASS,   // soft saw, sustained
    PAD,    // triangle with a slow swell
    FLUTE,  // rounded triangle with a gentle vibrato
    BELL,   // struck bell, rings out once
    KICK,
    SNARE,
    HAT,
    OPEN_HAT,
};

XmInstrument make_instrument(Voice voice);

// SPDX-License-Identifier: MIT
#include "music_instruments.h"

#include <cmath>

#include "noise.h"
#include "synth.h"

namespace {
// Looped waves are one period of 128 frames; 24 semitones up makes C-4 sound at
// middle C (8363 Hz x 4 / 128 = 261 Hz).
constexpr int CYCLE = 128;
// Tied to CYCLE: 24 semitones multiply the rate by 4, and a cycle of 256 frames would need 36 to
// stay at the same pitch.
constexpr int CYCLE_RELATIVE_NOTE = 24;
// One-shot sounds are sampled at twice the base rate and play at that rate on C-4.
constexpr int ONE_SHOT_RATE = XM_BASE_RATE * 2;
// Twelve semitones double the playback rate, matching the factor 2 in ONE_SHOT_RATE; the two must
// change together.
constexpr int ONE_SHOT_RELATIVE_NOTE = 12;

// The loop spans the whole buffer, so the signal passed in must hold whole periods, or the seam
// would be heard as a click on each pass.
XmSample looped(const char* name, const Signal& cycle, double level) {
    XmSample s;
    s.name = name;
    s.frames = to_pcm(cycle, level);
    s.loop_start = 0;
    s.loop_length = static_cast<int>(s.frames.size());
    s.relative_note = CYCLE_RELATIVE_NOTE;
    return s;
}

// Sets no loop fields and so relies on the defaults of XmSample; the sound's own decay is what
// ends the note.
XmSample one_shot(const char* name, const Signal& sound, double level) {
    XmSample s;
    s.name = name;
    s.frames = to_pcm(sound, level);
    s.relative_note = ONE_SHOT_RELATIVE_NOTE;
    return s;
}

// Samples a one-shot sound; `voice` is called with the time and the noise source.
template <typename Fn>
Signal render(double seconds, std::uint32_t seed, Fn voice) {
    const int n = seconds_to_frames(seconds, ONE_SHOT_RATE);
    Signal out(static_cast<std::size_t>(n));
    // A fresh generator per call makes the result depend on the seed alone. The seed must not be
    // 0: xorshift maps 0 to 0, and bipolar() would then give -1.0 on every frame.
    Noise noise{seed};
    for (int i = 0; i < n; ++i)
        out[i] = voice(static_cast<double>(i) / ONE_SHOT_RATE, noise);
    return out;
}

// A sine whose pitch drops quickly from 165 Hz towards 45 Hz, about 51 Hz after 0.1 s, with a
// short offset at the start as the click of the beater. The oscillator lives outside the lambda,
// so the same one serves all frames while the pitch moves.
Signal kick() {
    Oscillator osc;
    return render(0.28, 1u, [&](double t, Noise&) {
        const double hz = 45.0 + 120.0 * std::exp(-t * 30.0);
        const double click = t < 0.004 ? 0.5 : 0.0;
        return osc.sine(hz, ONE_SHOT_RATE) * decay(t, 0.28) + click;
    });
}

// Two layers: noise with its part below about 1200 Hz taken away, and a 185 Hz tone that fades
// sooner (0.07 against 0.18), leaving the rattle as the tail. The filter and oscillator carry over
// from frame to frame, which relies on render calling the voice in time order.
Signal snare() {
    Oscillator osc;
    LowPass body;
    return render(0.2, 0x5a5eu, [&](double t, Noise& noise) {
        const double hiss = noise.bipolar();
        const double rattle = hiss - body.step(hiss, 1200.0, ONE_SHOT_RATE);
        return rattle * decay(t, 0.18) + 0.6 * osc.sine(185.0, ONE_SHOT_RATE) * decay(t, 0.07);
    });
}

// High-passed noise: what is left of the hiss after taking its low part away.
Signal hat(double seconds, std::uint32_t seed) {
    // The length also sets the decay, so the closed hat (0.07 s) and the open hat (0.3 s) differ
    // only in duration, seed and level.
    LowPass low;
    return render(seconds, seed, [&](double t, Noise& noise) {
        const double hiss = noise.bipolar();
        return (hiss - low.step(hiss, 6000.0, ONE_SHOT_RATE)) * decay(t, seconds);
    });
}

// Sums partials at 1, 2, 3 and 5 times the base pitch, the higher ones quieter and shorter, so the
// tone starts bright and mellows. The pitch is constant, so the phase can be computed from t
// directly, without an oscillator.
Signal bell() {
    const double f = ONE_SHOT_RATE / 64.0;  // middle C at this rate
    return render(1.2, 1u, [f](double t, Noise&) {
        return std::sin(TAU * f * t) * decay(t, 1.2) +
               0.35 * std::sin(TAU * f * 2.0 * t) * decay(t, 0.5) +
               0.18 * std::sin(TAU * f * 3.0 * t) * decay(t, 0.25) +
               0.1 * std::sin(TAU * f * 5.0 * t) * decay(t, 0.1);
    });
}
}  // namespace

// Builds a new instrument on each call. Envelope pairs are a tick and a level of 0..64, and
// sustain_point is the index of the pair held until release. The drums and the bell set no
// envelope, because their samples already contain the decay.
XmInstrument make_instrument(Voice voice) {
    XmInstrument ins;
    switch (voice) {
        case Voice::LEAD:
            ins.name = "lead pulse";
            ins.sample = looped("pulse 25", pulse_cycle(CYCLE, 0.25, 14), 0.9);
            ins.volume_envelope = {{0, 0}, {2, 64}, {14, 46}, {40, 40}};
            // Index 3 is the last pair, {40, 40}, so a long note settles at level 40 until it is
            // released.
            ins.sustain_point = 3;
            ins.fadeout = 0x0c00;
            ins.vibrato_sweep = 30;
            ins.vibrato_depth = 3;
            ins.vibrato_rate = 10;
            break;
        case Voice::PLUCK:
            ins.name = "pluck";
            ins.sample = looped("pulse 50", pulse_cycle(CYCLE, 0.5, 12), 0.8);
            // The envelope falls to 0 by tick 40 with no sustain point, so an arpeggio note dies
            // away even when nothing releases it.
            ins.volume_envelope = {{0, 64}, {4, 38}, {14, 14}, {40, 0}};
            break;
        case Voice::BASS:
            ins.name = "bass";
            ins.sample = looped("saw", saw_cycle(CYCLE, 10), 0.98);
            ins.volume_envelope = {{0, 64}, {6, 50}, {30, 44}};
            ins.sustain_point = 2;
            // A larger fadeout means a shorter tail after release: the bass stops soonest, and the
            // pad, at 0x0600, lingers longest.
            ins.fadeout = 0x2000;
            break;
        case Voice::PAD:
            ins.name = "pad";
            ins.sample = looped("triangle", triangle_cycle(CYCLE, 15), 0.9);
            ins.volume_envelope = {{0, 0}, {24, 48}, {60, 40}};
            ins.sustain_point = 2;
            ins.fadeout = 0x0600;
            break;
        case Voice::FLUTE: {
            Signal wave = triangle_cycle(CYCLE, 9);
            const Signal octave = pulse_cycle(CYCLE, 0.5, 3);
            // Reading the pulse at double speed fits two periods into CYCLE (i = 64 is back at
            // index 0). That adds the octave above and still lets the wave loop without a seam.
            for (int i = 0; i < CYCLE; ++i)
                wave[i] += 0.15 * octave[(2 * i) % CYCLE];
            ins.name = "flute";
            ins.sample = looped("round triangle", wave, 0.95);
            ins.volume_envelope = {{0, 0}, {5, 56}, {30, 48}};
            ins.sustain_point = 2;
            ins.fadeout = 0x0800;
            ins.vibrato_sweep = 40;
            ins.vibrato_depth = 4;
            ins.vibrato_rate = 8;
            break;
        }
        case Voice::BELL:
            ins.name = "bell";
            ins.sample = one_shot("bell", bell(), 0.9);
            break;
        case Voice::KICK:
            ins.name = "kick";
            ins.sample = one_shot("kick", kick(), 0.98);
            break;
        case Voice::SNARE:
            ins.name = "snare";
            ins.sample = one_shot("snare", snare(), 0.98);
            break;
        case Voice::HAT:
            ins.name = "hat";
            ins.sample = one_shot("hat", hat(0.07, 0x4a7u), 0.8);
            break;
        case Voice::OPEN_HAT:
            ins.name = "open hat";
            ins.sample = one_shot("open hat", hat(0.3, 0x0b47u), 0.7);
            break;
    }
    return ins;
}

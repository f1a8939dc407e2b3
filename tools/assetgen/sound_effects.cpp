// SPDX-License-Identifier: MIT
#include "sound_effects.h"

#include <cmath>

#include "noise.h"
#include "synth.h"
#include "wav_writer.h"

namespace {
constexpr int RATE = WAV_RATE;
constexpr double LOUD = 0.85;

double note_hz(int semitones_from_a4) {
    return 440.0 * std::pow(2.0, semitones_from_a4 / 12.0);
}

// A square tone with a pitch glide and a softened edge.
Signal zap(double seconds, double from_hz, double to_hz, double duty) {
    const int n = seconds_to_frames(seconds, RATE);
    Signal out(static_cast<std::size_t>(n));
    Oscillator osc;
    LowPass soften;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz = from_hz * std::pow(to_hz / from_hz, t / seconds);
        const double env = attack(t, 0.003) * decay(t, seconds);
        out[i] = soften.step(osc.square(hz, RATE, duty), 6000.0, RATE) * env;
    }
    return out;
}

// Filtered noise whose brightness falls with time. `ring` is how long it takes to
// die away; a sound cut shorter than that fades out over its last 30 ms.
Signal noise_burst(double seconds, std::uint32_t seed, double cutoff_from, double cutoff_to,
                   double ring = 0.0) {
    if (ring <= 0.0)
        ring = seconds;
    const int n = seconds_to_frames(seconds, RATE);
    Signal out(static_cast<std::size_t>(n));
    Noise noise{seed};
    LowPass tone;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double cutoff = cutoff_from * std::pow(cutoff_to / cutoff_from, t / seconds);
        const double tail = std::fmin(1.0, (seconds - t) / 0.03);
        out[i] =
            tone.step(noise.bipolar(), cutoff, RATE) * attack(t, 0.002) * decay(t, ring) * tail;
    }
    return out;
}

// A struck bell: a sine with a few quickly fading overtones.
Signal bell(double hz, double seconds) {
    const int n = seconds_to_frames(seconds, RATE);
    Signal out(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double v = std::sin(TAU * hz * t) * decay(t, seconds) +
                         0.45 * std::sin(TAU * hz * 2.0 * t) * decay(t, seconds * 0.45) +
                         0.25 * std::sin(TAU * hz * 3.01 * t) * decay(t, seconds * 0.25) +
                         0.12 * std::sin(TAU * hz * 4.2 * t) * decay(t, seconds * 0.12);
        out[i] = v * attack(t, 0.002);
    }
    return out;
}

// A soft square note with vibrato, for the fanfare.
Signal horn(double hz, double seconds, double hold) {
    const int n = seconds_to_frames(seconds, RATE);
    Signal out(static_cast<std::size_t>(n));
    Oscillator osc;
    Oscillator wobble;
    LowPass soften;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double vib = 1.0 + 0.006 * wobble.sine(6.0, RATE) * attack(t, 0.3);
        const double env = attack(t, 0.01) * (t < hold ? 1.0 : decay(t - hold, seconds - hold));
        out[i] = soften.step(osc.square(hz * vib, RATE, 0.3), 4000.0, RATE) * env;
    }
    return out;
}
}  // namespace

Pcm make_shot_sound() {
    Signal s = zap(0.16, 1900.0, 320.0, 0.5);
    mix_into(s, noise_burst(0.03, 0x5107u, 9000.0, 3000.0), 0, 0.5);
    return to_pcm(s, LOUD);
}

Pcm make_helix_sound() {
    // Two chirps that rise instead of fall, each with a fast warble.
    Signal out;
    for (int twin = 0; twin < 2; ++twin) {
        const double seconds = 0.1;
        const int n = seconds_to_frames(seconds, RATE);
        Signal chirp(static_cast<std::size_t>(n));
        Oscillator osc;
        Oscillator warble;
        for (int i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / RATE;
            const double base = (twin == 0 ? 700.0 : 1050.0) * std::pow(2.2, t / seconds);
            const double hz = base * (1.0 + 0.08 * warble.sine(45.0, RATE));
            chirp[i] = osc.triangle(hz, RATE) * attack(t, 0.004) * decay(t, seconds * 1.3);
        }
        mix_into(out, chirp, seconds_to_frames(twin * 0.12, RATE));
    }
    return to_pcm(out, LOUD);
}

Pcm make_hit_sound() {
    Signal s = noise_burst(0.2, 0x4177u, 7000.0, 400.0);
    const int n = seconds_to_frames(0.16, RATE);
    Signal thump(static_cast<std::size_t>(n));
    Oscillator osc;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        thump[i] = osc.sine(200.0 * std::pow(0.3, t / 0.16), RATE) * decay(t, 0.16);
    }
    mix_into(s, thump, 0, 0.9);
    return to_pcm(s, LOUD);
}

Pcm make_die_sound() {
    const double seconds = 1.05;
    Signal s = noise_burst(seconds, 0xd1e5u, 5000.0, 150.0, 2.2);
    // A falling growl under the blast, and a second crack a moment later.
    const int n = seconds_to_frames(0.8, RATE);
    Signal growl(static_cast<std::size_t>(n));
    Oscillator osc;
    LowPass soften;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double hz = 320.0 * std::pow(40.0 / 320.0, t / 0.8);
        growl[i] = soften.step(osc.square(hz, RATE), 1500.0, RATE) * decay(t, 0.8);
    }
    mix_into(s, growl, 0, 0.5);
    mix_into(s, noise_burst(0.4, 0xc4acu, 3000.0, 200.0), seconds_to_frames(0.18, RATE), 0.6);
    return to_pcm(s, LOUD);
}

Pcm make_fanfare_sound() {
    // G4 C5 E5 G5 in quick steps, then a C major chord that rings out.
    const int steps[] = {-2, 3, 7, 10};
    Signal out;
    double at = 0.0;
    for (int step : steps) {
        mix_into(out, horn(note_hz(step), 0.16, 0.09), seconds_to_frames(at, RATE));
        at += 0.1;
    }
    for (int step : {3, 7, 10, 15})
        mix_into(out, horn(note_hz(step), 1.1, 0.45), seconds_to_frames(at, RATE), 0.6);
    return to_pcm(out, LOUD);
}

Pcm make_splash_sound() {
    // E5 G#5 B5 E6, D#6 B5, then the chord together.
    struct Strike {
        double at;
        int step;
        double seconds;
    };
    const Strike strikes[] = {{0.0, 7, 0.6},   {0.12, 11, 0.6}, {0.24, 14, 0.6},
                              {0.36, 19, 0.8}, {0.56, 18, 0.6}, {0.68, 14, 0.6},
                              {0.86, 7, 1.1},  {0.86, 11, 1.1}, {0.86, 19, 1.1}};
    Signal out;
    for (const Strike& s : strikes)
        mix_into(out, bell(note_hz(s.step), s.seconds), seconds_to_frames(s.at, RATE), 0.5);
    return to_pcm(out, 0.32);
}

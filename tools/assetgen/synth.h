// SPDX-License-Identifier: MIT
// Small building blocks for synthesised sound: waveforms, envelopes, filters and
// the conversion of a float signal to 16-bit samples.
#pragma once

#include <cstdint>
#include <vector>

using Signal = std::vector<double>;

constexpr double TAU = 6.283185307179586;

int seconds_to_frames(double seconds, int rate);

// One period of a band-limited wave, `harmonics` partials, peak 1.
Signal pulse_cycle(int length, double duty, int harmonics);
Signal saw_cycle(int length, int harmonics);
Signal triangle_cycle(int length, int harmonics);

// A phase-continuous naive square or sine at a frequency that may change each frame.
struct Oscillator {
    double phase = 0.0;  // 0..1
    double square(double frequency, int rate, double duty = 0.5);
    double sine(double frequency, int rate);
    double triangle(double frequency, int rate);
};

// One-pole low-pass; `cutoff` in Hz.
struct LowPass {
    double state = 0.0;
    double step(double input, double cutoff, int rate);
};

// Exponential fall from 1 to about 0.001 over `seconds`.
double decay(double t, double seconds);
// Linear rise over `attack` seconds, then 1.
double attack(double t, double seconds);

// Adds `part` into `into` starting at frame `at`, growing `into` as needed.
void mix_into(Signal& into, const Signal& part, int at, double gain = 1.0);

// Scales so the loudest frame reaches `peak` (0..1) and rounds to 16 bits.
std::vector<std::int16_t> to_pcm(const Signal& signal, double peak);

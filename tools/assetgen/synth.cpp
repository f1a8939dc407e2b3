// SPDX-License-Identifier: MIT
#include "synth.h"

#include <cmath>

int seconds_to_frames(double seconds, int rate) {
    return static_cast<int>(seconds * rate + 0.5);
}

namespace {
// The harmonic series is tapered (Lanczos sigma) so the top partials do not ring.
double taper(int k, int harmonics) {
    // k runs from 1 to `harmonics`, so x stays strictly between 0 and pi: no division by zero, and
    // each factor is positive.
    const double x = 3.141592653589793 * k / (harmonics + 1);
    return std::sin(x) / x;
}

Signal normalised(Signal wave) {
    double peak = 0.0;
    for (double v : wave)
        peak = std::fmax(peak, std::fabs(v));
    // A wave of zeros, as with no harmonics, is returned unchanged.
    if (peak > 0.0)
        for (double& v : wave)
            v /= peak;
    return wave;
}
}  // namespace

Signal pulse_cycle(int length, double duty, int harmonics) {
    Signal wave(static_cast<std::size_t>(length), 0.0);
    for (int k = 1; k <= harmonics; ++k) {
        // At duty 0.5 the sine is practically zero for even k, leaving the odd partials of a
        // square wave.
        const double amp = std::sin(3.141592653589793 * k * duty) / k * taper(k, harmonics);
        for (int i = 0; i < length; ++i)
            wave[i] += amp * std::cos(TAU * k * (static_cast<double>(i) / length - duty / 2));
    }
    return normalised(wave);
}

Signal saw_cycle(int length, int harmonics) {
    Signal wave(static_cast<std::size_t>(length), 0.0);
    for (int k = 1; k <= harmonics; ++k)
        for (int i = 0; i < length; ++i)
            wave[i] += std::sin(TAU * k * i / length) / k * taper(k, harmonics);
    return normalised(wave);
}

Signal triangle_cycle(int length, int harmonics) {
    Signal wave(static_cast<std::size_t>(length), 0.0);
    for (int k = 1; k <= harmonics; k += 2) {
        // Odd partials alternate in sign: k = 1 adds, k = 3 subtracts a ninth, k = 5 adds a
        // twenty-fifth.
        const double sign = ((k - 1) / 2) % 2 == 0 ? 1.0 : -1.0;
        for (int i = 0; i < length; ++i)
            wave[i] += sign * std::sin(TAU * k * i / length) / (k * k);
    }
    return normalised(wave);
}

double Oscillator::square(double frequency, int rate, double duty) {
    phase += frequency / rate;
    // Keeps only the fraction, so the phase stays in range while the pitch glides without a jump.
    phase -= std::floor(phase);
    return phase < duty ? 1.0 : -1.0;
}

double Oscillator::sine(double frequency, int rate) {
    phase += frequency / rate;
    phase -= std::floor(phase);
    return std::sin(TAU * phase);
}

double Oscillator::triangle(double frequency, int rate) {
    phase += frequency / rate;
    phase -= std::floor(phase);
    // Rises from -1 at phase 0 to 1 at 0.5, then falls back to -1, so the wrap is seamless.
    return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase;
}

double LowPass::step(double input, double cutoff, int rate) {
    // For a positive cutoff this lies between 0 and 1, so the state moves towards the input
    // without overshooting; 6000 Hz at 22050 gives about 0.82.
    const double a = 1.0 - std::exp(-TAU * cutoff / rate);
    state += a * (input - state);
    return state;
}

double decay(double t, double seconds) {
    return std::exp(-6.9 * t / seconds);
}

double attack(double t, double seconds) {
    // Testing the end first means a zero-length attack returns 1 instead of dividing by zero.
    return t >= seconds ? 1.0 : t / seconds;
}

// `at` must not be negative, as it is cast to an unsigned size. `into` may start empty.
void mix_into(Signal& into, const Signal& part, int at, double gain) {
    if (into.size() < part.size() + static_cast<std::size_t>(at))
        into.resize(part.size() + static_cast<std::size_t>(at), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i)
        into[i + static_cast<std::size_t>(at)] += part[i] * gain;
}

std::vector<std::int16_t> to_pcm(const Signal& signal, double peak) {
    double loudest = 0.0;
    for (double v : signal)
        loudest = std::fmax(loudest, std::fabs(v));
    // Silence gets scale 0, which avoids dividing by zero. A `peak` of at most 1 keeps samples
    // within 16 bits.
    const double scale = loudest > 0.0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(signal.size());
    for (double v : signal)
        pcm.push_back(static_cast<std::int16_t>(std::lround(v * scale)));
    return pcm;
}

// SPDX-License-Identifier: MIT
// The module player behind the music draws from random() on the audio thread, and
// random() shares its state with rand(). The game's own sequence would then depend
// on when the audio thread runs, and a seeded game would not replay. Defining
// random() here, and exporting it from the executable, gives the player a
// generator of its own; rand() keeps the C library's, untouched by the music.
#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {
std::atomic<std::uint32_t> music_noise{0x9E3779B9u};
}  // namespace

extern "C" long random() noexcept {
    // xorshift32: plenty for vibrato and noise in a tune.
    std::uint32_t x = music_noise.load(std::memory_order_relaxed);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    music_noise.store(x, std::memory_order_relaxed);
    return static_cast<long>(x & 0x7FFFFFFFu);
}

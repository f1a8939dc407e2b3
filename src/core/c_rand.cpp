// SPDX-License-Identifier: MIT
// The game's rand() and srand(): the C library's own additive feedback generator
// (31 words of state, taps 3 apart, 310 draws discarded after seeding), written out
// so that a seed plays the same game whatever C library the build links: glibc on
// the desktop and on ARM, musl in the browser, a handheld maker's own. It also
// leaves out the lock the C library takes on every call. Hidden, so that it is not
// exported from the executable: libraries that call rand() keep the C library's.
//
// <cstdlib> is deliberately not included: C libraries declare rand() with and
// without noexcept, and a definition must not disagree with a declaration it sees.
#include <cstdint>

namespace {

constexpr std::int32_t STATE_WORDS = 31;
constexpr std::int32_t TAP_DISTANCE = 3;
constexpr std::int32_t DRAWS_DISCARDED = 10 * STATE_WORDS;

struct AdditiveGenerator {
    std::int32_t state[STATE_WORDS];
    std::int32_t front;  // the word that takes the sum
    std::int32_t rear;   // the word added to it
};

constexpr std::int32_t next_draw(AdditiveGenerator& g) {
    // The sum wraps modulo 2^32, as the C library's unsigned addition does.
    const std::uint32_t sum =
        static_cast<std::uint32_t>(g.state[g.front]) + static_cast<std::uint32_t>(g.state[g.rear]);
    g.state[g.front] = static_cast<std::int32_t>(sum);
    g.front = g.front + 1 == STATE_WORDS ? 0 : g.front + 1;
    g.rear = g.rear + 1 == STATE_WORDS ? 0 : g.rear + 1;
    return static_cast<std::int32_t>(sum >> 1);  // the weakest bit is dropped
}

constexpr AdditiveGenerator seeded(std::uint32_t seed) {
    AdditiveGenerator g{};
    if (seed == 0) {
        seed = 1;
    }
    // Park-Miller's minimal standard, 16807 * word mod (2^31 - 1), by Schrage's
    // method. A seed above 2^31 starts negative and its first products leave the
    // 32-bit range; they wrap there as they do in the C library.
    std::int32_t word = static_cast<std::int32_t>(seed);
    g.state[0] = word;
    for (std::int32_t i = 1; i < STATE_WORDS; ++i) {
        const std::int64_t hi = word / 127773;
        const std::int64_t lo = word % 127773;
        word = static_cast<std::int32_t>(static_cast<std::uint32_t>(16807 * lo - 2836 * hi));
        if (word < 0) {
            word += 2147483647;
        }
        g.state[i] = word;
    }
    g.front = TAP_DISTANCE;
    g.rear = 0;
    for (std::int32_t i = 0; i < DRAWS_DISCARDED; ++i) {
        next_draw(g);
    }
    return g;
}

// Before any srand() the sequence is that of seed 1, as in the C library.
AdditiveGenerator generator = seeded(1);

}  // namespace

extern "C" __attribute__((visibility("hidden"))) void srand(unsigned int seed) {
    generator = seeded(seed);
}

extern "C" __attribute__((visibility("hidden"))) int rand(void) {
    return next_draw(generator);
}

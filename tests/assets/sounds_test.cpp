// SPDX-License-Identifier: MIT
// The sound effects: WAV files the mixer loads, of the right format and length,
// loud enough for the game's low volume, and a splash jingle that is not.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "assets/asset_files.h"
#include "assets/mixer_fixture.h"
#include "platform/asset_headers.h"

namespace {
struct SoundCase {
    const char* path;
    double min_seconds, max_seconds;
    double min_peak, max_peak;  // of full scale
};

// The effects play at volume 20 of 128, so they peak high; the splash jingle
// plays at full volume, so it is kept moderate.
constexpr SoundCase SOUNDS[] = {
    {"data/shot.wav", 0.05, 0.3, 0.6, 1.0},   {"data/helix.wav", 0.1, 0.4, 0.6, 1.0},
    {"data/hit.wav", 0.05, 0.5, 0.6, 1.0},    {"data/die.wav", 0.7, 1.4, 0.6, 1.0},
    {"data/fanfare.wav", 1.2, 1.9, 0.6, 1.0}, {"data/splash.wav", 0.8, 3.0, 0.1, 0.5},
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.path;
}

class SoundTest : public MixerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundTest, MixerLoadsItWithAPlausibleLength) {
    const SoundCase& c = GetParam();
    EXPECT_FALSE(wav_file_refused(c.path)) << "the game's header check refuses " << c.path;
    Mix_Chunk* chunk = Mix_LoadWAV(c.path);
    ASSERT_NE(chunk, nullptr) << c.path << ": " << Mix_GetError();
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&rate, &format, &channels));
    const double seconds = static_cast<double>(chunk->alen) / (rate * channels * 2);
    EXPECT_GE(seconds, c.min_seconds) << c.path;
    EXPECT_LE(seconds, c.max_seconds) << c.path;
    Mix_FreeChunk(chunk);
}

TEST_P(SoundTest, Is16BitAt22050HzAndAsLoudAsItsUseNeeds) {
    const SoundCase& c = GetParam();
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    ASSERT_NE(SDL_LoadWAV(c.path, &spec, &data, &length), nullptr) << c.path;
    EXPECT_EQ(spec.freq, 22050);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    int peak = 0;
    const auto* samples = reinterpret_cast<const std::int16_t*>(data);
    for (Uint32 i = 0; i < length / 2; ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    EXPECT_GE(peak, c.min_peak * 32767) << c.path;
    EXPECT_LE(peak, c.max_peak * 32767) << c.path;
    SDL_FreeWAV(data);
}

INSTANTIATE_TEST_SUITE_P(Effects, SoundTest, ::testing::ValuesIn(SOUNDS),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             return file_stem(info.param.path);
                         });
}  // namespace

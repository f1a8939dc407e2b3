// SPDX-License-Identifier: MIT
// The three modules: the game's mixer loads them, and an independent player
// (libxmp) renders each to sound that lasts at least 30 seconds before it loops.
#include <xmp.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "assets/asset_files.h"
#include "assets/mixer_fixture.h"

namespace {
constexpr const char* MODULES[] = {"data/title.xm", "data/zorvak.xm", "data/score.xm"};

class MusicTest : public MixerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MusicTest, TheGamesMixerLoadsAndStartsIt) {
    Mix_Music* music = Mix_LoadMUS(GetParam());
    ASSERT_NE(music, nullptr) << GetParam() << ": " << Mix_GetError();
    EXPECT_EQ(Mix_PlayMusic(music, -1), 0) << Mix_GetError();
    Mix_HaltMusic();
    Mix_FreeMusic(music);
}

struct Rendering {
    double seconds_before_loop = 0.0;
    int peak = 0;
    int channels = 0;
};

Rendering render_until_loop(const char* path) {
    Rendering result;
    xmp_context ctx = xmp_create_context();
    if (xmp_load_module(ctx, const_cast<char*>(path)) != 0) {
        xmp_free_context(ctx);
        return result;
    }
    xmp_module_info info;
    xmp_get_module_info(ctx, &info);
    result.channels = info.mod->chn;
    xmp_start_player(ctx, 22050, 0);
    xmp_frame_info frame;
    constexpr double GIVE_UP_SECONDS = 600.0;
    while (result.seconds_before_loop < GIVE_UP_SECONDS && xmp_play_frame(ctx) == 0) {
        xmp_get_frame_info(ctx, &frame);
        if (frame.loop_count > 0)
            break;
        result.seconds_before_loop += frame.frame_time / 1e6;
        const auto* samples = static_cast<const std::int16_t*>(frame.buffer);
        for (int i = 0; i < frame.buffer_size / 2; ++i)
            result.peak = std::max(result.peak, std::abs(static_cast<int>(samples[i])));
    }
    xmp_end_player(ctx);
    xmp_release_module(ctx);
    xmp_free_context(ctx);
    return result;
}

TEST_P(MusicTest, PlaysAudiblyForHalfAMinuteBeforeItLoops) {
    const Rendering r = render_until_loop(GetParam());
    EXPECT_GE(r.channels, 4);
    EXPECT_LE(r.channels, 8);
    EXPECT_GE(r.seconds_before_loop, 30.0);
    EXPECT_LT(r.seconds_before_loop, 600.0) << "never loops";
    EXPECT_GT(r.peak, 2000) << "silent";
}

INSTANTIATE_TEST_SUITE_P(Modules, MusicTest, ::testing::ValuesIn(MODULES),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return file_stem(info.param);
                         });
}  // namespace

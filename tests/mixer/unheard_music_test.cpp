// SPDX-License-Identifier: MIT
// The game's mixer calls on the SDL this test is built for: music that goes to
// no loudspeaker (SDL's dummy audio driver) stands paused from its start, so the
// module is not rendered for nobody; on a driver whose samples go somewhere (the
// disk driver, into a file) it plays. On both, an effect plays and ends, so
// that its sound slot is freed again.
#ifdef ZORVAK_TEST_SDL2
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#else
#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#endif
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/mixer.h"

namespace {

// Waits, as long as it takes, for a channel to fall silent; false after a minute.
bool ends(std::int32_t channel) {
    for (int tries = 0; tries < 6000; ++tries) {
        if (mixer_playing(channel) == 0) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(UnheardMusic, PlaysOnlyWhereItIsHeard) {
    struct Case {
        const char* driver;
        int paused;
    };
    const Case cases[] = {{"dummy", 1}, {"disk", 0}};
    const std::string title = std::string(ZORVAK_DATA_DIR) + "/title.xm";
    const std::string shot = std::string(ZORVAK_DATA_DIR) + "/shot.wav";
    // A file of this process's own: SDL 1.2 over SDL 2 refuses /dev/null, and the
    // test runs once for each SDL side by side.
    const std::string disk_file =
        testing::TempDir() + "unheard_music_" + std::to_string(getpid()) + ".raw";
    setenv("SDL_DISKAUDIOFILE", disk_file.c_str(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        setenv("SDL_AUDIODRIVER", c.driver, 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(mixer_open(), 0) << mixer_error();
        MixMusic* music = mixer_load_music(title.c_str());
        ASSERT_NE(music, nullptr) << mixer_error();
        ASSERT_EQ(mixer_play_music(music), 0) << mixer_error();
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        EXPECT_EQ(Mix_PausedMusic(), c.paused);
        MixChunk* effect = mixer_load_wav(shot.c_str());
        ASSERT_NE(effect, nullptr) << mixer_error();
        const std::int32_t channel = mixer_play_channel(effect);
        ASSERT_GE(channel, 0) << mixer_error();
        EXPECT_EQ(mixer_playing(channel), 1);
        EXPECT_TRUE(ends(channel));
        mixer_free_chunk(effect);
        mixer_free_music(music);
        mixer_close();
        SDL_Quit();
    }
    std::remove(disk_file.c_str());
}

}  // namespace

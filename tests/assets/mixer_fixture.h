// SPDX-License-Identifier: MIT
// Opens SDL_mixer on SDL's dummy audio driver for a suite of tests, the way the
// game opens it.
#pragma once

#include <SDL/SDL.h>
#include <SDL/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

class MixerTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = SDL_Init(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 512) == 0;
    }
    static void TearDownTestSuite() {
        if (opened)
            Mix_CloseAudio();
        SDL_Quit();
        opened = false;
    }
    void SetUp() override { ASSERT_TRUE(opened) << SDL_GetError(); }
    static inline bool opened = false;
};

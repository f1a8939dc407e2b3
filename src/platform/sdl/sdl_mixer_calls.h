// SPDX-License-Identifier: MIT
// The mixer seam, one call each: the same source for SDL_mixer 1.2 and 2, whose
// calls here are alike. Included once by sdl1_mixer.cpp or sdl2_mixer.cpp after
// its own SDL_mixer header.
#pragma once

#include <cstring>

#include "platform/mixer.h"
#include "platform/rules/asset_headers.h"

#ifdef __EMSCRIPTEN__
#include <string>
#endif

namespace {
Mix_Chunk* sdl(MixChunk* chunk) {
    return reinterpret_cast<Mix_Chunk*>(chunk);
}
Mix_Music* sdl(MixMusic* track) {
    return reinterpret_cast<Mix_Music*>(track);
}

#ifndef __EMSCRIPTEN__
// SDL's dummy audio driver takes every sample and plays none (no sound device,
// or the player asked for silence with SDL_AUDIODRIVER=dummy).
bool audio_heard_nowhere() {
#if SDL_MAJOR_VERSION >= 2
    const char* driver = SDL_GetCurrentAudioDriver();
#else
    char name[32] = "";
    const char* driver = SDL_AudioDriverName(name, sizeof name);
#endif
    return driver != nullptr && std::strcmp(driver, "dummy") == 0;
}
#endif

// The samples of the mixer's buffer: the audio thread wakes once a buffer. Where
// no one hears it, a third of a second rather than 23 ms: effects still play and
// end, by the same count of samples, with a few wake-ups a second instead of 43.
int buffer_samples() {
#ifndef __EMSCRIPTEN__
    if (audio_heard_nowhere()) {
        return 8192;
    }
#endif
    return 512;
}
}  // namespace

std::int32_t mixer_open() {
    return Mix_OpenAudio(22050, AUDIO_S16LSB, 2, buffer_samples());
}
void mixer_close() {
    Mix_CloseAudio();
}

MixChunk* mixer_load_wav(const char* path) {
    if (const char* refused = wav_file_refused(path)) {
        SDL_SetError("%s", refused);  // a damaged header can crash the WAV loader: as if missing
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    return reinterpret_cast<MixChunk*>(Mix_LoadWAV_RW(file, 1));
}

std::int32_t mixer_play_channel(MixChunk* chunk) {
    if (chunk == nullptr) {
        return -1;
    }
    return Mix_PlayChannelTimed(-1, sdl(chunk), 0, -1);
}

std::int32_t mixer_playing(std::int32_t channel) {
    return Mix_Playing(channel);
}
void mixer_halt_channel(std::int32_t channel) {
    Mix_HaltChannel(channel);
}

void mixer_free_chunk(MixChunk* chunk) {
    if (chunk != nullptr) {
        Mix_FreeChunk(sdl(chunk));
    }
}

MixMusic* mixer_load_music(const char* path) {
#ifdef __EMSCRIPTEN__
    // A browser decodes no modules: the web build carries each one rendered to
    // Ogg Vorbis beside it, "data/title.xm" as "data/title.ogg".
    std::string rendered = path;
    const std::size_t dot = rendered.rfind('.');
    if (dot != std::string::npos && rendered.compare(dot, std::string::npos, ".xm") == 0) {
        rendered.replace(dot, std::string::npos, ".ogg");
    }
    return reinterpret_cast<MixMusic*>(Mix_LoadMUS(rendered.c_str()));
#else
    if (const char* refused = music_file_refused(path)) {
        SDL_SetError("%s", refused);  // a FIFO would keep the loader waiting for good
        return nullptr;
    }
    return reinterpret_cast<MixMusic*>(Mix_LoadMUS(path));
#endif
}
std::int32_t mixer_play_music(MixMusic* track) {
    const std::int32_t result = Mix_PlayMusic(sdl(track), -1);
#ifndef __EMSCRIPTEN__
    // A module is rendered a sample at a time on the audio thread, at some
    // 200,000 instructions a frame, more than half of what the rest of the title
    // screen costs; where no one can hear it, the track stands paused from its
    // start. Effects still play, so that they end and free their slots as they
    // do with a sound device.
    if (result == 0 && audio_heard_nowhere()) {
        Mix_PauseMusic();
    }
#endif
    return result;
}
void mixer_free_music(MixMusic* track) {
#ifdef __EMSCRIPTEN__
    Mix_HaltMusic();  // the browser's mixer frees a track without stopping it
#endif
    Mix_FreeMusic(sdl(track));
}
void mixer_halt_music() {
    Mix_HaltMusic();
}
void mixer_set_volume(std::int32_t volume) {
    Mix_Volume(-1, volume);
}
void mixer_set_music_volume(std::int32_t volume) {
    Mix_VolumeMusic(volume);
}
const char* mixer_error() {
    return SDL_GetError();
}

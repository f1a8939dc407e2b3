// SPDX-License-Identifier: MIT
// A thin seam over SDL_mixer, so that the rules of the sound slots and the volume
// can be tested without a sound device. Each call maps onto one mixer call.
#pragma once

#include <cstdint>

struct MixChunk;  // a decoded sound effect
struct MixMusic;  // a loaded music track

std::int32_t mixer_open();  // 22050 Hz, signed 16-bit LE, stereo, 512 (8192 unheard)
void mixer_close();
MixChunk* mixer_load_wav(const char* path);        // opens, reads and decodes; null on failure
std::int32_t mixer_play_channel(MixChunk* chunk);  // any free channel, once; -1 on failure
std::int32_t mixer_playing(std::int32_t channel);  // -1 counts every playing channel
void mixer_halt_channel(std::int32_t channel);     // -1 halts every channel
void mixer_free_chunk(MixChunk* chunk);
MixMusic* mixer_load_music(const char* path);
std::int32_t mixer_play_music(MixMusic* music);  // loops for ever; -1 on failure
void mixer_free_music(MixMusic* music);          // also stops it
void mixer_halt_music();
void mixer_set_volume(std::int32_t volume);  // every effect channel
void mixer_set_music_volume(std::int32_t volume);
const char* mixer_error();

// SPDX-License-Identifier: MIT
// A recording stand-in for the platform: what the game drew, loaded and played,
// in order, with no display and no sound device.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

enum class Call {
    BLIT,
    CLEAR,
    LOAD_CANVAS,
    PRESENT,
    MIXER_OPEN,
    MIXER_CLOSE,
    LOAD_WAV,
    PLAY_CHANNEL,
    HALT_CHANNEL,
    FREE_CHUNK,
    LOAD_MUSIC,
    PLAY_MUSIC,
    FREE_MUSIC,
    HALT_MUSIC,
    VOLUME,
    MUSIC_VOLUME,
};

struct FakeCall {
    Call call;
    std::array<std::int32_t, 6> v;  // blit: src_x, src_y, dst_x, dst_y, w, h; else v[0]
    std::string path;
};

// One recorded blit: src_x, src_y, dst_x, dst_y, w, h in logical units.
using Blit = std::array<std::int32_t, 6>;

struct FakePlatform {
    std::vector<FakeCall> calls;
    std::set<std::string> missing_files;  // load_canvas, load_wav and load_music fail on these
    std::int32_t mixer_open_result = 0;
    std::int32_t play_music_result = 0;
    std::array<bool, 8> channel_busy{};  // set by a play; a test ends a sound with end_channel
    std::int32_t presents = 0;
    // Frame loop: each pump_events runs the next scripted action (if any).
    std::deque<std::function<void()>> pump_script;
    std::int32_t pumps = 0;
    std::int32_t idle_waits = 0;

    void reset();
    void end_channel(std::int32_t channel) { channel_busy.at(channel) = false; }
    std::vector<FakeCall> of(Call call) const;
    std::vector<std::string> paths(Call call) const;
    std::vector<Blit> blits() const;
};

extern FakePlatform fake;

// Puts the game state and the global tables back to the start of a run, as the
// game's start-up does, clears the record and turns audio on, so that what the
// game plays is recorded.
void reset_world_for_test();

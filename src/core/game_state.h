// SPDX-License-Identifier: MIT
// The game's global variables: one record for the whole run, and the modes.
#pragma once

#include <cstdint>

// The screens of the game. No mode has the value 0.
enum GameMode : std::int32_t {
    MODE_SPLASH = -1,
    MODE_TITLE = 1,
    MODE_DEMO = 2,
    MODE_PLAY = 3,
    MODE_SCORES = 4,
    MODE_INITIALS = 5,
};

enum PowerupKind : std::int32_t {
    POWERUP_UNLIMITED = 0,
    POWERUP_HELIX = 1,
};

struct GameState {
    std::int32_t mode;         // current GameMode (kept as a plain integer: any value may occur)
    std::int32_t mode_timer;   // splash countdown, screen set-up flag, demo frames, cursor position
    std::int32_t input_delay;  // frames during which every control reads idle
    std::int32_t quit;         // leave the frame loop after the current frame
    std::int32_t frames_due;   // logic frames counted off the clock and not yet run
    std::uint32_t last_tick;   // ms up to which frames have been counted, on a 14 ms grid
    std::int32_t move_x;       // per-frame direction: -2, 0 or +2
    std::int32_t move_y;       // per-frame direction: -1, 0 or +1
    std::int32_t button1;      // fire, start, choose
    std::int32_t button2;      // pause, delete
    std::int32_t volume;       // master volume 0..100
    std::int32_t volume_dirty;   // the volume must still be handed to the mixer
    std::int32_t audio_ok;       // the mixer is open and usable
    std::int32_t score;          // the current score
    std::int32_t best_score;     // the high score shown by the HUD; never lowered
    std::int32_t level;          // the level being played; 0 outside a game
    std::int32_t hostiles_left;  // hostiles still in the wave; 0 or less ends the level
    std::int32_t intro_timer;    // level intro (300); title and table display countdown (900)
    std::int32_t powerup_timer;  // frames left of the running power-up
    std::int32_t powerup_kind;   // POWERUP_UNLIMITED or POWERUP_HELIX
    std::int32_t pause;          // 0 running, 1 paused, -15..-1 cool-down after unpausing
    std::int32_t game_over;      // the last ship is lost
    std::int32_t extra_life_at;  // score beyond which the next extra ship is given
    std::int32_t shots_live;     // the ship's shots in flight
    std::int32_t shots_fired;    // shots fired in the level (a helix pair counts 2)
    std::int32_t shots_missed;   // shots that left the playfield in the level
    std::int32_t player_died;    // the ship was lost in this level
    std::int32_t level_par;      // the level's time allowance in frames
    std::int32_t level_clock;    // frames of the level, from -300 so that the intro is free
    char initial_letter;         // the letter under the cursor on the initials screen
};

// The values before the first frame (best_score and last_tick are filled in at start-up).
constexpr GameState GAME_STATE_AT_START = {
    MODE_SPLASH, 600, 700, 0, 0, 0, 0, 0,     0, 0, 20, 1, 0, 0, 0,
    0,           0,   0,   0, 0, 0, 0, 50000, 0, 0, 0,  0, 0, 0, 'A',
};

extern GameState game;

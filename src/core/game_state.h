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

// A run starts on the splash screen: its countdown, and the frames during which
// the controls read idle, so that the first picture cannot be skipped at once.
constexpr std::int32_t SPLASH_FRAMES = 600;
constexpr std::int32_t START_INPUT_DELAY = 700;

// The other holds on the controls, in frames: each keeps the press that caused a
// change from acting again on the next screen, or gives a message time to be read.
constexpr std::int32_t INPUT_DELAY_LEAVING_SPLASH = 60;
constexpr std::int32_t INPUT_DELAY_PAUSING = 60;
constexpr std::int32_t INPUT_DELAY_NEXT_SCREEN = 30;        // the title again; the initials' screen
constexpr std::int32_t INPUT_DELAY_TABLE_AFTER_GAME = 360;  // after a game or an entry
constexpr std::int32_t INPUT_DELAY_GAME_OVER = 480;         // "GAME OVER!" stays readable
constexpr std::int32_t INPUT_DELAY_LETTER = 15;   // the letter wheel's turn, and the entry's start
constexpr std::int32_t INPUT_DELAY_INITIAL = 20;  // an initial chosen or deleted

// The game's global variables, each with its value before the first frame:
// GameState{} is the start of a run. best_score is filled in by the score table's
// load and last_tick by the clock after SDL starts.
struct GameState {
    std::int32_t mode = MODE_SPLASH;  // current GameMode (a plain integer: any value may occur)
    std::int32_t mode_timer =
        SPLASH_FRAMES;  // splash countdown, screen set-up flag, demo frames, cursor
    std::int32_t input_delay = START_INPUT_DELAY;  // frames during which every control reads idle
    std::int32_t quit = 0;                         // leave the frame loop after the current frame
    std::int32_t frames_due = 0;     // logic frames counted off the clock and not yet run
    std::uint32_t last_tick = 0;     // ms up to which frames have been counted, on a 14 ms grid
    std::int32_t move_x = 0;         // per-frame direction: -2, 0 or +2
    std::int32_t move_y = 0;         // per-frame direction: -1, 0 or +1
    std::int32_t button1 = 0;        // fire, start, choose
    std::int32_t button2 = 0;        // pause, delete
    std::int32_t volume = 20;        // master volume 0..100
    std::int32_t volume_dirty = 1;   // the volume must still be handed to the mixer
    std::int32_t audio_ok = 0;       // the mixer is open and usable
    std::int32_t score = 0;          // the current score
    std::int32_t best_score = 0;     // the high score shown by the HUD; never lowered
    std::int32_t level = 0;          // the level being played; 0 outside a game
    std::int32_t hostiles_left = 0;  // hostiles still in the wave; 0 or less ends the level
    std::int32_t intro_timer = 0;    // level intro (300); title and table display countdown (900)
    std::int32_t powerup_timer = 0;  // frames left of the running power-up
    std::int32_t powerup_kind = POWERUP_UNLIMITED;  // POWERUP_UNLIMITED or POWERUP_HELIX
    std::int32_t pause = 0;              // 0 running, 1 paused, -15..-1 cool-down after unpausing
    std::int32_t game_over = 0;          // the last ship is lost
    std::int32_t extra_life_at = 50000;  // score beyond which the next extra ship is given
    std::int32_t shots_live = 0;         // the ship's shots in flight
    std::int32_t shots_fired = 0;        // shots fired in the level (a helix pair counts 2)
    std::int32_t shots_missed = 0;       // shots that left the playfield in the level
    std::int32_t player_died = 0;        // the ship was lost in this level
    std::int32_t level_par = 0;          // the level's time allowance in frames
    std::int32_t level_clock = 0;        // frames of the level, from -300 so that the intro is free
    char initial_letter = 'A';           // the letter under the cursor on the initials screen
};

extern GameState game;

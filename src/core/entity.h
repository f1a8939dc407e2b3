// SPDX-License-Identifier: MIT
// The entity record and kinds. Everything that moves or lives for a while on the
// playfield is one record in a fixed pool of ENTITY_COUNT slots; slot 0 is the
// player's ship whenever a game or the demo runs.
#pragma once

#include <array>
#include <cstdint>

constexpr std::int32_t ENTITY_COUNT = 384;

enum EntityKind : std::int32_t {
    KIND_PLAYER = 0,
    KIND_SHOT = 1,
    KIND_HELIX_SHOT = 2,
    KIND_NONE = 3,  // no kind: such an entity does nothing and is not drawn
    KIND_SWEEPER = 4,
    KIND_WANDERER = 5,
    KIND_BOMB = 6,
    KIND_HOMING_SHOT = 7,
    KIND_EXPLOSION = 8,
    KIND_CAPSULE = 9,
    KIND_STAR = 10,
    KIND_SPARK = 11,
    KIND_LEVEL_BANNER = 12,
    KIND_CAPTION = 13,
    KIND_CHASER = 14,
    KIND_HOMING_BOMB = 15,
};
constexpr std::int32_t KIND_COUNT = 16;

// Field meanings vary by kind; see the behaviour files in src/world.
struct Entity {
    std::int32_t x;       // position in units (sparks: 1/64 unit)
    std::int32_t y;       // position in units, growing downward (sparks: 1/64 unit)
    std::int32_t aux_x;   // target x, velocity x or power-up kind
    std::int32_t aux_y;   // target y or velocity y
    std::int32_t kind;    // EntityKind
    std::int32_t active;  // 1 in use, 0 free
    std::int32_t timer;   // countdown, fire latch, speed or swing counter
    std::int32_t dx;      // step, brightness, level number or display window
    std::int32_t life;    // the ship's life state
    std::int32_t lives;   // the ship's spare lives; the chaser's chase flag
    const char* text;     // a caption's text, owned elsewhere; else null
};

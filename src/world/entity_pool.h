// SPDX-License-Identifier: MIT
// The fixed pool of entities: first-fit allocation, per-frame dispatch by kind, and
// the one proximity test of the game.
#pragma once

#include <cstdint>

#include "core/entity.h"
#include "core/global_tables.h"

// Takes the lowest free slot and fills it (lives = 2, active = 1); returns 1, or 0
// with nothing changed when the pool is full. Arguments are worked out by the
// caller before the scan, so random draws keep their order even when it is full.
std::int32_t spawn_entity(std::int32_t kind, std::int32_t x, std::int32_t y, std::int32_t dx,
                          std::int32_t timer, std::int32_t life, const char* text,
                          std::int32_t aux_x, std::int32_t aux_y);

// The same, taking the lowest free slot from first on; returns the slot filled, or
// -1 when none is free there. For a run of spawns during which no slot is freed,
// going on after the last slot filled gives the slots a scan from 0 would.
std::int32_t spawn_entity_from(std::int32_t first, std::int32_t kind, std::int32_t x,
                               std::int32_t y, std::int32_t dx, std::int32_t timer,
                               std::int32_t life, const char* text, std::int32_t aux_x,
                               std::int32_t aux_y);

// Advances the entity in slot by one frame; free slots and kinds without behaviour
// (3, or outside 0..15) are left alone.
void update_entity(std::int32_t slot);

// Whether two circles overlap: a box pre-test, then dx^2 + dy^2 < (r1 + r2)^2.
bool circles_overlap(std::int32_t x1, std::int32_t y1, std::int32_t r1, std::int32_t x2,
                     std::int32_t y2, std::int32_t r2);

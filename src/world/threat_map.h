// SPDX-License-Identifier: MIT
// The per-column danger tally that falling bombs write and the autopilot reads.
#pragma once

#include <array>
#include <cstdint>

#include "core/entity.h"
#include "core/global_tables.h"

// Adds one bomb's danger marks (the bomb has moved and lies in columns 1..238).
void mark_threat(const Entity& bomb);

// The autopilot's horizontal step, -2, 0 or +2; clears the map.
std::int32_t autopilot_step();

// SPDX-License-Identifier: MIT
// Builds the content of a screen or level in the entity pool, with the
// end-of-level bonus.
#pragma once

#include <cstdint>

#include "core/global_tables.h"

// -1: the attract background; 1: a new game; 2 and above: level n (or n again).
void build_level(std::int32_t n);

// SPDX-License-Identifier: MIT
// Draws one slot of the entity pool by its kind.
#pragma once

#include <cstdint>

void draw_entity(std::int32_t slot);

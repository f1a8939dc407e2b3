// SPDX-License-Identifier: MIT
// The ship, the three hostiles, shots, capsule, explosion frames and the star and
// spark shades, each painted into its box of the sheet.
#pragma once

#include "image.h"
#include "pixel_grid.h"

// The shared colours of every sprite.
const Palette& sprite_palette();

// Left halves (centre column last) of the symmetric 21 x 21 ship and hostiles, for
// the sheet and for the title art.
const Grid& ship_half();
const Grid& sweeper_half();
const Grid& wanderer_half();
const Grid& chaser_half();

void paint_sprites(Image& sheet);

// SPDX-License-Identifier: MIT
// The sprite sheet: the font and every sprite on a magenta ground.
#pragma once

#include "image.h"

Image paint_sheet();

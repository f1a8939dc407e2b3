// SPDX-License-Identifier: MIT
// The two canvas pictures of the splash screen: the maker's card and the title art.
#pragma once

#include "image.h"

constexpr int SPLASH_WIDTH = 320;
constexpr int SPLASH_HEIGHT = 240;

Image paint_maker_card();
Image paint_title_art();

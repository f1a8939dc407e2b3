// SPDX-License-Identifier: MIT
// The three tunes: bright for the title, driving for play, calm for the initials.
#pragma once

#include "xm_module.h"

XmModule compose_title_music();
XmModule compose_play_music();
XmModule compose_score_music();

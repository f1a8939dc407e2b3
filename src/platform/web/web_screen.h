// SPDX-License-Identifier: MIT
// The web page's screen: the frames that a display refresh runs reach the page's
// canvas once, after the last of them.
#pragma once

// Puts the rows of the last presented frame that differ from what the page shows
// on its canvas; nothing when no frame was presented since.
void show_due_screen();

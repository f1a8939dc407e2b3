// SPDX-License-Identifier: MIT
// The event side of the platform, as the frame loop sees it.
#pragma once

// Counts the due frames, then drains the event queue into the button table.
void pump_events();
// Gives the processor back while no frame is due: until just before the next one
// falls due, at least a millisecond.
void idle_wait();

// SPDX-License-Identifier: MIT
// The two splash pictures that open the attract cycle.
#pragma once

void step_splash();

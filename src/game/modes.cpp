// PENDING: replaced by the real code.
#include "game/modes.h"
void step_mode() {}

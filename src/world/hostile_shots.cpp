// PENDING: replaced by the real code.
#include "world/kind_behaviours.h"
void update_hostile_shot(Entity&) {}

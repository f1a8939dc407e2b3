// PENDING: replaced by the real code.
#include "world/kind_behaviours.h"
void update_player_shot(Entity&) {}
void update_capsule(Entity&) {}

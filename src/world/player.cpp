// PENDING: replaced by the real code.
#include "world/player.h"
#include "world/kind_behaviours.h"
void update_player(Entity&) {}
void spawn_explosions(std::int32_t, std::int32_t) {}

// PENDING: replaced by the real code.
#include "world/hostiles.h"
#include "world/kind_behaviours.h"
void update_hostile(Entity&) {}
void destroy_ship(Entity&) {}
void burst_sparks(std::int32_t, std::int32_t) {}

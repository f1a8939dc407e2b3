// PENDING: replaced by the real code.
#include "world/kind_behaviours.h"
void update_explosion(Entity&) {}
void update_spark(Entity&) {}
void update_star(Entity&) {}
void update_timed_text(Entity&) {}

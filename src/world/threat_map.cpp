// PENDING: replaced by the real code.
#include "world/threat_map.h"
std::array<std::int32_t, THREAT_COLUMNS> threat_map{};
void mark_threat(const Entity&) {}
std::int32_t autopilot_step() {
    return 0;
}

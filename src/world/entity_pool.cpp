// PENDING: replaced by the real code.
#include "world/entity_pool.h"
#include "world/kind_behaviours.h"
std::array<Entity, ENTITY_COUNT> entity_pool{};
std::int32_t spawn_entity(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, const char*, std::int32_t, std::int32_t) {
    return 0;
}
void update_entity(std::int32_t) {}
bool circles_overlap(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                     std::int32_t) {
    return false;
}

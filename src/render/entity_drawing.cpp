// PENDING: replaced by the real code.
#include "render/entity_drawing.h"
void draw_entity(std::int32_t) {}

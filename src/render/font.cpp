// PENDING: replaced by the real code.
#include "render/font.h"
void draw_char(unsigned char, std::int32_t, std::int32_t, std::int32_t) {}
void draw_text(const char*, std::int32_t, std::int32_t, std::int32_t) {}
std::int32_t text_width(const char*) {
    return 0;
}
std::int32_t centred_x(const char*, std::int32_t) {
    return 0;
}

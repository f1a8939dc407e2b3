// PENDING: replaced by the real code.
#include "render/overlay.h"
void draw_overlay() {}
void draw_game_over_text() {}
void draw_splash_prompt() {}

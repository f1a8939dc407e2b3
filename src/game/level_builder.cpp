// PENDING: replaced by the real code.
#include "game/level_builder.h"
char bonus_text[BONUS_TEXT_SIZE];
char time_text[TIME_TEXT_SIZE];
char total_text[TOTAL_TEXT_SIZE];
void build_level(std::int32_t) {}

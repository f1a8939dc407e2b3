// SPDX-License-Identifier: MIT
// The changed rectangles the desktop window sends, row by row.
#include "platform/window/update_rects.h"

#include <cstring>

namespace {

// The rectangles come in the order of their top rows, so the one a rectangle
// joins is among the last few: a star's place before and after a frame lies a
// few rows apart, with at most a few other changes between.
constexpr std::int32_t LOOK_BACK = 8;

ScreenRect bounding_box(const ScreenRect& a, const ScreenRect& b) {
    const std::int32_t left = a.x < b.x ? a.x : b.x;
    const std::int32_t top = a.y < b.y ? a.y : b.y;
    const std::int32_t right = a.x + a.w > b.x + b.w ? a.x + a.w : b.x + b.w;
    const std::int32_t bottom = a.y + a.h > b.y + b.h ? a.y + a.h : b.y + b.h;
    return {left, top, right - left, bottom - top};
}

std::int32_t area(const ScreenRect& r) {
    return r.w * r.h;
}

// The first changed pixel at x or after it, or LOGICAL_WIDTH: four pixels at a
// time as one 64-bit word, whose lowest differing bits name the pixel.
std::int32_t next_change(const std::uint16_t* now, const std::uint16_t* before, std::int32_t x) {
    for (; x + 4 <= LOGICAL_WIDTH; x += 4) {
        std::uint64_t a, b;
        std::memcpy(&a, now + x, sizeof a);
        std::memcpy(&b, before + x, sizeof b);
        if (a != b) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
            return x + __builtin_ctzll(a ^ b) / 16;
#else
            return x + __builtin_clzll(a ^ b) / 16;
#endif
        }
    }
    while (x < LOGICAL_WIDTH && now[x] == before[x]) {
        ++x;
    }
    return x;
}

}  // namespace

std::int32_t join_budget(std::int32_t factor) {
    return JOIN_WINDOW_PIXELS / (factor * factor);
}

void add_window_rect(ScreenChanges& changes, const ScreenRect& changed, std::int32_t factor) {
    const std::int32_t budget = join_budget(factor);
    const std::int32_t oldest = changes.count > LOOK_BACK ? changes.count - LOOK_BACK : 0;
    std::int32_t closest = -1;
    std::int32_t least = 0;
    for (std::int32_t j = changes.count - 1; j >= oldest; --j) {
        ScreenRect& earlier = changes.rects[j];
        const ScreenRect box = bounding_box(earlier, changed);
        const std::int32_t added = area(box) - area(earlier) - area(changed);
        if (added <= budget) {
            earlier = box;
            return;
        }
        if (closest < 0 || added < least) {
            closest = j;
            least = added;
        }
    }
    if (changes.count == MAX_SCREEN_RECTS) {
        // No room: the recent rectangle that grows the least takes it.
        ScreenRect& grown = changes.rects[closest];
        grown = bounding_box(grown, changed);
        return;
    }
    changes.rects[changes.count++] = changed;
}

void take_window_changes(const std::uint8_t* screen, std::int32_t pitch, ShownScreen& shown,
                         ScreenChanges& changes, std::int32_t factor) {
    changes.count = 0;
    const std::int32_t gap = join_budget(factor);
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
        const auto* now = reinterpret_cast<const std::uint16_t*>(screen + y * pitch);
        std::uint16_t* before = shown.data() + y * LOGICAL_WIDTH;
        if (std::memcmp(now, before, LOGICAL_WIDTH * sizeof(std::uint16_t)) == 0) {
            continue;
        }
        std::int32_t x = next_change(now, before, 0);
        while (x < LOGICAL_WIDTH) {
            // The span runs on while no more than gap unchanged pixels lie
            // between one changed pixel and the next.
            const std::int32_t first = x;
            std::int32_t last = x;
            for (x = next_change(now, before, x + 1); x < LOGICAL_WIDTH && x - last - 1 <= gap;
                 x = next_change(now, before, x + 1)) {
                last = x;
            }
            std::memcpy(before + first, now + first, (last - first + 1) * sizeof(std::uint16_t));
            add_window_rect(changes, {first, y, last - first + 1, 1}, factor);
        }
    }
}

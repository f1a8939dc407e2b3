// SPDX-License-Identifier: MIT
// Joining close changed rectangles before the window sends them.
#include "platform/window/update_rects.h"

namespace {

// The rectangles come in the order of their top rows, so the one a rectangle
// joins is among the last few kept: a star's place before and after a frame
// lies a few rows apart, with at most a few other changes between.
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

}  // namespace

void join_close_rects(ScreenChanges& changes, std::int32_t factor) {
    const std::int32_t budget = JOIN_WINDOW_PIXELS / (factor * factor);
    std::int32_t kept = 0;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        const ScreenRect next = changes.rects[i];
        const std::int32_t oldest = kept > LOOK_BACK ? kept - LOOK_BACK : 0;
        bool joined = false;
        for (std::int32_t j = kept - 1; j >= oldest && !joined; --j) {
            ScreenRect& earlier = changes.rects[j];
            const ScreenRect box = bounding_box(earlier, next);
            joined = area(box) - area(earlier) - area(next) <= budget;
            if (joined) {
                earlier = box;
            }
        }
        if (!joined) {
            changes.rects[kept++] = next;
        }
    }
    changes.count = kept;
}

// SPDX-License-Identifier: MIT
// Joining the changed rectangles the desktop window sends: close ones become
// one, far ones stay apart, and no changed pixel is ever left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/window/update_rects.h"

namespace {

ScreenChanges changes_of(const std::vector<ScreenRect>& rects) {
    ScreenChanges changes;
    for (const ScreenRect& r : rects) {
        changes.rects[changes.count++] = r;
    }
    return changes;
}

bool same(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool covers(const ScreenRect& outer, const ScreenRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

TEST(UpdateRects, JoinsWhatLiesCloseAtTheWindowsFactor) {
    struct Case {
        const char* name;
        std::int32_t factor;
        std::vector<ScreenRect> changed, sent;
    };
    const Case cases[] = {
        {"a star's place before and after",
         3,
         {{24, 151, 1, 1}, {24, 157, 1, 1}},
         {{24, 151, 1, 7}}},
        {"two stars far apart",
         3,
         {{24, 151, 1, 1}, {200, 160, 1, 1}},
         {{24, 151, 1, 1}, {200, 160, 1, 1}}},
        // A 31 x 11 box holds 339 pixels more: too many at 3x (113), not at 1x (1024).
        {"a wider gap at 3x",
         3,
         {{10, 50, 1, 1}, {40, 60, 1, 1}},
         {{10, 50, 1, 1}, {40, 60, 1, 1}}},
        {"the same gap at 1x", 1, {{10, 50, 1, 1}, {40, 60, 1, 1}}, {{10, 50, 31, 11}}},
        {"a joined box takes the next one too",
         3,
         {{10, 50, 1, 1}, {10, 56, 1, 1}, {10, 62, 1, 1}},
         {{10, 50, 1, 13}}},
        {"a star next to a short line", 3, {{100, 80, 40, 1}, {120, 82, 1, 1}}, {{100, 80, 40, 3}}},
        {"a star next to a long line",
         3,
         {{100, 80, 120, 1}, {150, 82, 1, 1}},
         {{100, 80, 120, 1}, {150, 82, 1, 1}}},
        {"a change between two that join",
         3,
         {{10, 50, 1, 1}, {300, 52, 1, 1}, {10, 55, 1, 1}},
         {{10, 50, 1, 6}, {300, 52, 1, 1}}},
        {"nothing changed", 4, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenChanges changes = changes_of(c.changed);
        join_close_rects(changes, c.factor);
        ASSERT_EQ(changes.count, static_cast<std::int32_t>(c.sent.size()));
        for (std::size_t i = 0; i < c.sent.size(); ++i) {
            EXPECT_TRUE(same(changes.rects[i], c.sent[i])) << "rectangle " << i;
        }
    }
}

// Scattered changes as the screen gives them: every rectangle found lies inside
// one that is sent, and a rectangle is never split.
TEST(UpdateRects, EveryChangedRectangleStaysInsideOneSent) {
    std::srand(11);
    for (int frame = 0; frame < 200; ++frame) {
        ScreenChanges changes;
        std::int32_t y = std::rand() % 8;
        while (changes.count < MAX_SCREEN_RECTS && y < LOGICAL_HEIGHT) {
            const std::int32_t x = std::rand() % LOGICAL_WIDTH;
            const std::int32_t w = 1 + std::rand() % (LOGICAL_WIDTH - x);
            const std::int32_t h =
                1 + std::rand() % (y + 3 < LOGICAL_HEIGHT ? 3 : LOGICAL_HEIGHT - y);
            changes.rects[changes.count++] = {x, y, w, h};
            y += h + std::rand() % 12;
        }
        const ScreenChanges found = changes;
        join_close_rects(changes, 1 + frame % 4);
        ASSERT_LE(changes.count, found.count);
        for (std::int32_t i = 0; i < found.count; ++i) {
            bool inside = false;
            for (std::int32_t j = 0; j < changes.count && !inside; ++j) {
                inside = covers(changes.rects[j], found.rects[i]);
            }
            ASSERT_TRUE(inside) << "frame " << frame << ", rectangle " << i;
        }
    }
}

}  // namespace

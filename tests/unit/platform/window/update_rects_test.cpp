// SPDX-License-Identifier: MIT
// The changed rectangles the desktop window sends: close ones become one, far
// ones stay apart, a row splits where it changed in far places, and no changed
// pixel is ever left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/window/update_rects.h"

namespace {

bool same(const ScreenRect& a, const ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool covers(const ScreenRect& r, std::int32_t x, std::int32_t y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
}

void expect_rects(const ScreenChanges& changes, const std::vector<ScreenRect>& want) {
    ASSERT_EQ(changes.count, static_cast<std::int32_t>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_TRUE(same(changes.rects[i], want[i]))
            << "rectangle " << i << " is " << changes.rects[i].w << "x" << changes.rects[i].h << "@"
            << changes.rects[i].x << "," << changes.rects[i].y;
    }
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
        // A 16 x 6 box holds 94 pixels more: too many at 3x (28), not at 1x (256).
        {"a wider gap at 3x",
         3,
         {{10, 50, 1, 1}, {25, 55, 1, 1}},
         {{10, 50, 1, 1}, {25, 55, 1, 1}}},
        {"the same gap at 1x", 1, {{10, 50, 1, 1}, {25, 55, 1, 1}}, {{10, 50, 16, 6}}},
        {"a joined box takes the next one too",
         3,
         {{10, 50, 1, 1}, {10, 56, 1, 1}, {10, 62, 1, 1}},
         {{10, 50, 1, 13}}},
        {"a star next to a short line", 3, {{100, 80, 10, 1}, {105, 82, 1, 1}}, {{100, 80, 10, 3}}},
        {"a star next to a long line",
         3,
         {{100, 80, 120, 1}, {150, 82, 1, 1}},
         {{100, 80, 120, 1}, {150, 82, 1, 1}}},
        {"a change between two that join",
         3,
         {{10, 50, 1, 1}, {300, 52, 1, 1}, {10, 55, 1, 1}},
         {{10, 50, 1, 6}, {300, 52, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenChanges changes;
        for (const ScreenRect& r : c.changed) {
            add_window_rect(changes, r, c.factor);
        }
        expect_rects(changes, c.sent);
    }
}

TEST(UpdateRects, OnceEveryRectangleIsTakenTheClosestRecentOneGrows) {
    // At 8x a join may add 4 pixels: stars 20 rows apart in each of four columns
    // stay apart.
    ScreenChanges changes;
    for (std::int32_t i = 0; i < MAX_SCREEN_RECTS; ++i) {
        add_window_rect(changes, {i % 4 * 100, i * 5, 1, 1}, 8);
    }
    ASSERT_EQ(changes.count, MAX_SCREEN_RECTS);
    const ScreenChanges full = changes;
    // Below the star in column 100 at row 225, the second last but one.
    add_window_rect(changes, {101, 238, 1, 1}, 8);
    ASSERT_EQ(changes.count, MAX_SCREEN_RECTS);
    const ScreenRect& grown = changes.rects[MAX_SCREEN_RECTS - 3];
    EXPECT_TRUE(covers(grown, 101, 238));
    EXPECT_TRUE(covers(grown, 100, (MAX_SCREEN_RECTS - 3) * 5));
    for (std::int32_t i = 0; i < MAX_SCREEN_RECTS; ++i) {
        if (i != MAX_SCREEN_RECTS - 3) {
            EXPECT_TRUE(same(changes.rects[i], full.rects[i])) << "rectangle " << i;
        }
    }
}

// A screen with a wider pitch than its pixels need, as SDL may give.
constexpr std::int32_t PITCH = LOGICAL_WIDTH * 2 + 16;

class WindowScreen {
   public:
    WindowScreen() : bytes(PITCH * LOGICAL_HEIGHT, 0) { shown.fill(0); }
    void set(std::int32_t x, std::int32_t y, std::uint16_t colour) {
        std::memcpy(&bytes[y * PITCH + x * 2], &colour, 2);
    }
    std::uint16_t at(std::int32_t x, std::int32_t y) const {
        std::uint16_t v;
        std::memcpy(&v, &bytes[y * PITCH + x * 2], 2);
        return v;
    }
    // Takes the changes and checks what must hold whatever they are: the copy
    // equals the screen, and every pixel that differed lies in a rectangle on
    // the screen.
    void take(std::int32_t factor) {
        const ShownScreen before = shown;
        take_window_changes(bytes.data(), PITCH, shown, changes, factor);
        for (std::int32_t i = 0; i < changes.count; ++i) {
            const ScreenRect& r = changes.rects[i];
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0 && r.x + r.w <= LOGICAL_WIDTH &&
                        r.y + r.h <= LOGICAL_HEIGHT)
                << "rectangle " << i;
        }
        for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
            for (std::int32_t x = 0; x < LOGICAL_WIDTH; ++x) {
                ASSERT_EQ(shown[y * LOGICAL_WIDTH + x], at(x, y)) << x << "," << y;
                bool inside = before[y * LOGICAL_WIDTH + x] == at(x, y);
                for (std::int32_t i = 0; i < changes.count && !inside; ++i) {
                    inside = covers(changes.rects[i], x, y);
                }
                ASSERT_TRUE(inside)
                    << "changed pixel " << x << "," << y << " outside every rectangle";
            }
        }
    }

    std::vector<std::uint8_t> bytes;
    ShownScreen shown;
    ScreenChanges changes;
};

TEST(UpdateRects, ARowSplitsWhereItChangedFarApart) {
    struct Pixel {
        std::int32_t x, y;
    };
    struct Case {
        const char* name;
        std::vector<Pixel> changed;
        std::vector<ScreenRect> sent;
    };
    const std::int32_t gap = JOIN_WINDOW_PIXELS / 9;  // at 3x
    const Case cases[] = {
        {"two stars on one row", {{40, 61}, {282, 61}}, {{40, 61, 1, 1}, {282, 61, 1, 1}}},
        {"as many unchanged pixels between as a join may add",
         {{40, 61}, {41 + gap, 61}},
         {{40, 61, gap + 2, 1}}},
        {"one more and the row splits",
         {{40, 61}, {42 + gap, 61}},
         {{40, 61, 1, 1}, {42 + gap, 61, 1, 1}}},
        {"both ends of a row", {{0, 0}, {319, 0}}, {{0, 0, 1, 1}, {319, 0, 1, 1}}},
        {"the last pixel of the screen", {{319, 239}}, {{319, 239, 1, 1}}},
        {"nothing changed", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowScreen screen;
        for (const Pixel& p : c.changed) {
            screen.set(p.x, p.y, 0xF800);
        }
        screen.take(3);
        expect_rects(screen.changes, c.sent);
        screen.take(3);  // shown once, the same picture has nothing left to send
        EXPECT_EQ(screen.changes.count, 0);
    }
}

TEST(UpdateRects, RandomFramesAreCoveredAndCopied) {
    WindowScreen screen;
    std::srand(7);
    for (int frame = 0; frame < 300; ++frame) {
        const int dots = std::rand() % 200;
        for (int i = 0; i < dots; ++i) {
            screen.set(std::rand() % LOGICAL_WIDTH, std::rand() % LOGICAL_HEIGHT,
                       static_cast<std::uint16_t>(std::rand()));
        }
        if (frame % 50 == 0) {  // now and then a whole new picture
            for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
                for (std::int32_t x = 0; x < LOGICAL_WIDTH; ++x) {
                    screen.set(x, y, static_cast<std::uint16_t>(x * 7 + y * 13 + frame));
                }
            }
        }
        screen.take(1 + frame % 4);
        if (HasFatalFailure()) {
            FAIL() << "frame " << frame;
        }
    }
}

}  // namespace

// SPDX-License-Identifier: MIT
// Finding the changed parts of the screen, row by row.
#include "platform/rules/screen_changes.h"

#include <cstring>

namespace {

constexpr std::size_t ROW_BYTES = LOGICAL_WIDTH * sizeof(std::uint16_t);
// Two rows' spans this far apart or closer share a rectangle: a few more pixels
// copied cost less than another rectangle.
constexpr std::int32_t JOIN_GAP = 32;

// The first and last pixel in which two rows differ; the rows are known to differ.
// Whole words of four pixels are compared first.
// Four pixels at a time as two 32-bit words, both rows being word-aligned: where
// memcmp is a call (on ARM), a call for every four pixels cost more than the rest
// of a frame.
using Word = std::uint32_t __attribute__((may_alias));
bool same_four(const std::uint16_t* now, const std::uint16_t* before) {
    const auto* a = reinterpret_cast<const Word*>(now);
    const auto* b = reinterpret_cast<const Word*>(before);
    return a[0] == b[0] && a[1] == b[1];
}

void changed_span(const std::uint16_t* now, const std::uint16_t* before, std::int32_t& first,
                  std::int32_t& last) {
    constexpr std::int32_t WORD = 4;
    std::int32_t x = 0;
    while (x + WORD <= LOGICAL_WIDTH && same_four(now + x, before + x)) {
        x += WORD;
    }
    while (now[x] == before[x]) {
        ++x;
    }
    first = x;
    x = LOGICAL_WIDTH;
    while (x - WORD >= first && same_four(now + x - WORD, before + x - WORD)) {
        x -= WORD;
    }
    while (now[x - 1] == before[x - 1]) {
        --x;
    }
    last = x - 1;
}

// Adds a changed row to the last rectangle when it lies just below it and close
// to its span, or when no rectangle is left; else starts a rectangle of its own.
void add_row(ScreenChanges& changes, std::int32_t y, std::int32_t first, std::int32_t last,
             bool continues) {
    if (changes.count > 0) {
        ScreenRect& r = changes.rects[changes.count - 1];
        const std::int32_t right = r.x + r.w - 1;
        const bool near = continues && first <= right + JOIN_GAP && last >= r.x - JOIN_GAP;
        if (near || changes.count == MAX_SCREEN_RECTS) {
            const std::int32_t left = first < r.x ? first : r.x;
            const std::int32_t end = last > right ? last : right;
            r = {left, r.y, end - left + 1, y - r.y + 1};
            return;
        }
    }
    changes.rects[changes.count++] = {first, y, last - first + 1, 1};
}

}  // namespace

void take_screen_changes(const std::uint8_t* screen, std::int32_t pitch, ShownScreen& shown,
                         ScreenChanges& changes) {
    changes.count = 0;
    bool previous_row_changed = false;
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
        const auto* now = reinterpret_cast<const std::uint16_t*>(screen + y * pitch);
        std::uint16_t* before = shown.data() + y * LOGICAL_WIDTH;
        if (std::memcmp(now, before, ROW_BYTES) == 0) {
            previous_row_changed = false;
            continue;
        }
        std::int32_t first = 0;
        std::int32_t last = 0;
        changed_span(now, before, first, last);
        std::memcpy(before + first, now + first, (last - first + 1) * sizeof(std::uint16_t));
        add_row(changes, y, first, last, previous_row_changed);
        previous_row_changed = true;
    }
}

std::int32_t changed_area(const ScreenChanges& changes) {
    std::int32_t area = 0;
    for (std::int32_t i = 0; i < changes.count; ++i) {
        area += changes.rects[i].w * changes.rects[i].h;
    }
    return area;
}

// SPDX-License-Identifier: MIT
// Keyed and plain copies of 16-bit rectangles, clipped as SDL's blit clips them.
#include "platform/rules/sheet_pixel.h"

#include <algorithm>
#include <cstring>

namespace {

// One row of w pixels through the key: four pixels at a time in a 64-bit word,
// each 16-bit lane that holds the key keeping the pixel under it, then the rest
// one by one. Every pixel is written, none is branched on.
void copy_keyed_row(const std::uint8_t* from, std::uint8_t* to, std::int32_t w, std::uint16_t key) {
    constexpr std::uint64_t LOW15 = 0x7FFF7FFF7FFF7FFFull;
    const std::uint64_t keys = std::uint64_t{key} * 0x0001000100010001ull;
    std::int32_t x = 0;
    for (; x + 4 <= w; x += 4) {
        std::uint64_t source;
        std::uint64_t target;
        std::memcpy(&source, from + x * 2, sizeof source);
        std::memcpy(&target, to + x * 2, sizeof target);
        const std::uint64_t diff = source ^ keys;
        // The top bit of each lane set where the lane is zero, i.e. the key.
        const std::uint64_t zero = ~(((diff & LOW15) + LOW15) | diff | LOW15);
        const std::uint64_t keep = (zero >> 15) * 0xFFFF;  // whole lanes
        const std::uint64_t out = (target & keep) | (source & ~keep);
        std::memcpy(to + x * 2, &out, sizeof out);
    }
    for (; x < w; ++x) {
        std::uint16_t pixel;
        std::memcpy(&pixel, from + x * 2, sizeof pixel);
        if (pixel != key) {
            std::memcpy(to + x * 2, &pixel, sizeof pixel);
        }
    }
}

// One row of w pixels through the picture's mask from the row's first pixel on:
// four pixels at a time, a four that is all key left alone, then the rest one
// by one.
void copy_masked_row(const std::uint8_t* from, std::uint8_t* to, std::int32_t w,
                     const std::uint16_t* mask) {
    std::int32_t x = 0;
    for (; x + 4 <= w; x += 4) {
        std::uint64_t opaque;
        std::memcpy(&opaque, mask + x, sizeof opaque);
        if (opaque == 0) {
            continue;
        }
        std::uint64_t source;
        std::uint64_t target;
        std::memcpy(&source, from + x * 2, sizeof source);
        std::memcpy(&target, to + x * 2, sizeof target);
        const std::uint64_t out = (target & ~opaque) | (source & opaque);
        std::memcpy(to + x * 2, &out, sizeof out);
    }
    // At most three left: as straight code, which costs less than a loop's set-up.
    const auto last = [&](std::int32_t at) {
        if (mask[at] != 0) {
            std::memcpy(to + at * 2, from + at * 2, 2);
        }
    };
    switch (w - x) {
        case 3:
            last(x + 2);
            [[fallthrough]];
        case 2:
            last(x + 1);
            [[fallthrough]];
        case 1:
            last(x);
            break;
        default:
            break;
    }
}

}  // namespace

void measure_key_mask(const SourcePixels& from, std::uint16_t key, KeyMask& into) {
    into.key = key;
    into.measured = from.w > 0 && from.h > 0 && from.w <= KEY_MASK_PIXELS / from.h;
    if (!into.measured) {
        return;
    }
    for (std::int32_t y = 0; y < from.h; ++y) {
        const std::uint8_t* row = from.pixels + y * from.pitch;
        std::uint16_t* out = into.mask.data() + y * from.w;
        for (std::int32_t x = 0; x < from.w; ++x) {
            std::uint16_t pixel;
            std::memcpy(&pixel, row + x * 2, sizeof pixel);
            out[x] = pixel == key ? 0 : 0xFFFF;
        }
    }
}

const std::uint16_t* mask_for(const KeyMask& measured, std::uint16_t key) {
    return !measured.measured || measured.key != key ? nullptr : measured.mask.data();
}

void copy_sheet_rect(const SourcePixels& from, CopyRect source, bool keyed, std::uint16_t key,
                     const TargetPixels& to, std::int32_t dx, std::int32_t dy,
                     const std::uint16_t* key_mask) {
    // To the source picture: a cut on the left or top moves the destination too.
    std::int32_t sx = source.x;
    std::int32_t sy = source.y;
    std::int32_t w = source.w;
    std::int32_t h = source.h;
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    w = std::min(w, from.w - sx);
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    h = std::min(h, from.h - sy);
    // To the clip area: a cut on the left or top moves the source too.
    const ClipArea& clip = to.clip;
    if (clip.x > dx) {
        w -= clip.x - dx;
        sx += clip.x - dx;
        dx = clip.x;
    }
    w -= std::max(0, dx + w - clip.x - clip.w);
    if (clip.y > dy) {
        h -= clip.y - dy;
        sy += clip.y - dy;
        dy = clip.y;
    }
    h -= std::max(0, dy + h - clip.y - clip.h);
    if (w <= 0 || h <= 0) {
        return;
    }
    const std::uint8_t* s = from.pixels + sy * from.pitch + sx * 2;
    std::uint8_t* d = to.pixels + dy * to.pitch + dx * 2;
    if (!keyed) {
        for (std::int32_t row = 0; row < h; ++row, s += from.pitch, d += to.pitch) {
            std::memcpy(d, s, static_cast<std::size_t>(w) * 2);
        }
    } else if (key_mask != nullptr) {
        const std::uint16_t* m = key_mask + sy * from.w + sx;
        for (std::int32_t row = 0; row < h; ++row, s += from.pitch, d += to.pitch, m += from.w) {
            copy_masked_row(s, d, w, m);
        }
    } else {
        for (std::int32_t row = 0; row < h; ++row, s += from.pitch, d += to.pitch) {
            copy_keyed_row(s, d, w, key);
        }
    }
}

void fill_pixels(const TargetPixels& to, std::uint16_t colour) {
    const ClipArea& clip = to.clip;
    const auto low = static_cast<std::uint8_t>(colour & 0xFF);
    const bool one_byte = low == (colour >> 8);  // black, the game's clear colour
    for (std::int32_t row = clip.y; row < clip.y + clip.h; ++row) {
        std::uint8_t* d = to.pixels + row * to.pitch + clip.x * 2;
        if (one_byte) {
            std::memset(d, low, static_cast<std::size_t>(clip.w) * 2);
        } else {
            std::fill_n(reinterpret_cast<std::uint16_t*>(d), clip.w, colour);
        }
    }
}

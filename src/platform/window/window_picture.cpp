// SPDX-License-Identifier: MIT
// Scaling the changed parts of the screen into the desktop window.
#include "platform/window/window_picture.h"

#include <cstring>

#include "platform/window/update_rects.h"

Rgb rgb_of_565(std::uint16_t pixel) {
    const std::uint32_t r = pixel >> 11;
    const std::uint32_t g = (pixel >> 5) & 0x3F;
    const std::uint32_t b = pixel & 0x1F;
    return {static_cast<std::uint8_t>((r << 3) | (r >> 2)),
            static_cast<std::uint8_t>((g << 2) | (g >> 4)),
            static_cast<std::uint8_t>((b << 3) | (b >> 2))};
}

bool can_scale_into(const WindowPixels& window, const Placement& place) {
    const bool fits =
        window.w >= LOGICAL_WIDTH * place.factor && window.h >= LOGICAL_HEIGHT * place.factor;
    return fits && (window.same_format || window.bytes_per_pixel == 4);
}

namespace {

// The whole screen counts as changed: copied as last shown, one rectangle.
void take_whole_screen(const ScreenPixels& screen, ShownPicture& shown) {
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT; ++y) {
        std::memcpy(shown.last.data() + y * LOGICAL_WIDTH, screen.pixels + y * screen.pitch,
                    LOGICAL_WIDTH * sizeof(std::uint16_t));
    }
    shown.changes.count = 1;
    shown.changes.rects[0] = {0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT};
}

}  // namespace

bool scale_changes_into(const ScreenPixels& screen, const WindowPixels& window,
                        const Placement& place, const std::uint32_t* colours, ShownPicture& shown) {
    const bool whole = shown.send_whole;
    if (whole) {
        take_whole_screen(screen, shown);
    } else {
        take_window_changes(screen.pixels, screen.pitch, shown.last, shown.changes, place.factor);
    }
    std::uint8_t* target =
        window.pixels + place.y * window.pitch + place.x * window.bytes_per_pixel;
    const std::int32_t k = place.factor;
    for (std::int32_t i = 0; i < shown.changes.count; ++i) {
        const ScreenRect& r = shown.changes.rects[i];
        const std::uint8_t* from = screen.pixels + r.y * screen.pitch + r.x * 2;
        std::uint8_t* to = target + r.y * k * window.pitch + r.x * k * window.bytes_per_pixel;
        if (window.same_format) {
            scale_pixel_rows(from, screen.pitch, r.w, r.h, to, window.pitch, k);
        } else {
            scale_pixel_rows_mapped(from, screen.pitch, r.w, r.h, to, window.pitch, k, colours);
        }
    }
    shown.send_whole = false;
    return whole || changed_area(shown.changes) >= LOGICAL_WIDTH * LOGICAL_HEIGHT / 2;
}

ScreenRect window_rect(const ScreenRect& r, const Placement& place) {
    const std::int32_t k = place.factor;
    return {place.x + r.x * k, place.y + r.y * k, r.w * k, r.h * k};
}

bool window_holds_screen(const ScreenPixels& screen, const WindowPixels& window,
                         const std::uint32_t* colours) {
    const Placement place = centred_placement(window.w, window.h);
    if (!can_scale_into(window, place)) {
        return false;
    }
    const std::int32_t k = place.factor;
    for (std::int32_t y = 0; y < LOGICAL_HEIGHT * k; ++y) {
        const auto* from =
            reinterpret_cast<const std::uint16_t*>(screen.pixels + (y / k) * screen.pitch);
        const std::uint8_t* row =
            window.pixels + (place.y + y) * window.pitch + place.x * window.bytes_per_pixel;
        for (std::int32_t x = 0; x < LOGICAL_WIDTH * k; ++x) {
            const std::uint16_t pixel = from[x / k];
            const bool same =
                window.same_format
                    ? reinterpret_cast<const std::uint16_t*>(row)[x] == pixel
                    : reinterpret_cast<const std::uint32_t*>(row)[x] == colours[pixel];
            if (!same) {
                return false;
            }
        }
    }
    return true;
}

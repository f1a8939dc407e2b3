// SPDX-License-Identifier: MIT
// The threat map: falling bombs mark the columns they endanger, and the autopilot
// steps away from the heavier side. Entries and sums saturate instead of
// overflowing, since in play nothing clears the map for a whole game.
#include "world/threat_map.h"

#include <cstdint>
#include <limits>

#include "core/playfield.h"

std::array<std::int32_t, THREAT_COLUMNS> threat_map{};

namespace {

constexpr std::int32_t SHIP_HEIGHT_MARK = 65536;
constexpr std::int32_t FAR_MARK_BASE = 240;
constexpr std::int32_t NEAR_BAND = 8;
constexpr std::int32_t SCAN_LEFT = 12;  // columns c - 12 .. c + 11
constexpr std::int32_t SCAN_RIGHT = 11;
constexpr std::int32_t CALM_SUM = 256;
constexpr std::int32_t AUTOPILOT_STEP = 2;

std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
    if (b > 0 && a > top - b) {
        return top;
    }
    if (b < 0 && a < bottom - b) {
        return bottom;
    }
    return a + b;
}

void add_mark(std::int32_t column, std::int32_t amount) {
    threat_map[column] = saturating_add(threat_map[column], amount);
}

bool on_map(std::int32_t column) {
    return column >= 0 && column < THREAT_COLUMNS;
}

}  // namespace

void mark_threat(const Entity& bomb) {
    const std::int32_t x = bomb.x;
    if (x < 1 || x > THREAT_COLUMNS - 2) {
        return;  // the three marked columns must lie on the map
    }
    const std::int32_t d = entity_pool[0].y - bomb.y;  // how far the bomb is above the ship
    std::int32_t amount = 0;
    if (d <= -NEAR_BAND) {
        return;
    }
    if (d <= NEAR_BAND) {
        amount = SHIP_HEIGHT_MARK;
    } else if (d > threat_map[x]) {
        amount = FAR_MARK_BASE - d;
    } else {
        return;
    }
    add_mark(x - 1, amount);
    add_mark(x, amount);
    add_mark(x + 1, amount);
}

std::int32_t autopilot_step() {
    const std::int32_t c = entity_pool[0].x;
    std::int32_t sum = 0;
    for (std::int32_t column = c - SCAN_LEFT; column <= c + SCAN_RIGHT; ++column) {
        if (on_map(column)) {
            sum = saturating_add(sum, threat_map[column]);
        }
    }
    std::int32_t step = 0;
    if (sum > CALM_SUM) {
        std::int32_t reach = c - SHIP_MIN_X;
        if (SHIP_MAX_X - c < reach) {
            reach = SHIP_MAX_X - c;
        }
        std::int32_t left = 0;
        std::int32_t right = 0;
        for (std::int32_t k = 0; k <= reach; ++k) {
            if (on_map(c - k)) {
                left = saturating_add(left, saturating_add(threat_map[c - k], k));
            }
            if (on_map(c + k)) {
                right = saturating_add(right, saturating_add(threat_map[c + k], k));
            }
        }
        step = right <= left ? AUTOPILOT_STEP : -AUTOPILOT_STEP;
    }
    threat_map.fill(0);
    return step;
}

// SPDX-License-Identifier: MIT
#include "pixel_grid.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Turns pictures held as characters into pixels. cut_from_band and mirror_half only build
// character data; paint_grid and paint_rows walk such data and pass each character here with its
// offset added. '.' returns before the lookup, the first palette entry with a matching key wins,
// and an unknown key ends the process with status 1.
void paint_cell(Image& image, int x, int y, char key, const Palette& palette) {
    if (key == '.')
        return;
    for (const PaletteEntry& entry : palette) {
        if (entry.key == key) {
            put_pixel(image, x, y, entry.colour);
            return;
        }
    }
    std::fprintf(stderr, "assetgen: no palette colour for '%c'\n", key);
    std::exit(1);
}
}  // namespace

void paint_grid(Image& image, int x, int y, const Grid& grid, const Palette& palette) {
    for (std::size_t row = 0; row < grid.size(); ++row) {
        const std::size_t n = grid[row].size();
        for (std::size_t col = 0; col < n; ++col)
            paint_cell(image, x + static_cast<int>(col), y + static_cast<int>(row), grid[row][col],
                       palette);
    }
}

std::vector<std::vector<char>> mirror_half(const Grid& half) {
    std::vector<std::vector<char>> rows;
    for (const std::string& line : half) {
        const int n = static_cast<int>(line.size());
        // Needs n of at least 1, since the width is 2n-1. With n = 11 the row has 21 columns: i =
        // 0 fills 0 and 20, and i = 10 writes the centre column 10 twice with the same character.
        std::vector<char> row(static_cast<std::size_t>(2 * n - 1));
        for (int i = 0; i < n; ++i) {
            row[i] = line[i];
            row[2 * n - 2 - i] = line[i];
        }
        rows.push_back(row);
    }
    return rows;
}

void paint_rows(Image& image, int x, int y, const std::vector<std::vector<char>>& rows,
                const Palette& palette) {
    for (std::size_t row = 0; row < rows.size(); ++row)
        for (std::size_t col = 0; col < rows[row].size(); ++col)
            paint_cell(image, x + static_cast<int>(col), y + static_cast<int>(row), rows[row][col],
                       palette);
}

// Each picture takes width + 1 characters of a line, the extra one being the blank column, so with
// width 11 index 2 starts at character 24.
Grid cut_from_band(const char* const* band, int rows, int width, int index) {
    Grid grid;
    for (int row = 0; row < rows; ++row)
        grid.push_back(std::string(band[row]).substr(static_cast<std::size_t>(index * (width + 1)),
                                                     static_cast<std::size_t>(width)));
    return grid;
}

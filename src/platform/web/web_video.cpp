// SPDX-License-Identifier: MIT
// The screen in a web page. The browser's SDL keeps every surface in a canvas of
// its own and copies a whole canvas back into memory after each blit, and it
// cannot honour a colour key; so here the sprite sheet, the canvas and the screen
// are plain pixel arrays, drawn with the same magenta key and clipping as SDL's
// blits. Their pixels are kept as the page's canvas takes them (bytes R, G, B, A
// in memory order), so that nothing is converted per frame. After the frames of
// a display refresh, only the rows they changed are put on the page's canvas; a
// screen that does not change puts nothing.
#include <SDL/SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/platform.h"
#include "core/screen_size.h"
#include "core/sheet_layout.h"
#include "platform/backend.h"
#include "platform/rules/bmp_reader.h"
#include "platform/run/canvas_failure.h"
#include "platform/sdl1/sdl1_handles.h"
#include "platform/web/web_screen.h"

namespace {

constexpr std::int32_t SCREEN_WIDTH = LOGICAL_WIDTH;
constexpr std::int32_t SCREEN_HEIGHT = LOGICAL_HEIGHT;

// A pixel as the page's canvas takes it: R, G, B and an opaque A in memory order.
constexpr std::uint32_t page_pixel(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return 0xFF000000u | (b << 16) | (g << 8) | r;
}
constexpr std::uint32_t MAGENTA = page_pixel(255, 0, 255);
constexpr std::uint32_t BLACK = page_pixel(0, 0, 0);

struct Picture {
    std::int32_t w = 0, h = 0;
    std::vector<std::uint32_t> px;  // page pixels, top row first
};

SDL_Surface* window = nullptr;
Picture sprite_sheet;
Picture canvas;
bool canvas_keyed = false;  // a loaded picture's magenta shows the screen through

// Reads a BMP into a picture of its own; false with why.
bool read_picture(const char* path, Picture& out, std::string& why) {
    RgbPicture read;
    if (!read_bmp(path, read, why)) {
        return false;
    }
    out.w = read.width;
    out.h = read.height;
    out.px.resize(static_cast<std::size_t>(read.width) * read.height);
    for (std::size_t i = 0; i < out.px.size(); ++i) {
        const std::uint8_t* rgb = &read.rgb[i * 3];
        out.px[i] = page_pixel(rgb[0], rgb[1], rgb[2]);
    }
    return true;
}

// A canvas picture is the drawing surface for the whole run: one of another size
// than the screen is refused like one that cannot be read.
bool read_canvas_picture(const char* path, Picture& out, std::string& why) {
    if (!read_picture(path, out, why)) {
        return false;
    }
    if (out.w != SCREEN_WIDTH || out.h != SCREEN_HEIGHT) {
        why = std::to_string(out.w) + "x" + std::to_string(out.h) + ", not " +
              std::to_string(SCREEN_WIDTH) + "x" + std::to_string(SCREEN_HEIGHT);
        return false;
    }
    return true;
}

// A start-up picture the game cannot do without: says which one and why.
bool say_if_missing(bool loaded, const char* path, const std::string& why) {
    if (!loaded) {
        std::printf("Cannot load %s: %s\n", path, why.c_str());
    }
    return loaded;
}

// Rows [first, first + count) of a picture.
struct Rows {
    std::int32_t first = 0, count = 0;
};

// Copies w x h pixels from (sx, sy) of one picture to (dx, dy) of another, clipped
// to both, leaving out magenta when keyed; the rows of the target it drew into.
Rows copy_rect(const Picture& from, std::int32_t sx, std::int32_t sy, Picture& to, std::int32_t dx,
               std::int32_t dy, std::int32_t w, std::int32_t h, bool keyed) {
    if (sx < 0)
        w += sx, dx -= sx, sx = 0;
    if (sy < 0)
        h += sy, dy -= sy, sy = 0;
    if (dx < 0)
        w += dx, sx -= dx, dx = 0;
    if (dy < 0)
        h += dy, sy -= dy, dy = 0;
    if (sx + w > from.w)
        w = from.w - sx;
    if (sy + h > from.h)
        h = from.h - sy;
    if (dx + w > to.w)
        w = to.w - dx;
    if (dy + h > to.h)
        h = to.h - dy;
    if (w <= 0 || h <= 0) {
        return Rows{};
    }
    for (std::int32_t y = 0; y < h; ++y) {
        const std::uint32_t* s = &from.px[static_cast<std::size_t>((sy + y) * from.w + sx)];
        std::uint32_t* d = &to.px[static_cast<std::size_t>((dy + y) * to.w + dx)];
        if (!keyed) {
            std::memcpy(d, s, static_cast<std::size_t>(w) * sizeof *s);
            continue;
        }
        for (std::int32_t x = 0; x < w; ++x) {
            if (s[x] != MAGENTA) {
                d[x] = s[x];
            }
        }
    }
    return Rows{dy, h};
}

// The screen as the page shows it once the rows changed since the last display
// refresh are put there: the canvas is compared with it and copied into it
// directly, so that no frame copies the canvas whole. The rows above the canvas
// stay black. Made once, at the screen's opening.
std::vector<std::uint32_t> page_pixels;
std::array<bool, SCREEN_HEIGHT> row_changed{};
bool screen_due = false;  // a presented frame changed rows the page has not drawn

// Which rows may hold anything but black: of the canvas, drawn into since they
// were last cleared; of the page's pixels, by the rows taken into them. A row
// black in both is neither cleared nor compared: on the title, most rows are
// black sky.
std::array<bool, SCREEN_HEIGHT> canvas_row_inked{};
std::array<bool, SCREEN_HEIGHT> shown_row_inked{};

// Two pixels as one word: a row is compared two at a time.
std::uint64_t pixel_pair(const std::uint32_t* at) {
    std::uint64_t pair;
    std::memcpy(&pair, at, sizeof pair);
    return pair;
}

// Brings a row of the page's pixels up to a row of the canvas, leaving out
// magenta when keyed; true when it changed. Only the span from the first
// differing pixel to the last is copied.
bool take_row(const std::uint32_t* now, std::uint32_t* shown, bool keyed) {
    if (keyed) {
        bool changed = false;
        for (std::int32_t x = 0; x < SCREEN_WIDTH; ++x) {
            if (now[x] != MAGENTA && now[x] != shown[x]) {
                shown[x] = now[x];
                changed = true;
            }
        }
        return changed;
    }
    static_assert(SCREEN_WIDTH % 2 == 0, "rows are compared two pixels at a time");
    std::int32_t first = 0;
    while (first < SCREEN_WIDTH && pixel_pair(now + first) == pixel_pair(shown + first)) {
        first += 2;
    }
    if (first == SCREEN_WIDTH) {
        return false;
    }
    std::int32_t end = SCREEN_WIDTH;
    while (pixel_pair(now + end - 2) == pixel_pair(shown + end - 2)) {
        end -= 2;
    }
    std::copy(now + first, now + end, shown + first);
    return true;
}

// Puts rows [first, first + rows) of the page's pixels on the canvas. The image
// over the program's memory is made again only when that memory has grown.
void put_rows(std::int32_t first, std::int32_t rows) {
    EM_ASM(
        {
            var image = Module.zorvakImage;
            if (!image || image.data.buffer != HEAPU8.buffer) {
                image =
                    new ImageData(new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4), $1, $2);
                Module.zorvakImage = image;
                Module.zorvakContext = Module.canvas.getContext('2d');
            }
            Module.zorvakContext.putImageData(image, 0, 0, 0, $3, $1, $4);
        },
        page_pixels.data(), SCREEN_WIDTH, SCREEN_HEIGHT, first, rows);
}

}  // namespace

SDL_Joystick* joystick = nullptr;

bool open_video() {
    // The canvas is drawn here, never through the surface: SDL need not read it
    // back or force its alpha.
    EM_ASM({
        SDL.defaults.copyOnLock = false;
        SDL.defaults.discardOnLock = true;
        SDL.defaults.opaqueFrontBuffer = false;
    });
    window = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, 32, SDL_SWSURFACE);
    if (window == nullptr) {
        std::printf("Cannot open the %dx%d screen: %s\n", SCREEN_WIDTH, SCREEN_HEIGHT,
                    SDL_GetError());
        return false;
    }
    // Black, as the screen opens; all of it put on the page at the first frame.
    page_pixels.assign(static_cast<std::size_t>(SCREEN_WIDTH) * SCREEN_HEIGHT, BLACK);
    shown_row_inked.fill(false);
    canvas_row_inked.fill(false);
    row_changed.fill(true);
    screen_due = false;
    std::string why;
    if (!say_if_missing(read_picture("data/graphics.bmp", sprite_sheet, why), "data/graphics.bmp",
                        why) ||
        !say_if_missing(read_canvas_picture("data/splash.bmp", canvas, why), "data/splash.bmp",
                        why)) {
        return false;
    }
    std::fill(canvas.px.begin(), canvas.px.end(), BLACK);
    canvas_keyed = true;
    return true;
}

// The picture is read and checked apart from the canvas: one that fails leaves
// no canvas at all for the rest of the frame, which is then not presented.
void load_canvas(const char* path) {
    Picture loaded;
    std::string why;
    if (!read_canvas_picture(path, loaded, why)) {
        canvas = Picture{};
        end_run_for_canvas(path, why.c_str());
        return;
    }
    canvas = std::move(loaded);
    canvas_keyed = true;
    canvas_row_inked.fill(true);
}

// A row's pixels black, two at a time: clearing is a sizeable part of the frame.
void fill_row_black(std::uint32_t* at) {
    constexpr std::uint64_t pair = (static_cast<std::uint64_t>(BLACK) << 32) | BLACK;
    for (std::int32_t x = 0; x < SCREEN_WIDTH; x += 2) {
        std::memcpy(at + x, &pair, sizeof pair);
    }
}

// Only the rows drawn into since the last clear: the others are black already.
void clear_canvas() {
    canvas_keyed = false;
    if (canvas.px.empty()) {
        return;
    }
    for (std::int32_t y = 0; y < SCREEN_HEIGHT; ++y) {
        if (canvas_row_inked[static_cast<std::size_t>(y)]) {
            fill_row_black(&canvas.px[static_cast<std::size_t>(y) * SCREEN_WIDTH]);
            canvas_row_inked[static_cast<std::size_t>(y)] = false;
        }
    }
}

void blit_sprite(std::int32_t src_x, std::int32_t src_y, std::int32_t dst_x, std::int32_t dst_y,
                 std::int32_t w, std::int32_t h) {
    const Rows drawn = copy_rect(sprite_sheet, units_to_pixels(src_x), units_to_pixels(src_y),
                                 canvas, units_to_pixels(dst_x), units_to_pixels(dst_y),
                                 units_to_pixels(w), units_to_pixels(h), true);
    std::fill_n(canvas_row_inked.begin() + drawn.first, drawn.count, true);
}

void present_canvas() {
    if (window == nullptr || canvas.px.empty()) {
        return;
    }
    // The canvas is the screen's size: its bottom rows fall below the screen.
    bool changed = false;
    for (std::int32_t y = CANVAS_TOP; y < SCREEN_HEIGHT; ++y) {
        const bool inked = canvas_row_inked[static_cast<std::size_t>(y - CANVAS_TOP)];
        bool& shown_inked = shown_row_inked[static_cast<std::size_t>(y)];
        if (!inked && !shown_inked) {
            continue;  // black on both sides
        }
        if (take_row(&canvas.px[static_cast<std::size_t>((y - CANVAS_TOP) * SCREEN_WIDTH)],
                     &page_pixels[static_cast<std::size_t>(y) * SCREEN_WIDTH], canvas_keyed)) {
            row_changed[static_cast<std::size_t>(y)] = true;
            changed = true;
        }
        // A keyed canvas leaves the page's pixels under its magenta as they were.
        shown_inked = inked || (canvas_keyed && shown_inked);
    }
    screen_due = screen_due || changed || row_changed[0];  // the first frame puts it all
}

void show_due_screen() {
    if (!screen_due || window == nullptr) {
        return;
    }
    screen_due = false;
    // One put from the first changed row to the last: each put costs the page
    // far more than the rows between two changes.
    std::int32_t first = SCREEN_HEIGHT;
    std::int32_t last = -1;
    for (std::int32_t y = 0; y < SCREEN_HEIGHT; ++y) {
        if (row_changed[static_cast<std::size_t>(y)]) {
            row_changed[static_cast<std::size_t>(y)] = false;
            first = first < y ? first : y;
            last = y;
        }
    }
    if (last >= first) {
        put_rows(first, last - first + 1);
    }
}

bool save_screen(const char*) {
    return false;
}

void free_pictures() {
    sprite_sheet = Picture{};
    canvas = Picture{};
    page_pixels = std::vector<std::uint32_t>{};
    row_changed.fill(false);
    canvas_row_inked.fill(false);
    shown_row_inked.fill(false);
    screen_due = false;
}

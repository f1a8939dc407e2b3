// SPDX-License-Identifier: MIT
// The game's own copy of sheet rectangles against SDL's blit, on the SDL this
// test is built for: every clipping case must leave the same canvas, byte for
// byte, keyed and plain, and the fill the same as SDL's fill.
#ifdef ZORVAK_TEST_SDL2
#include <SDL2/SDL.h>
constexpr Uint32 KEY_ON = SDL_TRUE;
#else
#include <SDL/SDL.h>
constexpr Uint32 KEY_ON = SDL_SRCCOLORKEY;
#endif
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/rules/sheet_pixel.h"

namespace {

constexpr Uint16 KEY = 0xF81F;  // magenta in 5-6-5

SDL_Surface* make_surface(int w, int h) {
    return SDL_CreateRGBSurface(0, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
}

// Where the sheet holds the key: single pixels on a diagonal and in a corner, or
// stripes three pixels wide, so that fours of pixels that are all key, all
// opaque and mixed begin and end inside a copied rectangle and at its edges. A canvas holds none.
enum class Keys { NONE, DIAGONAL, STRIPES };

bool holds_key(Keys keys, int x, int y) {
    switch (keys) {
        case Keys::DIAGONAL:
            return x == y || (x < 2 && y < 2);
        case Keys::STRIPES:
            return (x / 3 + y) % 2 == 0;
        case Keys::NONE:
            break;
    }
    return false;
}

// Distinct pixels from `base` on, the key where `keys` puts it.
void paint(SDL_Surface* s, Uint16 base, Keys keys) {
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint16*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            row[x] = holds_key(keys, x, y) ? KEY : static_cast<Uint16>(base + y * 64 + x);
        }
    }
}

std::vector<Uint8> bytes(const SDL_Surface* s) {
    const auto* p = static_cast<const Uint8*>(s->pixels);
    return {p, p + s->pitch * s->h};
}

SourcePixels source_of(const SDL_Surface* s) {
    return {static_cast<const std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

TargetPixels target_of(SDL_Surface* s) {
    const SDL_Rect& c = s->clip_rect;
    return {static_cast<std::uint8_t*>(s->pixels), s->pitch, {c.x, c.y, c.w, c.h}};
}

struct CopyCase {
    const char* name;
    CopyRect source;
    int dx, dy;
    ClipArea clip;  // of the 20 x 14 canvas
};

void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

const CopyCase COPY_CASES[] = {
    {"inside", {2, 1, 5, 4}, 3, 2, {0, 0, 20, 14}},
    {"single pixel", {3, 3, 1, 1}, 7, 7, {0, 0, 20, 14}},
    {"single key pixel", {4, 4, 1, 1}, 7, 7, {0, 0, 20, 14}},
    {"whole sheet", {0, 0, 16, 12}, 0, 0, {0, 0, 20, 14}},
    {"source left of the sheet", {-3, 2, 6, 4}, 5, 5, {0, 0, 20, 14}},
    {"source above the sheet", {2, -4, 5, 6}, 5, 5, {0, 0, 20, 14}},
    {"source past the sheet's right and bottom", {13, 9, 8, 8}, 1, 1, {0, 0, 20, 14}},
    {"source wholly off the sheet", {-9, 0, 5, 5}, 2, 2, {0, 0, 20, 14}},
    {"destination off the left and top", {1, 1, 6, 6}, -3, -2, {0, 0, 20, 14}},
    {"destination past the right and bottom", {1, 1, 8, 8}, 16, 10, {0, 0, 20, 14}},
    {"destination wholly off", {1, 1, 4, 4}, 25, 3, {0, 0, 20, 14}},
    {"clip cuts every side", {0, 0, 16, 12}, 1, 1, {4, 3, 7, 5}},
    {"clip and a source off the sheet", {-2, -2, 9, 9}, 2, 2, {5, 6, 10, 3}},
    {"empty source", {3, 3, 0, 4}, 2, 2, {0, 0, 20, 14}},
    {"empty clip", {3, 3, 4, 4}, 2, 2, {6, 6, 0, 0}},
};

class SheetCopy : public testing::TestWithParam<CopyCase> {
   protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(0), 0) << SDL_GetError(); }
    void TearDown() override { SDL_Quit(); }
};

// How our copy is asked for: plain, keyed looking at every pixel, keyed through
// the sheet's measured mask.
enum class Way { PLAIN, KEYED, KEYED_BY_MASK };

TEST_P(SheetCopy, LeavesTheCanvasSdlsBlitLeaves) {
    const CopyCase& c = GetParam();
    for (const Keys keys : {Keys::DIAGONAL, Keys::STRIPES}) {
        for (const Way way : {Way::PLAIN, Way::KEYED, Way::KEYED_BY_MASK}) {
            SCOPED_TRACE(std::string(keys == Keys::DIAGONAL ? "diagonal key, " : "striped key, ") +
                         (way == Way::PLAIN   ? "plain"
                          : way == Way::KEYED ? "keyed"
                                              : "keyed through the mask"));
            const bool keyed = way != Way::PLAIN;
            SDL_Surface* sheet = make_surface(16, 12);
            SDL_Surface* by_sdl = make_surface(20, 14);
            SDL_Surface* ours = make_surface(20, 14);
            paint(sheet, 0x0800, keys);
            paint(by_sdl, 0x4000, Keys::NONE);
            paint(ours, 0x4000, Keys::NONE);
            SDL_SetColorKey(sheet, keyed ? KEY_ON : 0, KEY);
            static KeyMask mask;  // as large as the sprite sheet: not on the stack
            measure_key_mask(source_of(sheet), KEY, mask);
            SDL_Rect clip = {
                static_cast<decltype(clip.x)>(c.clip.x), static_cast<decltype(clip.y)>(c.clip.y),
                static_cast<decltype(clip.w)>(c.clip.w), static_cast<decltype(clip.h)>(c.clip.h)};
            SDL_SetClipRect(by_sdl, &clip);
            SDL_SetClipRect(ours, &clip);

            SDL_Rect source = {static_cast<decltype(source.x)>(c.source.x),
                               static_cast<decltype(source.y)>(c.source.y),
                               static_cast<decltype(source.w)>(c.source.w),
                               static_cast<decltype(source.h)>(c.source.h)};
            SDL_Rect destination = {static_cast<decltype(destination.x)>(c.dx),
                                    static_cast<decltype(destination.y)>(c.dy), 0, 0};
            ASSERT_EQ(SDL_BlitSurface(sheet, &source, by_sdl, &destination), 0) << SDL_GetError();
            copy_sheet_rect(source_of(sheet), c.source, keyed, KEY, target_of(ours), c.dx, c.dy,
                            way == Way::KEYED_BY_MASK ? mask_for(mask, KEY) : nullptr);
            EXPECT_EQ(bytes(ours), bytes(by_sdl));

            for (const Uint16 colour : {Uint16{0x1234}, Uint16{0}}) {  // two bytes, and black
                SDL_FillRect(by_sdl, nullptr, colour);
                fill_pixels(target_of(ours), colour);
                EXPECT_EQ(bytes(ours), bytes(by_sdl)) << "after a fill with " << colour;
            }
            SDL_FreeSurface(sheet);
            SDL_FreeSurface(by_sdl);
            SDL_FreeSurface(ours);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetCopy, testing::ValuesIn(COPY_CASES),
                         [](const testing::TestParamInfo<CopyCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

// A mask measured for one key is never used for another, and a picture larger
// than the sprite sheet, which the table cannot hold, gets none.
TEST(KeyMask, IsForTheKeyItWasMeasuredFor) {
    const std::uint16_t pixels[] = {KEY, 1, 2};
    static KeyMask mask;
    EXPECT_EQ(mask_for(mask, KEY), nullptr) << "none measured";
    measure_key_mask({reinterpret_cast<const std::uint8_t*>(pixels), 6, 3, 1}, KEY, mask);
    EXPECT_NE(mask_for(mask, KEY), nullptr);
    EXPECT_EQ(mask_for(mask, 1), nullptr);
    measure_key_mask({reinterpret_cast<const std::uint8_t*>(pixels), 802, 401, 160}, KEY, mask);
    EXPECT_EQ(mask_for(mask, KEY), nullptr) << "a row wider than the sheet's";
    measure_key_mask({reinterpret_cast<const std::uint8_t*>(pixels), 6, 3, 1}, KEY, mask);
    measure_key_mask({reinterpret_cast<const std::uint8_t*>(pixels), 800, 400, 161}, KEY, mask);
    EXPECT_EQ(mask_for(mask, KEY), nullptr) << "one row more than the sheet's";
}

}  // namespace

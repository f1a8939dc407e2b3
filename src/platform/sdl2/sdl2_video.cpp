// SPDX-License-Identifier: MIT
// The screen, the sprite sheet and the canvas on SDL 2's surfaces, drawn as on
// SDL 1.2: the screen an off-screen 320 x 240 picture of 16 bits (5-6-5), which
// the window (sdl2_window.cpp) shows enlarged. Logical units become pixels here.
#include <SDL2/SDL.h>

#include <cstdio>

#include "core/platform.h"
#include "core/screen_size.h"
#include "core/sheet_layout.h"
#include "platform/backend.h"
#include "platform/rules/asset_headers.h"
#include "platform/rules/sheet_pixel.h"
#include "platform/run/canvas_failure.h"
#include "platform/sdl2/sdl2_window.h"

namespace {

SDL_Surface* screen = nullptr;        // the off-screen screen the window shows
SDL_Surface* sprite_sheet = nullptr;  // "data/graphics.bmp" in the screen's format
SDL_Surface* canvas = nullptr;        // the picture every frame is drawn into
Uint32 clear_colour = 0;
Uint32 magenta = 0;
KeyMask sheet_mask;  // the sprite sheet's, which glyphs and sprites are copied through
// Whether the canvas still holds a loaded picture, whose magenta shows the screen
// through; a cleared canvas is presented by a plain copy.
bool canvas_keyed = false;

// Reads a BMP and converts it once to the screen's format, so that no blit has to.
SDL_Surface* load_picture(const char* path) {
    if (const char* refused = bmp_file_refused(path)) {
        SDL_SetError("%s", refused);  // before SDL allocates for it, or waits on it
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) {
        return nullptr;  // SDL's error names the file, as SDL 1.2's does
    }
    SDL_Surface* read = SDL_LoadBMP_RW(file, 1);
    if (read == nullptr) {
        return nullptr;
    }
    SDL_Surface* result = SDL_ConvertSurface(read, screen->format, 0);
    SDL_FreeSurface(read);
    return result;
}

// A canvas picture of another size than the screen is refused like a missing one.
SDL_Surface* load_canvas_picture(const char* path) {
    SDL_Surface* picture = load_picture(path);
    if (picture != nullptr && (picture->w != LOGICAL_WIDTH || picture->h != LOGICAL_HEIGHT)) {
        SDL_SetError("%dx%d, not %dx%d", picture->w, picture->h, LOGICAL_WIDTH, LOGICAL_HEIGHT);
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
    if (picture != nullptr) {
        SDL_SetColorKey(picture, SDL_TRUE, magenta);
    }
    return picture;
}

SDL_Surface* say_if_missing(SDL_Surface* picture, const char* path) {
    if (picture == nullptr) {
        std::printf("Cannot load %s: %s\n", path, SDL_GetError());
    }
    return picture;
}

// Both surfaces ours, of the one 16-bit format, unlocked, blended by no alpha
// or colour: copied here as SDL's blit would, without its set-up for every call.
bool copies_directly(SDL_Surface* from, SDL_Surface* to) {
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    Uint8 alpha = 0;
    Uint8 r = 0, g = 0, b = 0;
    return from->format->format == to->format->format && from->format->BytesPerPixel == 2 &&
           !SDL_MUSTLOCK(from) && !SDL_MUSTLOCK(to) && SDL_GetSurfaceBlendMode(from, &blend) == 0 &&
           blend == SDL_BLENDMODE_NONE && SDL_GetSurfaceAlphaMod(from, &alpha) == 0 &&
           alpha == 255 && SDL_GetSurfaceColorMod(from, &r, &g, &b) == 0 && (r & g & b) == 255;
}

SourcePixels source_pixels(const SDL_Surface* s) {
    return {static_cast<const std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

TargetPixels target_pixels(SDL_Surface* s) {
    const SDL_Rect& clip = s->clip_rect;
    return {static_cast<std::uint8_t*>(s->pixels), s->pitch, {clip.x, clip.y, clip.w, clip.h}};
}

// SDL's blit of `from` onto `to`, or the same copy made here. False when SDL fails.
bool blit(SDL_Surface* from, const SDL_Rect* source, SDL_Surface* to, SDL_Rect destination) {
    if (!copies_directly(from, to)) {
        return SDL_BlitSurface(from, source, to, &destination) == 0;
    }
    Uint32 key = 0;
    const bool keyed = SDL_GetColorKey(from, &key) == 0;
    const CopyRect rect = source != nullptr ? CopyRect{source->x, source->y, source->w, source->h}
                                            : CopyRect{0, 0, from->w, from->h};
    const auto key16 = static_cast<std::uint16_t>(key);
    copy_sheet_rect(source_pixels(from), rect, keyed, key16, target_pixels(to), destination.x,
                    destination.y, from == sprite_sheet ? mask_for(sheet_mask, key16) : nullptr);
    return true;
}

}  // namespace

bool open_video() {
    if (!open_window()) {
        std::printf("Cannot open the %dx%d screen: %s\n", LOGICAL_WIDTH, LOGICAL_HEIGHT,
                    SDL_GetError());
        return false;
    }
    SDL_ShowCursor(SDL_DISABLE);
    free_pictures();
    screen = SDL_CreateRGBSurfaceWithFormat(0, LOGICAL_WIDTH, LOGICAL_HEIGHT, 16,
                                            SDL_PIXELFORMAT_RGB565);
    if (screen == nullptr) {
        std::printf("Cannot make the %dx%d screen: %s\n", LOGICAL_WIDTH, LOGICAL_HEIGHT,
                    SDL_GetError());
        return false;
    }
    attach_screen(screen);
    magenta = SDL_MapRGB(screen->format, 255, 0, 255);
    clear_colour = SDL_MapRGB(screen->format, 0, 0, 0);
    sprite_sheet = say_if_missing(load_picture("data/graphics.bmp"), "data/graphics.bmp");
    if (sprite_sheet != nullptr) {
        SDL_SetColorKey(sprite_sheet, SDL_TRUE, magenta);
        if (!SDL_MUSTLOCK(sprite_sheet)) {
            measure_key_mask(source_pixels(sprite_sheet), static_cast<std::uint16_t>(magenta),
                             sheet_mask);
        }
    }
    canvas = sprite_sheet
                 ? say_if_missing(load_canvas_picture("data/splash.bmp"), "data/splash.bmp")
                 : nullptr;
    if (canvas == nullptr) {
        return false;
    }
    canvas_keyed = true;
    SDL_FillRect(canvas, nullptr, clear_colour);
    return true;
}

void load_canvas(const char* path) {
    SDL_FreeSurface(canvas);
    canvas = load_canvas_picture(path);
    if (canvas == nullptr) {
        end_run_for_canvas(path, SDL_GetError());
        return;
    }
    canvas_keyed = true;
}

void clear_canvas() {
    if (canvas == nullptr) {
        return;
    }
    if (copies_directly(canvas, canvas)) {
        fill_pixels(target_pixels(canvas), static_cast<std::uint16_t>(clear_colour));
    } else if (SDL_FillRect(canvas, nullptr, clear_colour) != 0) {
        std::puts("CLS ERROR! ");
        return;
    }
    if (canvas_keyed) {
        SDL_SetColorKey(canvas, SDL_FALSE, 0);
        canvas_keyed = false;
    }
}

void blit_sprite(std::int32_t src_x, std::int32_t src_y, std::int32_t dst_x, std::int32_t dst_y,
                 std::int32_t w, std::int32_t h) {
    SDL_Rect source = {units_to_pixels(src_x), units_to_pixels(src_y), units_to_pixels(w),
                       units_to_pixels(h)};
    SDL_Rect destination = {units_to_pixels(dst_x), units_to_pixels(dst_y), source.w, source.h};
    if (canvas == nullptr) {
        std::puts("SYSTEM_BLIT ERROR! ");
        return;
    }
    if (!blit(sprite_sheet, &source, canvas, destination)) {
        std::puts("SYSTEM_BLIT ERROR! ");
    }
}

void present_canvas() {
    if (canvas == nullptr) {
        return;
    }
    blit(canvas, nullptr, screen, {0, CANVAS_TOP, 0, 0});
    show_screen();
}

bool save_screen(const char* path) {
    return screen != nullptr && SDL_SaveBMP(screen, path) == 0;
}

void free_pictures() {
    SDL_FreeSurface(canvas);
    canvas = nullptr;
    SDL_FreeSurface(sprite_sheet);
    sprite_sheet = nullptr;
    sheet_mask.measured = false;
    if (screen != nullptr) {
        attach_screen(nullptr);
        SDL_FreeSurface(screen);
        screen = nullptr;
    }
}

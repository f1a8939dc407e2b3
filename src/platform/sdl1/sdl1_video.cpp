// SPDX-License-Identifier: MIT
// The screen, the sprite sheet and the canvas, on SDL's surfaces. Logical units
// become pixels here and nowhere else.
//
// On the handheld the screen is the display itself. On the desktop the screen is
// an off-screen 320 x 240 picture of 16 bits, which the window (sdl1_window.cpp)
// shows enlarged.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "core/platform.h"
#include "core/screen_size.h"
#include "core/sheet_layout.h"
#include "platform/backend.h"
#include "platform/rules/asset_headers.h"
#include "platform/rules/build_kind.h"
#include "platform/rules/sheet_pixel.h"
#include "platform/run/canvas_failure.h"
#include "platform/sdl1/sdl1_handles.h"
#include "platform/sdl1/sdl1_window.h"

namespace {

SDL_Surface* screen = nullptr;  // what the canvas is presented on; the display on the handheld
SDL_Surface* sprite_sheet = nullptr;  // "data/graphics.bmp" in the display format
SDL_Surface* canvas = nullptr;        // the picture every frame is drawn into
Uint32 clear_colour = 0;
KeyMask sheet_mask;  // the sprite sheet's, which glyphs and sprites are copied through
// Whether the canvas still holds a loaded picture, whose magenta must show the
// screen through. A cleared canvas cannot hold magenta (the sheet's magenta never
// reaches it), so it is presented by a plain copy, without testing every pixel.
bool canvas_keyed = false;

constexpr int SCREEN_WIDTH = LOGICAL_WIDTH;
constexpr int SCREEN_HEIGHT = LOGICAL_HEIGHT;
constexpr int SCREEN_BITS = 16;

// The off-screen 320 x 240 screen of 16 bits (5-6-5), as on the handheld; the
// pictures are converted to its format when loaded.
SDL_Surface* create_screen() {
    return SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS, 0xF800,
                                0x07E0, 0x001F, 0);
}

// Reads a BMP and converts it once to the screen's format, so that no blit has to.
SDL_Surface* load_picture(const char* path, Uint32 flags) {
    if (const char* refused = bmp_file_refused(path)) {
        SDL_SetError("%s", refused);  // before SDL allocates for it, or waits on it
        return nullptr;
    }
    SDL_Surface* read = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    if (read == nullptr) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_ConvertSurface(read, read->format, flags);
    SDL_FreeSurface(read);
    if (copy == nullptr) {
        return nullptr;
    }
    // The screen's format: the display's on the handheld, the off-screen one's here.
    SDL_Surface* result =
        SCALED_WINDOW ? SDL_ConvertSurface(copy, screen->format, flags) : SDL_DisplayFormat(copy);
    SDL_FreeSurface(copy);
    return result;
}

// A canvas picture is the drawing surface for the whole run: one of another size
// than the screen is refused like one that cannot be read.
SDL_Surface* load_canvas_picture(const char* path) {
    SDL_Surface* picture = load_picture(path, SDL_SRCCOLORKEY);
    if (picture != nullptr && (picture->w != SCREEN_WIDTH || picture->h != SCREEN_HEIGHT)) {
        SDL_SetError("%dx%d, not %dx%d", picture->w, picture->h, SCREEN_WIDTH, SCREEN_HEIGHT);
        SDL_FreeSurface(picture);
        picture = nullptr;
    }
    return picture;
}

// A start-up picture the game cannot do without: says which one and why.
SDL_Surface* say_if_missing(SDL_Surface* picture, const char* path) {
    if (picture == nullptr) {
        std::printf("Cannot load %s: %s\n", path, SDL_GetError());
    }
    return picture;
}

Uint32 magenta_key() {
    return SDL_MapRGB(sprite_sheet->format, 255, 0, 255);
}

// Both surfaces ours, of the one 16-bit format, unlocked, with no alpha and no
// run-length coding: copied here as SDL's blit would, without its set-up for
// every call.
bool copies_directly(const SDL_Surface* from, const SDL_Surface* to) {
    const SDL_PixelFormat& f = *from->format;
    const SDL_PixelFormat& t = *to->format;
    return f.BytesPerPixel == 2 && t.BytesPerPixel == 2 && f.Rmask == t.Rmask &&
           f.Gmask == t.Gmask && f.Bmask == t.Bmask && !SDL_MUSTLOCK(from) && !SDL_MUSTLOCK(to) &&
           ((from->flags | to->flags) & (SDL_RLEACCEL | SDL_SRCALPHA)) == 0;
}

SourcePixels source_pixels(const SDL_Surface* s) {
    return {static_cast<const std::uint8_t*>(s->pixels), s->pitch, s->w, s->h};
}

TargetPixels target_pixels(SDL_Surface* s) {
    const SDL_Rect& clip = s->clip_rect;
    return {static_cast<std::uint8_t*>(s->pixels), s->pitch, {clip.x, clip.y, clip.w, clip.h}};
}

// SDL's blit of `from` onto `to`, or the same copy made here. False when SDL fails.
bool blit(SDL_Surface* from, SDL_Rect* source, SDL_Surface* to, SDL_Rect& destination) {
    if (!copies_directly(from, to)) {
        return SDL_BlitSurface(from, source, to, &destination) != -1;
    }
    const CopyRect rect = source != nullptr ? CopyRect{source->x, source->y, source->w, source->h}
                                            : CopyRect{0, 0, from->w, from->h};
    const auto key = static_cast<std::uint16_t>(from->format->colorkey);
    copy_sheet_rect(source_pixels(from), rect, (from->flags & SDL_SRCCOLORKEY) != 0, key,
                    target_pixels(to), destination.x, destination.y,
                    from == sprite_sheet ? mask_for(sheet_mask, key) : nullptr);
    return true;
}

}  // namespace

SDL_Joystick* joystick = nullptr;

bool open_video() {
    SDL_Surface* display =
        SCALED_WINDOW ? open_window()
                      : SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS, SDL_HWPALETTE);
    if (display == nullptr) {
        std::printf("Cannot open the %dx%d screen: %s\n", SCREEN_WIDTH, SCREEN_HEIGHT,
                    SDL_GetError());  // before the joystick's own error replaces it
    }
    joystick = SDL_JoystickOpen(0);
    SDL_ShowCursor(0);
    if (display == nullptr) {
        return false;
    }
    free_pictures();
    screen = SCALED_WINDOW ? create_screen() : display;
    if (screen == nullptr) {
        std::printf("Cannot make the %dx%d screen: %s\n", SCREEN_WIDTH, SCREEN_HEIGHT,
                    SDL_GetError());
        return false;
    }
    if (SCALED_WINDOW) {
        attach_screen(screen);
    }
    sprite_sheet =
        say_if_missing(load_picture("data/graphics.bmp", SDL_SRCCOLORKEY), "data/graphics.bmp");
    canvas = sprite_sheet
                 ? say_if_missing(load_canvas_picture("data/splash.bmp"), "data/splash.bmp")
                 : nullptr;
    if (canvas == nullptr) {
        return false;
    }
    SDL_SetColorKey(sprite_sheet, SDL_SRCCOLORKEY, magenta_key());
    if (!SDL_MUSTLOCK(sprite_sheet)) {
        measure_key_mask(source_pixels(sprite_sheet), static_cast<std::uint16_t>(magenta_key()),
                         sheet_mask);
    }
    SDL_SetColorKey(canvas, SDL_SRCCOLORKEY, magenta_key());
    canvas_keyed = true;
    SDL_SetClipRect(screen, nullptr);
    clear_colour = SDL_MapRGB(sprite_sheet->format, 0, 0, 0);
    SDL_FillRect(canvas, nullptr, clear_colour);
    return true;
}

void load_canvas(const char* path) {
    if (canvas != nullptr) {
        SDL_FreeSurface(canvas);
    }
    canvas = load_canvas_picture(path);
    if (canvas == nullptr) {
        end_run_for_canvas(path, SDL_GetError());
        return;
    }
    SDL_SetColorKey(canvas, SDL_SRCCOLORKEY, magenta_key());
    canvas_keyed = true;
}

void clear_canvas() {
    if (canvas == nullptr) {
        return;
    }
    if (copies_directly(canvas, canvas)) {
        fill_pixels(target_pixels(canvas), static_cast<std::uint16_t>(clear_colour));
    } else if (SDL_FillRect(canvas, nullptr, clear_colour) == -1) {
        std::puts("CLS ERROR! ");
        return;
    }
    if (canvas_keyed) {
        SDL_SetColorKey(canvas, 0, 0);
        canvas_keyed = false;
    }
}

void blit_sprite(std::int32_t src_x, std::int32_t src_y, std::int32_t dst_x, std::int32_t dst_y,
                 std::int32_t w, std::int32_t h) {
    SDL_Rect source;
    source.x = static_cast<Sint16>(units_to_pixels(src_x));
    source.y = static_cast<Sint16>(units_to_pixels(src_y));
    source.w = static_cast<Uint16>(units_to_pixels(w));
    source.h = static_cast<Uint16>(units_to_pixels(h));
    SDL_Rect destination;
    destination.x = static_cast<Sint16>(units_to_pixels(dst_x));
    destination.y = static_cast<Sint16>(units_to_pixels(dst_y));
    destination.w = source.w;
    destination.h = source.h;
    if (canvas == nullptr || !blit(sprite_sheet, &source, canvas, destination)) {
        std::puts("SYSTEM_BLIT ERROR! ");
    }
}

void present_canvas() {
    if (canvas == nullptr) {
        return;
    }
    SDL_Rect destination = {0, static_cast<Sint16>(CANVAS_TOP), 0, 0};
    blit(canvas, nullptr, screen, destination);
    if (SCALED_WINDOW) {
        show_screen();
    } else {
        SDL_UpdateRect(screen, 0, 0, 0, 0);
    }
}

bool save_screen(const char* path) {
    return screen != nullptr && SDL_SaveBMP(screen, path) == 0;
}

void free_pictures() {
    if (canvas != nullptr) {
        SDL_FreeSurface(canvas);
        canvas = nullptr;
    }
    if (sprite_sheet != nullptr) {
        SDL_FreeSurface(sprite_sheet);
        sprite_sheet = nullptr;
    }
    sheet_mask.measured = false;
    if (SCALED_WINDOW && screen != nullptr) {
        attach_screen(nullptr);
        SDL_FreeSurface(screen);  // the desktop's off-screen screen; the display is SDL's
    }
    screen = nullptr;
}

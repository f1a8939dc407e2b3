// The screen, the sprite sheet and the canvas, on SDL's surfaces. Logical units
// become pixels here and nowhere else.
#include <SDL/SDL.h>

#include <cstdio>

#include "core/game_state.h"
#include "core/platform.h"
#include "core/sheet_layout.h"
#include "platform/sdl_handles.h"
#include "platform/video.h"

namespace {

SDL_Surface* screen = nullptr;        // owned by SDL
SDL_Surface* sprite_sheet = nullptr;  // "data/graphics.bmp" in the display format
SDL_Surface* canvas = nullptr;        // the picture every frame is drawn into
Uint32 clear_colour = 0;

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 240;
constexpr int SCREEN_BITS = 16;
constexpr Sint16 CANVAS_TOP = 13;

// Reads a BMP and converts it once to the screen's format, so that no blit has to.
SDL_Surface* load_picture(const char* path, Uint32 flags) {
    SDL_Surface* read = SDL_LoadBMP_RW(SDL_RWFromFile(path, "rb"), 1);
    if (read == nullptr) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_ConvertSurface(read, read->format, flags);
    SDL_FreeSurface(read);
    if (copy == nullptr) {
        return nullptr;
    }
    SDL_Surface* result = SDL_DisplayFormat(copy);
    SDL_FreeSurface(copy);
    return result;
}

// A start-up picture the game cannot do without; says which one is missing.
SDL_Surface* load_start_up_picture(const char* path) {
    SDL_Surface* picture = load_picture(path, SDL_SRCCOLORKEY);
    if (picture == nullptr) {
        std::printf("Cannot load %s: %s\n", path, SDL_GetError());
    }
    return picture;
}

Uint32 magenta_key() {
    return SDL_MapRGB(sprite_sheet->format, 255, 0, 255);
}

}  // namespace

SDL_Joystick* joystick = nullptr;

bool open_video() {
    screen = SDL_SetVideoMode(SCREEN_WIDTH, SCREEN_HEIGHT, SCREEN_BITS, SDL_HWPALETTE);
    joystick = SDL_JoystickOpen(0);
    SDL_ShowCursor(0);
    if (screen == nullptr) {
        std::printf("Cannot open the %dx%d screen: %s\n", SCREEN_WIDTH, SCREEN_HEIGHT,
                    SDL_GetError());
        return false;
    }
    free_pictures();
    sprite_sheet = load_start_up_picture("data/graphics.bmp");
    canvas = sprite_sheet ? load_start_up_picture("data/splash.bmp") : nullptr;
    if (canvas == nullptr) {
        return false;
    }
    SDL_SetColorKey(sprite_sheet, SDL_SRCCOLORKEY, magenta_key());
    SDL_SetColorKey(canvas, SDL_SRCCOLORKEY, magenta_key());
    SDL_SetClipRect(screen, nullptr);
    clear_colour = SDL_MapRGB(sprite_sheet->format, 0, 0, 0);
    SDL_FillRect(canvas, nullptr, clear_colour);
    return true;
}

void load_canvas(const char* path) {
    if (canvas != nullptr) {
        SDL_FreeSurface(canvas);
    }
    canvas = load_picture(path, SDL_SRCCOLORKEY);
    if (canvas == nullptr) {
        game.quit = 1;
        return;
    }
    SDL_SetColorKey(canvas, SDL_SRCCOLORKEY, magenta_key());
}

void clear_canvas() {
    if (canvas == nullptr) {
        return;
    }
    if (SDL_FillRect(canvas, nullptr, clear_colour) == -1) {
        std::puts("CLS ERROR! ");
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
    if (canvas == nullptr || SDL_BlitSurface(sprite_sheet, &source, canvas, &destination) == -1) {
        std::puts("SYSTEM_BLIT ERROR! ");
    }
}

void present_canvas() {
    if (canvas == nullptr) {
        return;
    }
    SDL_Rect destination = {0, CANVAS_TOP, 0, 0};
    SDL_BlitSurface(canvas, nullptr, screen, &destination);
    SDL_UpdateRect(screen, 0, 0, 0, 0);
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
}

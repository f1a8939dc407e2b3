// SDL's clock and event queue into the frame count and the button table.
#include <SDL/SDL.h>

#include "core/game_state.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/pacing.h"

void pump_events() {
    count_due_frames(SDL_GetTicks());
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                game.quit = 1;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                key_event(event.key.keysym.sym, event.type == SDL_KEYDOWN, BUILD_LAYOUT);
                break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP:
                joy_button_event(event.jbutton.button, event.type == SDL_JOYBUTTONDOWN,
                                 BUILD_LAYOUT);
                break;
            case SDL_JOYHATMOTION:
                joy_hat_event(event.jhat.hat, event.jhat.value, BUILD_LAYOUT);
                break;
            case SDL_JOYAXISMOTION:
                joy_axis_event(event.jaxis.axis, event.jaxis.value, BUILD_LAYOUT);
                break;
            default:
                break;
        }
    }
}

void idle_wait() {
    SDL_Delay(1);
}

// The desktop key names must keep SDL 1.2's numbering.
namespace {
constexpr bool same(std::int32_t ours, std::int32_t sdl) {
    return ours == sdl;
}
}  // namespace
static_assert(same(KEY_BACKSPACE, SDLK_BACKSPACE) && same(KEY_TAB, SDLK_TAB) &&
              same(KEY_CLEAR, SDLK_CLEAR) && same(KEY_ESCAPE, SDLK_ESCAPE) &&
              same(KEY_SPACE, SDLK_SPACE) && same(KEY_PLUS, SDLK_PLUS) &&
              same(KEY_MINUS, SDLK_MINUS) && same(KEY_EQUALS, SDLK_EQUALS) && same(KEY_P, SDLK_p) &&
              same(KEY_KP_MINUS, SDLK_KP_MINUS) && same(KEY_KP_PLUS, SDLK_KP_PLUS) &&
              same(KEY_UP, SDLK_UP) && same(KEY_DOWN, SDLK_DOWN) && same(KEY_RIGHT, SDLK_RIGHT) &&
              same(KEY_LEFT, SDLK_LEFT) && same(KEY_RCTRL, SDLK_RCTRL) &&
              same(KEY_LCTRL, SDLK_LCTRL));
static_assert(same(HAT_UP, SDL_HAT_UP) && same(HAT_RIGHT, SDL_HAT_RIGHT) &&
              same(HAT_DOWN, SDL_HAT_DOWN) && same(HAT_LEFT, SDL_HAT_LEFT));
static_assert(BUTTON_STATE_SIZE >= SDLK_LAST);

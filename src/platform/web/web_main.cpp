// SPDX-License-Identifier: MIT
// The program's entry in a web page. The page calls main after the player's first
// key, touch or pad press, which lets the browser start the sound. The page then
// calls zorvak_page_frame once a display refresh, from its own refresh callback;
// each call runs every frame that is due through the same frame body as the
// desktop, so the game keeps its 14 ms frames however the refreshes fall, and
// puts the rows they changed on the page in the same go.
#include <emscripten.h>

#include "core/game_state.h"
#include "game/score_table.h"
#include "platform/backend.h"
#include "platform/rules/controls.h"
#include "platform/run/frame.h"
#include "platform/run/frame_loop.h"
#include "platform/run/run_seed.h"
#include "platform/run/run_start.h"
#include "platform/web/web_screen.h"

// One display refresh: the frames due, run and shown. 0 once the game has ended
// (only when a picture cannot be loaded: the page has no way out), when the page
// calls no more; 1 while it runs. The page drives the refreshes itself, not
// emscripten's main loop, whose timing and bookkeeping the game has no use for.
extern "C" EMSCRIPTEN_KEEPALIVE std::int32_t zorvak_page_frame() {
    pump_events();
    while (game.frames_due > 0 && !game.quit) {
        run_frame();
    }
    show_due_screen();
    if (!game.quit) {
        return 1;
    }
    end_run();  // as at the desktop's end; the page then keeps the table
    shut_down();
    return 0;
}

// The page lost the focus or was hidden: the same pause as a desktop window
// losing the focus. The focus coming back before a frame could act on its loss
// withdraws it, as on the desktop.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvak_page_focus(std::int32_t focused) {
    if (focused != 0) {
        withdraw_focus_pause();
    } else {
        request_focus_pause();
    }
}

// Pads reach the game as the desktop's first pad does: the page reads them
// through the browser's Gamepad API (any pad, plugged in at any time) and hands
// on the changes of button 0 (fire) and 1 (pause), the d-pad as the hat and the
// left stick as the first two axes.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvak_pad_button(std::int32_t button, std::int32_t down) {
    joy_button_event(button, down != 0, ControlLayout::DESKTOP);
}
extern "C" EMSCRIPTEN_KEEPALIVE void zorvak_pad_hat(std::int32_t bits) {
    joy_hat_event(0, bits, ControlLayout::DESKTOP);
}
extern "C" EMSCRIPTEN_KEEPALIVE void zorvak_pad_axis(std::int32_t axis, std::int32_t value) {
    joy_axis_event(axis, value, ControlLayout::DESKTOP);
}

// The on-screen stick and buttons press the handheld's own entries, the stick's
// diagonals included.
extern "C" EMSCRIPTEN_KEEPALIVE void zorvak_touch_button(std::int32_t entry, std::int32_t down) {
    joy_button_event(entry, down != 0, ControlLayout::HANDHELD);
}

// The run is begun; the page's refreshes run it from there (the runtime stays
// when main returns). A timer at the frame's pace beside a refresh asked for by
// each changed frame cost the page two wake-ups where one does. A hidden page
// has no refreshes and runs no frames (the page pauses the game for it).
int main(int, char**) {
    return begin_run(run_seed());
}

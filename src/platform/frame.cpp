// The frame loop: pump, and run exactly one frame whenever at least one is due.
#include "platform/frame.h"

#include "core/entity.h"
#include "core/game_state.h"
#include "game/modes.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/sound_slots.h"
#include "platform/video.h"
#include "render/entity_drawing.h"
#include "render/overlay.h"

void run_frame() {
    read_controls();
    service_sounds();
    step_mode();
    game.frames_due -= 1;
    if (game.mode != MODE_INITIALS) {
        for (std::int32_t slot = 0; slot < ENTITY_COUNT; ++slot) {
            draw_entity(slot);
        }
    }
    draw_overlay();
    present_canvas();
}

void run_frame_loop() {
    for (;;) {
        pump_events();
        if (game.frames_due <= 0) {
            if (game.quit) {
                return;
            }
            idle_wait();
            continue;
        }
        run_frame();
        if (game.quit) {
            return;
        }
    }
}

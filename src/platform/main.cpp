// SPDX-License-Identifier: MIT
// The program's entry: start-up, the frame loop, and an orderly shutdown.
#include <cstdlib>
#include <ctime>

#include "core/global_tables.h"
#include "game/score_table.h"
#include "platform/frame.h"
#include "platform/process_guard.h"
#include "platform/startup.h"

int main(int, char**) {
    open_missing_standard_streams();
    install_signal_handlers();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    reset_global_tables();
    if (const std::int32_t status = start_up(); status != 0) {
        return status;
    }
    load_scores();
    run_frame_loop();
    save_scores();
    return shut_down();
}

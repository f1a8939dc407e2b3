// SPDX-License-Identifier: MIT
// zorvak-assetgen <outdir>: writes every picture, sound and piece of music the game
// loads. The same sources always give the same bytes.
#include <cstdio>
#include <string>

#include "bmp_writer.h"
#include "music.h"
#include "sheet.h"
#include "sound_effects.h"
#include "splash_art.h"
#include "wav_writer.h"
#include "xm_writer.h"

// Runs the makers one after another and hands each result straight to the writer for its format. A
// failed write does not stop the later ones; it only shows in the exit status, which is 0 when all
// writes succeeded, 1 when at least one failed and 2 for a wrong argument count.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zorvak-assetgen <outdir>\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    bool ok = true;
    // The write call stands left of && so that it runs even when ok is already false; swapped
    // round, the first failure would skip the remaining files.
    ok = write_bmp(dir + "graphics.bmp", paint_sheet()) && ok;
    ok = write_bmp(dir + "splash.bmp", paint_maker_card()) && ok;
    ok = write_bmp(dir + "splash2.bmp", paint_title_art()) && ok;
    ok = write_wav(dir + "shot.wav", make_shot_sound()) && ok;
    ok = write_wav(dir + "helix.wav", make_helix_sound()) && ok;
    ok = write_wav(dir + "hit.wav", make_hit_sound()) && ok;
    ok = write_wav(dir + "die.wav", make_die_sound()) && ok;
    ok = write_wav(dir + "fanfare.wav", make_fanfare_sound()) && ok;
    ok = write_wav(dir + "splash.wav", make_splash_sound()) && ok;
    ok = write_xm(dir + "title.xm", compose_title_music()) && ok;
    ok = write_xm(dir + "zorvak.xm", compose_play_music()) && ok;
    ok = write_xm(dir + "score.xm", compose_score_music()) && ok;
    return ok ? 0 : 1;
}

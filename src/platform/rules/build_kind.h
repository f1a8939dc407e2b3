// SPDX-License-Identifier: MIT
// What this build of the game is for: the desktop (a window of its own), the
// handheld it was made for (the display itself at 320 x 240, with its own
// buttons), or today's handhelds through their port manager (full screen at the
// device's own size, the device's pad through SDL 2's game controller API).
#pragma once

#ifdef ZORVAK_HANDHELD
constexpr bool SCALED_WINDOW = false;
#else
constexpr bool SCALED_WINDOW = true;
#endif

#ifdef ZORVAK_PORT
// A handheld has no desktop to make a window on: the whole screen, from the start.
constexpr bool STARTS_FULL_SCREEN = true;
// SDL 2 on KMS/DRM shows the window surface through the device's GPU, and only
// through GLES 2: devices have EGL and GLES 2 but no desktop GL, and SDL's first
// choice, desktop GL, leaves every frame black there.
constexpr const char* WINDOW_SURFACE_ACCELERATION = "opengles2";
// SDL 2 on KMS/DRM loads a GL library with the window, desktop GL unless asked
// for GLES 2; SDL 2.0.14 crashes where desktop GL is missing.
constexpr bool ASKS_FOR_GLES2 = true;
// SDL 2.0.14, the oldest firmwares' SDL, has two KMS/DRM drivers: "KMSDRM", on
// atomic mode setting, which shows its picture with alpha (ARGB8888) and fails
// where the screen's plane takes none (virtio-gpu's: "Atomic commit failed,
// returned -22." in SDL's log, and never a picture), and "KMSDRM_LEGACY", which
// sets the mode and flips pages as later SDL 2's only KMS/DRM driver does. Where
// SDL has both, the game takes the second.
constexpr bool TAKES_LEGACY_KMSDRM = true;
// The handheld's own buttons on its pad: Select quits, L and R set the volume.
constexpr bool PAD_HAS_HANDHELD_ROLES = true;
#else
constexpr bool STARTS_FULL_SCREEN = false;
// The window surface in plain memory, as classic SDL 1.2 shows every window:
// through OpenGL it would cost far more on a desktop without a GPU, for a picture
// that is finished and sent in changed parts anyway.
constexpr const char* WINDOW_SURFACE_ACCELERATION = "0";
constexpr bool ASKS_FOR_GLES2 = false;
constexpr bool TAKES_LEGACY_KMSDRM = false;
constexpr bool PAD_HAS_HANDHELD_ROLES = false;
#endif

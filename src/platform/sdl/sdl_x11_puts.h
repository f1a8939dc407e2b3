// SPDX-License-Identifier: MIT
// Plain X image puts of a window's pixels, the same source for both SDLs: each
// SDL ends an update of its window by waiting for the X server's answer, which
// on a screen where a few stars move costs the game and the server more than the
// update itself, and its shared memory puts cost the server more per rectangle
// than plain ones. A frame's few small rectangles are sent as plain puts of the
// same pixels instead, which Xlib copies as it sends them, so the game may draw
// the next frame at once and nothing needs waiting for. Included once by
// sdl1_x11_puts.cpp or sdl2_x11_puts.cpp after its own SDL header, which gives
// the display, the window and the pixels.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdint>

namespace {

Display* put_display = nullptr;  // the SDL's own connection, used from the main thread as SDL does
Window put_window = 0;
GC put_gc = nullptr;
XImage* put_image = nullptr;  // a header over the window's pixels, which stay SDL's

// Forgets the pixels (before they go with a new window or mode).
void drop_put_pixels() {
    if (put_image != nullptr) {
        put_image->data = nullptr;  // the pixels are SDL's
        XDestroyImage(put_image);
        put_image = nullptr;
    }
}

// The window's pixels, 4 bytes each in the masks given, as plain puts: false
// where X would read them otherwise.
bool take_put_pixels(Display* display, Window window, void* pixels, int w, int h, int pitch,
                     std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    drop_put_pixels();
    if (put_gc != nullptr && (display != put_display || window != put_window)) {
        XFreeGC(put_display, put_gc);
        put_gc = nullptr;
    }
    put_display = display;
    put_window = window;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) {
        return false;
    }
    if (put_gc == nullptr) {
        put_gc = XCreateGC(display, window, 0, nullptr);
    }
    put_image = XCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                             ZPixmap, 0, static_cast<char*>(pixels), static_cast<unsigned>(w),
                             static_cast<unsigned>(h), 32, pitch);
    if (put_image == nullptr || put_image->bits_per_pixel != 32 || put_image->red_mask != red ||
        put_image->green_mask != green || put_image->blue_mask != blue) {
        drop_put_pixels();
        return false;
    }
    // The pixels are in this machine's byte order; Xlib turns them into the server's.
    put_image->byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
    return true;
}

// Puts the rectangles (SDL_Rects of either SDL, in the window's coordinates) of
// the pixels last taken and hands them to the server at once rather than with
// the next request; false when none are taken, and nothing was sent.
template <typename Rect>
bool put_rects(const Rect* rects, int count) {
    if (put_image == nullptr) {
        return false;
    }
    for (int i = 0; i < count; ++i) {
        XPutImage(put_display, put_window, put_gc, put_image, rects[i].x, rects[i].y, rects[i].x,
                  rects[i].y, static_cast<unsigned>(rects[i].w), static_cast<unsigned>(rects[i].h));
    }
    XFlush(put_display);
    return true;
}

}  // namespace

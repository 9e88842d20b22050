// FLTK's drawing calls, kept apart: their headers bring in X11's names, which clash with the
// module's record names.
#pragma once

#include <cstdint>

namespace q58::panel {

// Draws packed RGB rows with their top left corner at (x, y) of the current window, whatever
// the clip: a window exposed in part is clipped to that part, and what else the frame changed
// must show too.
void draw_rgb(const uint8_t* rgb, int x, int y, int width, int height);

// Whether the X display (DISPLAY) can be opened; FLTK itself would end the program when not.
bool display_opens();

// A message box with the text in a fixed-width font, so that columns line up.
void show_fixed_width_message(const char* title, const char* text);

// FLTK draws its tooltip window without a name: this names the X window after the text it
// shows, once per text and window, so that a screen reader or a script finds the tip. Called
// by the window's frame loop.
void name_tooltip_window();

// A line of white text on a dark red band across the top of the current window, `width` wide.
void draw_banner(const char* text, int width);

}  // namespace q58::panel

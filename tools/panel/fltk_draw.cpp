/*
 * Holds the FLTK and X11 calls for drawing pixels and a banner, testing the display, showing a
 * message and naming the tooltip window. Both drawing functions push an empty clip and pop it
 * before returning; the two calls must stay paired.
 */
#include "tools/panel/fltk_draw.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <string>
#include <utility>

namespace q58::panel {

void draw_rgb(const uint8_t* rgb, int x, int y, int width, int height) {
  fl_push_no_clip();
  fl_draw_image(rgb, x, y, width, height, 3);
  fl_pop_clip();
}

bool display_opens() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  XCloseDisplay(display);
  return true;
}

void show_fixed_width_message(const char* title, const char* text) {
  fl_message_title(title);
  fl_message_font(FL_COURIER, 13);
  // Passed through "%s" because fl_message takes a printf format, and a percent sign in the text
  // would be read as one.
  fl_message("%s", text);
}

void name_tooltip_window() {
  static std::pair<Window, std::string> named;  // the X window named last, and its name
  for (Fl_Window* w = Fl::first_window(); w != nullptr; w = Fl::next_window(w)) {
    if (!w->tooltip_window() || !w->shown() || w->label() == nullptr) continue;
    std::pair<Window, std::string> now{fl_xid(w), w->label()};
    // The frame loop calls this repeatedly, so an unchanged window and text end it here without
    // setting the label again.
    if (now == named) return;
    named = std::move(now);
    w->label(w->label());  // the same text; an Fl_Window's label is also its X name
    return;
  }
}

void draw_banner(const char* text, int width) {
  fl_push_no_clip();
  fl_font(FL_COURIER, 13);
  int w = 0, h = 0;
  // A width of 0 measures without wrapping; the band is 8 pixels taller than the text, 4 above and
  // 4 below.
  fl_measure(text, w, h, 0);
  fl_color(fl_rgb_color(110, 20, 20));
  fl_rectf(0, 0, width, h + 8);
  fl_color(FL_WHITE);
  fl_draw(text, 6, 4, width - 12, h, FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_CLIP);
  fl_pop_clip();
}

}  // namespace q58::panel

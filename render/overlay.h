// The mouse-area overlay: every clickable area outlined in the colour of its cursor and
// marked with it, so one can see that each click spot sits on its knob or lever.
#pragma once

#include <cairo.h>

#include <string>

#include "host/mouse_areas.h"

namespace q58::render {

// The mark drawn for a cursor value: "hand", "+" (increases), "-" (decreases), else its number.
std::string cursor_mark(int32_t cursor);

// The gauge the areas belong to, in its own units: its size, one device pixel each way, and
// its name (none: not labelled).
struct OverlayFrame {
  double width = 0, height = 0;
  double pixel_x = 1, pixel_y = 1;
  std::string name;
};

// Draws on the current transformation (gauge coordinates): each area clipped to the gauge,
// outlined on all four edges, and the gauge's name.
void draw_mouse_areas(cairo_t* cr, const AreaParent& root, const OverlayFrame& frame);

}  // namespace q58::render

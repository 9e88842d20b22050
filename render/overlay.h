// The mouse-area overlay: every clickable area outlined in the colour of its cursor and
// marked with it, so one can see that each click spot sits on its knob or lever.
#pragma once

#include <cairo.h>

#include <string>

#include "host/mouse_areas.h"

namespace q58::render {

// The mark drawn for a cursor value: "hand", "+" (increases), "-" (decreases), else its number.
std::string cursor_mark(int32_t cursor);

// Draws on the current transformation (gauge coordinates); `pixel` is one device pixel in them.
void draw_mouse_areas(cairo_t* cr, const AreaParent& root, double pixel);

}  // namespace q58::render

// Text of string elements: one line in the element's box, in a monospace face with the
// metrics of "Courier New" (Liberation Mono), sized to the box.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string_view>

#include "render/image_cache.h"

namespace q58::render {

// Windows colour values, 0x00BBGGRR.
Rgb windows_colour(uint32_t value);

// The text-drawing flags the renderer honours (Windows DrawText bits).
enum TextFlags : uint32_t {
  kTextCentre = 0x1,
  kTextRight = 0x2,
  kTextMiddle = 0x4,
  kTextBottom = 0x8,
  kTextSingleLine = 0x20,
};

struct TextStyle {
  Rgb colour;
  uint32_t flags = 0;
  uint32_t cells = 1;  // the most characters the box must hold, for the font size
};

// The monospace face, loaded once; throws RenderError naming the package to install.
cairo_font_face_t* mono_face();

// Draws `text` in `box` (gauge coordinates) on the current transformation.
void draw_text(cairo_t* cr, const Box& box, std::string_view text, const TextStyle& style);

// Draws a small label with its top-left corner at (x, y), in user units of `size`.
void draw_label(cairo_t* cr, double x, double y, double size, std::string_view text);

}  // namespace q58::render

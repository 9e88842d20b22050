// Where and how each element of a gauge is drawn, from what the host derived for it on the
// last update. Two layouts that compare equal draw the same pixels.
#pragma once

#include <cairo.h>

#include <string>

#include "host/gauge_instance.h"
#include "host/render/image_cache.h"
#include "host/render/text.h"

namespace q58::render {

struct TextBox {
  Box box;                   // gauge coordinates
  std::string text;
  TextStyle style;
  Rgb background;
  bool opaque_background = true;
  bool operator==(const TextBox&) const;
};

struct DrawnElement {
  const Image* image = nullptr;                  // null: no picture (a string, or nothing shown)
  cairo_matrix_t to_gauge{1, 0, 0, 1, 0, 0};     // picture pixels to gauge coordinates
  const Image* mask = nullptr;                   // moving image and sprite: seen only through this
  double mask_x = 0, mask_y = 0;                 // the mask's top-left corner in gauge coordinates
  bool has_text = false;
  TextBox text;
  Box bounds;                                    // what it may touch, in gauge coordinates

  bool same_look(const DrawnElement& other) const;
};

// The element as drawn; `night` darkens every element not flagged bright.
DrawnElement lay_out(const ElementView& view, ImageCache& images, bool night);

}  // namespace q58::render

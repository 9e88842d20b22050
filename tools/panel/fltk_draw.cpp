/*
 * Copies packed three-byte pixels to the current FLTK window with clipping suspended.
 */
#include "tools/panel/fltk_draw.h"

#include <FL/fl_draw.H>

namespace q58::panel {

void draw_rgb(const uint8_t* rgb, int x, int y, int width, int height) {
  fl_push_no_clip();
  fl_draw_image(rgb, x, y, width, height, 3);
  fl_pop_clip();
}

}  // namespace q58::panel

#include "tools/panel/fltk_draw.h"

#include <FL/fl_draw.H>

namespace q58::panel {

void draw_rgb(const uint8_t* rgb, int width, int height) { fl_draw_image(rgb, 0, 0, width, height, 3); }

}  // namespace q58::panel

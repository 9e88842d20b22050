// FLTK's drawing calls, kept apart: their headers bring in X11's names, which clash with the
// module's record names.
#pragma once

#include <cstdint>

namespace q58::panel {

// Draws packed RGB rows at the top left of the current window.
void draw_rgb(const uint8_t* rgb, int width, int height);

}  // namespace q58::panel

// The typefaces the panel's legends are lettered in, loaded from Debian's font packages.
#pragma once

#include <cairo.h>

namespace q58art {

enum class Typeface {
  Sans,      // legends
  SansBold,  // scale numbers and plates
  Mono,      // the radio's and the transponder's printed figures
};

// The cairo font face of a typeface; loaded once and kept for the life of the program.
// Throws ArtError naming the missing file and the package that brings it.
cairo_font_face_t* font_face(Typeface typeface);

}  // namespace q58art

#include "resources/bitmaps/art/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <string>

#include "resources/bitmaps/art/basics.h"

namespace q58art {

namespace {

struct FontFile {
  const char* path;
  const char* package;
};

// ORDER Typeface
constexpr std::array<FontFile, 3> kFontFiles = {{
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},                   // Sans
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", "fonts-dejavu-core"},              // SansBold
    {"/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf", "fonts-liberation2"},  // Mono
}};

// The FreeType library lives as long as the program: cairo may hold font faces until exit.
FT_Library freetype() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw ArtError("cannot start FreeType (libfreetype6)");
    return l;
  }();
  return library;
}

const cairo_user_data_key_t kFaceKey{};

void release_ft_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

cairo_font_face_t* load(const FontFile& file) {
  FT_Face face = nullptr;
  if (FT_New_Face(freetype(), file.path, 0, &face) != 0)
    throw ArtError(std::string("cannot read the font ") + file.path + "; install the Debian package " + file.package +
                   " (scripts/bootstrap.sh does)");
  cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  // The FreeType face is freed when cairo lets go of the font face, not before.
  cairo_font_face_set_user_data(cairo_face, &kFaceKey, face, release_ft_face);
  return cairo_face;
}

}  // namespace

cairo_font_face_t* font_face(Typeface typeface) {
  static std::array<cairo_font_face_t*, kFontFiles.size()> faces{};
  auto& face = faces.at(static_cast<size_t>(typeface));
  if (face == nullptr) face = load(kFontFiles.at(static_cast<size_t>(typeface)));
  return face;
}

}  // namespace q58art

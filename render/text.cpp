/*
 * Draws single lines of monospace text with cairo, either fitted, aligned and clipped to a box or
 * as a plain label at a point. Both ways take their font from one shared face, which is loaded
 * from disk at the first request, so the first drawing is where a missing font shows up as a
 * RenderError. For boxed text the order matters: the face is chosen first, a trial size is
 * measured with it, the fitted size is set, and only then is the line itself measured and placed.
 * Cairo places text by its baseline, so both paths add the font's ascent to the top edge they
 * want.
 */
#include "render/text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "base/cairo_handles.h"

namespace q58::render {

namespace {

// The one place the font is looked for: there is no search and no substitute, so load_mono()
// throws when it cannot be read here.
constexpr const char* kMonoFile = "/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf";

// Cairo tells user data apart by the key's address, so the contents do not matter, but the object
// must stay at one place for the whole run.
const cairo_user_data_key_t kFaceKey{};

// Has the void* signature cairo wants for a destroy callback; load_mono() hands it over together
// with the face.
void release_ft_face(void* face) { FT_Done_Face(static_cast<FT_Face>(face)); }

// FreeType and the face live as long as the program: cairo may hold font faces until exit.
cairo_font_face_t* load_mono() {
  // Kept across calls: if the font file cannot be read, a later call tries again with the library
  // already started instead of starting a second one.
  static FT_Library library = nullptr;
  if (library == nullptr && FT_Init_FreeType(&library) != 0) throw RenderError("cannot start FreeType (libfreetype6)");
  FT_Face face = nullptr;
  if (FT_New_Face(library, kMonoFile, 0, &face) != 0)
    throw RenderError(std::string("cannot read the font ") + kMonoFile +
                      "; install the Debian package fonts-liberation2 (scripts/bootstrap.sh does)");
  cairo_font_face_t* cairo_face = cairo_ft_font_face_create_for_ft_face(face, 0);
  // Cairo's face uses the FreeType face without owning it. Attached as user data, it is released
  // only when cairo drops its own face, never while that is still in use.
  cairo_font_face_set_user_data(cairo_face, &kFaceKey, face, release_ft_face);
  return cairo_face;
}

// The font size at which `cells` characters fill the box's width or its height, whichever is less.
double fitting_size(cairo_t* cr, const Box& box, uint32_t cells) {
  // Extents grow in proportion to the size, so one measurement at 100 gives the answer by
  // division. If ascent plus descent is 113 and the advance 60, a box 120 wide and 33.9 high with
  // 10 cells allows 30 by height and 20 by width, so the result is 20. The caller must have set
  // the font face, and must set the returned size, as 100 is left on the context.
  cairo_set_font_size(cr, 100);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  const double by_height = 100 * (box.y1 - box.y0) / (fe.ascent + fe.descent);
  // Zero cells count as one, which keeps the division defined.
  const double by_width = 100 * (box.x1 - box.x0) / (fe.max_x_advance * std::max<uint32_t>(cells, 1));
  return std::min(by_height, by_width);
}

// Where a stretch of length `extent` starts between lo and hi; used for both axes. From 10 to 110
// with extent 40 it gives 40 centred, 70 at the far end and 10 otherwise. `centre` wins when both
// flags are set. An extent longer than the space, when centred, starts before lo and sticks out
// equally at both ends.
double aligned(double lo, double hi, double extent, bool centre, bool far) {
  if (centre) return lo + (hi - lo - extent) / 2;
  return far ? hi - extent : lo;
}

}  // namespace

// Red is the lowest byte, and each cast keeps only eight bits, so the top byte is dropped:
// 0x00FF8000 gives red 0, green 128, blue 255.
Rgb windows_colour(uint32_t value) { return Rgb{uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16)}; }

cairo_font_face_t* mono_face() {
  // Initialised on the first call only. When load_mono() throws, the static stays uninitialised
  // and the next call tries again. The pointer is handed out without a new reference, so callers
  // must not destroy it.
  static cairo_font_face_t* face = load_mono();
  return face;
}

// The size comes from style.cells and the box, not from the text, so strings of different lengths
// in the same box keep the same character size. A line too long for the box is cut by the clip
// rather than shrunk.
void draw_text(cairo_t* cr, const Box& box, std::string_view text, const TextStyle& style) {
  if (box.empty() || text.empty()) return;
  SavedState saved(cr);
  cairo_set_font_face(cr, mono_face());
  cairo_set_font_size(cr, fitting_size(cr, box, style.cells));
  // Only the part before the first newline is drawn; without one, find() returns npos and substr()
  // takes everything. The copy also supplies the terminating zero that cairo needs and a
  // string_view does not promise.
  const std::string line(text.substr(0, text.find('\n')));
  cairo_font_extents_t fe;
  cairo_text_extents_t te;
  cairo_font_extents(cr, &fe);
  cairo_text_extents(cr, line.c_str(), &te);
  // Aligned by the advance, not by the inked width, so leading and trailing spaces count and
  // characters keep their cells.
  const double x = aligned(box.x0, box.x1, te.x_advance, style.flags & kTextCentre, style.flags & kTextRight);
  const double top =
      aligned(box.y0, box.y1, fe.ascent + fe.descent, style.flags & kTextMiddle, style.flags & kTextBottom);
  cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
  // Clipping also empties the current path, so the pen position has to be set after it.
  cairo_clip(cr);
  cairo_set_source_rgb(cr, style.colour.r / 255.0, style.colour.g / 255.0, style.colour.b / 255.0);
  cairo_move_to(cr, x, top + fe.ascent);
  cairo_show_text(cr, line.c_str());
}

// Sets neither colour nor clip: the label is painted with the caller's current source and may run
// on to any length. The ascent is read after the size is set, since it depends on it.
void draw_label(cairo_t* cr, double x, double y, double size, std::string_view text) {
  SavedState saved(cr);
  cairo_set_font_face(cr, mono_face());
  cairo_set_font_size(cr, size);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  cairo_move_to(cr, x, y + fe.ascent);
  cairo_show_text(cr, std::string(text).c_str());
}

}  // namespace q58::render

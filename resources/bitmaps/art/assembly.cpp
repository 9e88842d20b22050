/*
 * Composes one PNG for each registered gauge whose first element names a catalogued bitmap. That
 * first bitmap fixes the canvas size; then the gauge's elements are painted over a plain
 * background in the order for_each_element() visits them, later ones covering earlier ones. Each
 * element goes through place_element(), which sends needles to place_needle() and draws other
 * pictures once, and both end in place(), which finds the catalogue row, renders its Czech picture
 * and paints it. Nothing is simulated: a needle with a table appears once for each table point,
 * all on the same picture.
 */
#include "resources/bitmaps/art/assembly.h"

#include <numbers>
#include <string>

#include "resources/bitmaps/art/canvas.h"
#include "resources/bitmaps/art/catalogue.h"
#include "resources/bitmaps/art/module_records.h"
#include "resources/bitmaps/art/output.h"
#include "resources/bitmaps/art/scales.h"

namespace q58art {

namespace {

// A linear search in which the first row with the id wins. The pointer leads into the catalogue's
// constant table, so it stays valid after the loop; null means that no row has the id.
const BitmapEntry* find_entry(int id) {
  for (const BitmapEntry& s : catalogue())
    if (s.id == id) return &s;
  return nullptr;
}

// Draws bitmap `id` with its point (ox, oy) on (x, y), turned by `degrees`.
void place(cairo_t* cr, int id, double x, double y, double ox, double oy, double degrees) {
  const BitmapEntry* entry = find_entry(id);
  // An id without a catalogue row is passed over silently, so the rest of the gauge is still
  // drawn.
  if (entry == nullptr) return;
  const SurfaceHandle image = to_surface(render({entry, Language::Czech}));
  SavedState s(cr);
  // Move first, then turn: the origin lands on (x, y) and the rotation goes about it. With y
  // pointing down, positive degrees turn clockwise.
  cairo_translate(cr, x, y);
  cairo_rotate(cr, degrees * std::numbers::pi / 180);
  // Cairo fixes a source to the transformation in force when it is set, so this must follow the
  // translation and rotation. Shifting the picture by (-ox, -oy) puts its own point on the origin,
  // which keeps that point on (x, y) at every angle.
  cairo_set_source_surface(cr, image.get(), -ox, -oy);
  cairo_paint(cr);
}

// Call only for elements whose kind is kElementNeedle: the cast below relies on the check made in
// place_element().
void place_needle(cairo_t* cr, const ElementCommon& e) {
  const auto& n = reinterpret_cast<const NeedleElement&>(e);
  // Half a pixel is added on both sides so that the needle turns about the centre of its pivot
  // pixel: offset (3, 3) means the point (3.5, 3.5) in the picture, laid on the centre of pixel
  // (x, y) of the gauge.
  const double ox = e.offset_x + 0.5, oy = e.offset_y + 0.5, x = e.x + 0.5, y = e.y + 0.5;
  // Without a table there is no scale to take angles from, so the needle is drawn once, unturned.
  if (n.point_count == 0) return place(cr, e.bitmap_id, x, y, ox, oy, 0);
  std::vector<TablePoint> table;
  for (uint32_t i = 0; i < n.point_count; ++i) table.push_back({n.table[i].x, n.table[i].y, n.table[i].value});
  const Scale s = Scale::from_table({double(e.x), double(e.y)}, table);
  // Each table value is turned back into an angle by the scale built from the same table, so a
  // table of five points paints five needles.
  for (const TablePoint& tp : table) place(cr, e.bitmap_id, x, y, ox, oy, s.angle(tp.value));
}

void place_element(cairo_t* cr, const ElementCommon& e) {
  if (e.kind == kElementNeedle) return place_needle(cr, e);
  // Strings are left out, and a negative id means there is no picture to draw.
  if (e.kind == kElementString || e.bitmap_id < 0) return;
  // Whole numbers here, unlike the needles: an unturned picture then falls exactly on the pixel
  // grid. With x 10 and offset 3, its left edge is at 7.
  place(cr, e.bitmap_id, e.x, e.y, e.offset_x, e.offset_y, 0);
}

}  // namespace

void write_assemblies(const std::filesystem::path& dir) {
  for (const GaugeDefinition* g : registered_gauges()) {
    // Both the element array and its first entry may be null; such a gauge, or one whose first
    // bitmap is not in the catalogue, gets no picture.
    const BitmapEntry* root = g->elements && g->elements[0] ? find_entry(g->elements[0]->bitmap_id) : nullptr;
    if (root == nullptr) continue;
    Canvas canvas(root->size.width, root->size.height);
    cairo_set_source_rgb(canvas.cr(), 0.33, 0.36, 0.40);
    // The opaque ground is painted before any element, so see-through parts of the artwork show up
    // as this grey.
    cairo_paint(canvas.cr());
    for_each_element(*g, [&](const ElementCommon& e) { place_element(canvas.cr(), e); });
    q58::write_png(canvas.surface(), dir / (std::string("assembly_") + g->name + ".png"));
  }
}

}  // namespace q58art

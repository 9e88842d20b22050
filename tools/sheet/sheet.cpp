/*
 * Arranges finished gauge pictures in rows and paints them, named, on one new surface. compose
 * measures on a scratch context, flow turns the sizes into positions, and draw_tile paints each
 * tile at its own. Both contexts need the same label font, or the spacing would not fit the names
 * drawn.
 */
#include "tools/sheet/sheet.h"

#include <algorithm>

#include "render/indexed_bitmap.h"
#include "render/text.h"

namespace q58::sheet {

namespace {

constexpr int kGap = 12;          // between tiles and around the sheet
constexpr int kLabelHeight = 16;  // the name under each tile
constexpr double kLabelSize = 11;

struct Spot {
  int x = 0, y = 0;
};

int width_of(const Tile& t) { return cairo_image_surface_get_width(t.picture); }
int height_of(const Tile& t) { return cairo_image_surface_get_height(t.picture); }

double label_width(cairo_t* cr, const std::string& name) {
  cairo_text_extents_t te;
  cairo_text_extents(cr, name.c_str(), &te);
  return te.x_advance;
}

// Where each tile goes, and the sheet's size in the last spot.
std::vector<Spot> flow(cairo_t* cr, const std::vector<Tile>& tiles, int max_width) {
  std::vector<Spot> spots;
  int x = kGap, y = kGap, row_height = 0, widest = 0;
  for (const Tile& t : tiles) {
    // A name wider than its picture widens the slot; the + 1 covers the fraction int() drops, so
    // 80.4 takes 81.
    const int w = std::max(width_of(t), int(label_width(cr, t.name)) + 1);
    // With max_width 300, a second 150-wide tile would need 174 + 150 + 12 = 336, so it wraps.
    if (x > kGap && x + w + kGap > max_width) {
      x = kGap;
      y += row_height + kLabelHeight + kGap;
      row_height = 0;
    }
    spots.push_back({x, y});
    x += w + kGap;
    // x is already past the gap after the tile, so widest includes the right margin.
    widest = std::max(widest, x);
    row_height = std::max(row_height, height_of(t));
  }
  spots.push_back({widest, y + row_height + kLabelHeight + kGap});
  return spots;
}

void set_label_font(cairo_t* cr) {
  cairo_set_font_face(cr, render::mono_face());
  cairo_set_font_size(cr, kLabelSize);
}

void draw_tile(cairo_t* cr, const Tile& t, Spot at) {
  cairo_set_source_surface(cr, t.picture, at.x, at.y);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.88);
  // The text's baseline, 4 pixels above the label strip's bottom to leave room for descenders.
  cairo_move_to(cr, at.x, at.y + height_of(t) + kLabelHeight - 4);
  cairo_show_text(cr, t.name.c_str());
}

}  // namespace

SurfaceHandle compose(const std::vector<Tile>& tiles, int max_width) {
  // The sheet's size depends on text widths, so they are measured before it exists.
  SurfaceHandle probe = make_surface(CAIRO_FORMAT_ARGB32, 1, 1);
  ContextHandle measure(cairo_create(probe.get()));
  set_label_font(measure.get());
  const std::vector<Spot> spots = flow(measure.get(), tiles, max_width);
  SurfaceHandle sheet = make_surface(CAIRO_FORMAT_ARGB32, spots.back().x, spots.back().y);
  ContextHandle cr(cairo_create(sheet.get()));
  cairo_set_source_rgb(cr.get(), 0.33, 0.36, 0.40);
  cairo_paint(cr.get());
  set_label_font(cr.get());
  for (size_t i = 0; i < tiles.size(); ++i) draw_tile(cr.get(), tiles[i], spots[i]);
  cairo_surface_flush(sheet.get());
  return sheet;
}

}  // namespace q58::sheet

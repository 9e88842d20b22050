#include "render/overlay.h"

#include <string>

#include "base/cairo_handles.h"
#include "render/text.h"

namespace q58::render {

namespace {

struct Paint {
  double r, g, b;
};

Paint cursor_paint(int32_t cursor) {
  switch (cursor) {
    case kCursorHand: return {1.0, 0.85, 0.1};
    case kCursorUp: return {0.2, 0.9, 0.3};
    case kCursorDown: return {1.0, 0.3, 0.3};
    default: return {0.7, 0.7, 0.75};
  }
}

void outline(cairo_t* cr, const MouseArea& a, double pixel, Paint p) {
  cairo_set_source_rgba(cr, p.r, p.g, p.b, 0.9);
  cairo_set_line_width(cr, pixel);
  cairo_rectangle(cr, a.x + pixel / 2, a.y + pixel / 2, a.width - pixel, a.height - pixel);
  cairo_stroke(cr);
}

void child(cairo_t* cr, const MouseArea& a, double pixel) {
  const Paint p = cursor_paint(a.cursor);
  outline(cr, a, pixel, p);
  cairo_set_source_rgba(cr, p.r, p.g, p.b, 1.0);
  draw_label(cr, a.x + 2 * pixel, a.y + 1.5 * pixel, 9 * pixel, cursor_mark(a.cursor));
}

void parent(cairo_t* cr, const AreaParent& node, double pixel) {
  if (node.area != nullptr && node.area->width > 0 && node.area->height > 0) {
    SavedState saved(cr);
    const double dash[] = {3 * pixel, 2 * pixel};
    cairo_set_dash(cr, dash, 2, 0);
    outline(cr, *node.area, pixel, {0.4, 0.6, 1.0});
  }
  for (const AreaParent& nested : node.nested) parent(cr, nested, pixel);
  for (const MouseArea* a : node.children) child(cr, *a, pixel);
}

}  // namespace

std::string cursor_mark(int32_t cursor) {
  switch (cursor) {
    case kCursorHand: return "hand";
    case kCursorUp: return "+";
    case kCursorDown: return "-";
    case kCursorNone: return "none";
    default: return std::to_string(cursor);
  }
}

void draw_mouse_areas(cairo_t* cr, const AreaParent& root, double pixel) {
  SavedState saved(cr);
  parent(cr, root, pixel);
}

}  // namespace q58::render

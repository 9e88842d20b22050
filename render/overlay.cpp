#include "render/overlay.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

struct Box {
  double x0, y0, x1, y1;
};

// The part of an area that lies on the gauge: an area may reach past the gauge's picture,
// and the simulator takes clicks only on the gauge.
std::optional<Box> on_gauge(const MouseArea& a, const OverlayFrame& f) {
  const Box b{std::max(double(a.x), 0.0), std::max(double(a.y), 0.0), std::min(double(a.x) + a.width, f.width),
              std::min(double(a.y) + a.height, f.height)};
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return std::nullopt;
  return b;
}

// All four edges just inside the box, one device pixel wide each way.
void outline(cairo_t* cr, const Box& b, const OverlayFrame& f, Paint p) {
  cairo_set_source_rgba(cr, p.r, p.g, p.b, 0.9);
  for (const Box& edge : {Box{b.x0, b.y0, b.x1, b.y0 + f.pixel_y}, Box{b.x0, b.y1 - f.pixel_y, b.x1, b.y1},
                          Box{b.x0, b.y0, b.x0 + f.pixel_x, b.y1}, Box{b.x1 - f.pixel_x, b.y0, b.x1, b.y1}})
    cairo_rectangle(cr, edge.x0, edge.y0, edge.x1 - edge.x0, edge.y1 - edge.y0);
  cairo_fill(cr);
}

void child(cairo_t* cr, const MouseArea& a, const OverlayFrame& f) {
  const auto b = on_gauge(a, f);
  if (!b) return;
  const Paint p = cursor_paint(a.cursor);
  outline(cr, *b, f, p);
  cairo_set_source_rgba(cr, p.r, p.g, p.b, 1.0);
  draw_label(cr, b->x0 + 2 * f.pixel_x, b->y0 + 1.5 * f.pixel_y, 9 * f.pixel_y, cursor_mark(a.cursor));
}

void parent(cairo_t* cr, const AreaParent& node, const OverlayFrame& f) {
  if (node.area != nullptr && node.area->width > 0 && node.area->height > 0)
    if (const auto b = on_gauge(*node.area, f)) {
      SavedState saved(cr);
      outline(cr, *b, f, {0.4, 0.6, 1.0});
    }
  for (const AreaParent& nested : node.nested) parent(cr, nested, f);
  for (const MouseArea* a : node.children) child(cr, *a, f);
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

void draw_mouse_areas(cairo_t* cr, const AreaParent& root, const OverlayFrame& frame) {
  SavedState saved(cr);
  if (!frame.name.empty()) {
    // The gauge's name at its foot on a dark strip, so it reads over any picture: on two lines
    // (at its first underscore) when one is too long, and smaller when it must be to fit.
    std::vector<std::string> lines{frame.name};
    const size_t cut = frame.name.find('_');
    constexpr double kMonoAdvance = 0.6;  // of the size
    if (frame.name.size() * kMonoAdvance * 9 * frame.pixel_x > frame.width && cut != std::string::npos)
      lines = {frame.name.substr(0, cut + 1), frame.name.substr(cut + 1)};
    size_t longest = 0;
    for (const std::string& l : lines) longest = std::max(longest, l.size());
    const double size = std::min(9 * frame.pixel_y, (frame.width - 3 * frame.pixel_x) / (kMonoAdvance * longest));
    const double strip = size * 1.2 * lines.size() + frame.pixel_y;
    cairo_set_source_rgba(cr, 0.05, 0.05, 0.06, 0.75);
    cairo_rectangle(cr, 0, frame.height - strip, frame.width, strip);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 0.95, 0.95, 0.9, 1.0);
    for (size_t i = 0; i < lines.size(); ++i)
      draw_label(cr, 2 * frame.pixel_x, frame.height - strip + size * 1.2 * i, size, lines[i]);
  }
  parent(cr, root, frame);
}

}  // namespace q58::render

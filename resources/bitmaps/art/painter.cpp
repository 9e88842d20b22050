/*
 * Wraps cairo so that a recipe can paint a shape, a label or a dial part with one call. Shape
 * methods start a new path, set their source and then fill or stroke, so nothing depends on a path
 * left by an earlier call. The source colour, line width and font do stay set on the shared
 * context. Dial parts turn an angle and radius into points with polar and hand them to the plain
 * shape and text methods.
 */
#include "resources/bitmaps/art/painter.h"

#include <cmath>
#include <numbers>
#include <string>

#include "resources/bitmaps/art/canvas.h"

namespace q58art {

static double rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

// As y grows downwards, 90 degrees points down: from (100, 100) with r = 50 it gives (100, 150).
Point polar(Point c, double r, double degrees) {
  return {c.x + r * std::cos(rad(degrees)), c.y + r * std::sin(rad(degrees))};
}

void Painter::colour(Colour c) const { cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a); }

void Painter::fill_all(Colour c) const {
  SavedState s(cr_);
  colour(c);
  // SOURCE replaces what is there, alpha included, so a colour with alpha 0 clears the canvas; the
  // default operator would leave it unchanged.
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr_);
}

void Painter::circle(Point c, double r, Colour col) const {
  cairo_new_path(cr_);
  cairo_arc(cr_, c.x, c.y, r, 0, 2 * std::numbers::pi);
  colour(col);
  cairo_fill(cr_);
}

void Painter::ring(Point c, double r_in, double r_out, Colour col) const {
  SavedState s(cr_);
  cairo_new_path(cr_);
  // Both arcs run the same way round, so the default winding rule would fill the hole as well.
  cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_arc(cr_, c.x, c.y, r_out, 0, 2 * std::numbers::pi);
  // Without a new sub-path cairo would join the end of the outer circle to the start of the inner
  // one with a line.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, c.x, c.y, r_in, 0, 2 * std::numbers::pi);
  colour(col);
  cairo_fill(cr_);
}

void Painter::rect(double x, double y, double w, double h, Colour col) const {
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x, y, w, h);
  colour(col);
  cairo_fill(cr_);
}

// Leaves the path on the context for the caller to fill. Cairo joins each arc to the previous one
// with a straight line, which makes the sides.
void Painter::rounded_path(double x, double y, double w, double h, double r) const {
  const double pi = std::numbers::pi;
  cairo_new_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -pi / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, pi / 2);
  cairo_arc(cr_, x + r, y + h - r, r, pi / 2, pi);
  cairo_arc(cr_, x + r, y + r, r, pi, 3 * pi / 2);
  cairo_close_path(cr_);
}

void Painter::rounded_rect(double x, double y, double w, double h, double radius, Colour col) const {
  rounded_path(x, y, w, h, radius);
  colour(col);
  cairo_fill(cr_);
}

void Painter::line(Point a, Point b, double width, Colour col) const {
  cairo_new_path(cr_);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  colour(col);
  cairo_stroke(cr_);
}

static void trace(cairo_t* cr, const std::vector<Point>& points) {
  cairo_new_path(cr);
  // With no current point, the first line_to acts as a move_to, so the first point needs no
  // special case. An empty list draws nothing.
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
}

void Painter::polygon(const std::vector<Point>& points, Colour col) const {
  trace(cr_, points);
  colour(col);
  cairo_fill(cr_);
}

void Painter::outline_polygon(const std::vector<Point>& points, double width, Colour col) const {
  trace(cr_, points);
  cairo_set_line_width(cr_, width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  colour(col);
  cairo_stroke(cr_);
}

void Painter::shaded_circle(Point c, double r, Colour light, Colour dark) const {
  PatternHandle p(cairo_pattern_create_linear(c.x - r, c.y - r, c.x + r, c.y + r));
  cairo_pattern_add_color_stop_rgba(p.get(), 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, dark.r, dark.g, dark.b, dark.a);
  cairo_new_path(cr_);
  cairo_arc(cr_, c.x, c.y, r, 0, 2 * std::numbers::pi);
  cairo_set_source(cr_, p.get());
  cairo_fill(cr_);
}

void Painter::radial_circle(Point c, double r, Colour inner, Colour outer) const {
  // The gradient starts from a point shifted up and left by 0.3 r, which puts the highlight off
  // centre but still inside the disc.
  PatternHandle p(cairo_pattern_create_radial(c.x - r * 0.3, c.y - r * 0.3, 0, c.x, c.y, r));
  cairo_pattern_add_color_stop_rgba(p.get(), 0, inner.r, inner.g, inner.b, inner.a);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, outer.r, outer.g, outer.b, outer.a);
  cairo_new_path(cr_);
  cairo_arc(cr_, c.x, c.y, r, 0, 2 * std::numbers::pi);
  cairo_set_source(cr_, p.get());
  cairo_fill(cr_);
}

void Painter::vertical_gradient_rect(double x, double y, double w, double h, double radius, Colour top,
                                     Colour bottom) const {
  PatternHandle p(cairo_pattern_create_linear(x, y, x, y + h));
  cairo_pattern_add_color_stop_rgba(p.get(), 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p.get(), 1, bottom.r, bottom.g, bottom.b, bottom.a);
  rounded_path(x, y, w, h, radius);
  cairo_set_source(cr_, p.get());
  cairo_fill(cr_);
}

void Painter::set_font(double size, Typeface face, double condense) const {
  cairo_set_font_face(cr_, font_face(face));
  cairo_matrix_t m;
  // Only the horizontal scale is condensed: size 20 with 0.9 gives letters scaled 18 across and 20
  // high.
  cairo_matrix_init_scale(&m, size * condense, size);
  cairo_set_font_matrix(cr_, &m);
}

double Painter::text_width(std::string_view s, double size, Typeface face, double condense) const {
  const std::string str(s);
  set_font(size, face, condense);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, str.c_str(), &e);
  return e.width;
}

void Painter::text(Point centre, std::string_view s, double size, Typeface face, Colour col, double condense) const {
  const std::string str(s);
  set_font(size, face, condense);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, str.c_str(), &e);
  cairo_new_path(cr_);
  // Bearings run from the pen origin to the ink. With a bearing of 1 and a width of 20, a centre x
  // of 100 puts the origin at 89 and the ink from 90 to 110.
  cairo_move_to(cr_, centre.x - e.x_bearing - e.width / 2, centre.y - e.y_bearing - e.height / 2);
  colour(col);
  cairo_show_text(cr_, str.c_str());
}

void Painter::text_turned(Point centre, std::string_view s, double size, Typeface face, Colour col,
                          double degrees) const {
  SavedState saved(cr_);
  // The shift must come before the turn; the label is then drawn at the origin and rotates about
  // its own centre.
  cairo_translate(cr_, centre.x, centre.y);
  cairo_rotate(cr_, rad(degrees));
  text({0, 0}, s, size, face, col);
}

void Painter::tick(Point c, double degrees, double r_in, double r_out, double width, Colour col) const {
  line(polar(c, r_in, degrees), polar(c, r_out, degrees), width, col);
}

void Painter::band(Point c, double from, double to, double r_in, double r_out, Colour col) const {
  // Cairo adds full turns until the end angle passes the start. Unswapped, 300 to 240 would sweep
  // 300 degrees instead of the 60 between them.
  if (to < from) std::swap(from, to);
  cairo_new_path(cr_);
  cairo_arc(cr_, c.x, c.y, r_out, rad(from), rad(to));
  cairo_arc_negative(cr_, c.x, c.y, r_in, rad(to), rad(from));
  cairo_close_path(cr_);
  colour(col);
  cairo_fill(cr_);
}

void Painter::number(Point c, double degrees, double r, std::string_view s, double size, Colour col,
                     double condense) const {
  text(polar(c, r, degrees), s, size, Typeface::SansBold, col, condense);
}

}  // namespace q58art

/*
 * Builds gauge parts by stacking painter shapes from back to front, so the order of calls within a
 * function decides which shape frames or covers another. The scale functions turn each value into
 * a direction through the caller's AngleOf, so ticks, numbers and ranges line up when given the
 * same one. Larger parts reuse smaller ones: the round case ends with the dial face, and the lever
 * is two needles. No state is kept between calls.
 */
#include "resources/bitmaps/art/instrument.h"

#include <cmath>
#include <numbers>

namespace q58art {

using namespace paint;

// Blends linearly, alpha included: t = 0 gives a, t = 1 gives b, and t is not clamped.
static Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void draw_ticks(const Painter& p, Point c, const AngleOf& angle, const Ticks& t) {
  // Rounding keeps the last mark when the division lands just off a whole number: 0 to 1 by 0.1
  // gives n = 10, hence 11 marks. The span should be a multiple of the step, which must not be
  // zero.
  const int n = int(std::lround((t.to - t.from) / t.step));
  for (int i = 0; i <= n; ++i) p.tick(c, angle(t.from + i * t.step), t.r_in, t.r_out, t.width, t.colour);
}

static std::string whole(double v) { return std::to_string(std::lround(v)); }

void draw_numbers(const Painter& p, Point c, const AngleOf& angle, const Numbers& n) {
  for (double v : n.values) p.number(c, angle(v), n.r, n.label ? n.label(v) : whole(v), n.size, n.colour, n.condense);
}

void draw_range(const Painter& p, Point c, const AngleOf& angle, double from, double to, double r_in, double r_out,
                Colour colour) {
  p.band(c, angle(from), angle(to), r_in, r_out, colour);
}

void dial_face(const Painter& p, Point c, double r_face) {
  p.radial_circle(c, r_face, Colour{0.09, 0.09, 0.095}, kFace);
}

void round_case(const Painter& p, Point c, double r_case, double r_face) {
  // The rim and the lip each take 2.5, so black case shows between them only if r_case exceeds
  // r_face by more than 5.
  p.shaded_circle(c, r_case, kCaseLight, Colour{0.05, 0.05, 0.055});
  p.circle(c, r_case - 2.5, kCase);
  p.shaded_circle(c, r_face + 2.5, Colour{0.55, 0.56, 0.58}, Colour{0.12, 0.12, 0.13});
  dial_face(p, c, r_face);
}

void screw(const Painter& p, Point c, double r) {
  p.shaded_circle(c, r, kMetal, kMetalDark);
  p.line(polar(c, r * 0.8, -45), polar(c, r * 0.8, 135), std::max(1.0, r * 0.3), Colour{0.2, 0.2, 0.21});
}

void square_case(const Painter& p, double x, double y, double w, double h, double corner) {
  p.vertical_gradient_rect(x, y, w, h, corner, Colour{0.20, 0.20, 0.21}, Colour{0.08, 0.08, 0.085});
  p.vertical_gradient_rect(x + 2, y + 2, w - 4, h - 4, corner - 2, Colour{0.13, 0.13, 0.14}, Colour{0.10, 0.10, 0.11});
  // Screws move inward as the corner grows but never shrink below radius 3: corner 12 gives inset
  // 12 and radius 3.84, corner 8 gives 9 and 3.
  const double in = corner * 0.75 + 3, r = std::max(3.0, corner * 0.32);
  for (Point s :
       {Point{x + in, y + in}, Point{x + w - in, y + in}, Point{x + in, y + h - in}, Point{x + w - in, y + h - in}})
    screw(p, s, r);
}

void hub_cap(const Painter& p, Point c, double r) {
  p.circle(c, r + 1, Colour{0.02, 0.02, 0.02});
  p.shaded_circle(c, r, Colour{0.35, 0.35, 0.37}, Colour{0.07, 0.07, 0.08});
}

// Traces the outline along one side, round the tip and back along the other; negative distances
// reach the opposite side. With length 50 and point 8 the blade ends at 42 and narrows to the tip
// at 50. The boss comes last to cover the root.
void draw_needle(const Painter& p, Point pivot, double angle, const NeedleShape& s) {
  const double across = angle + 90, half = s.width / 2, tail_half = (s.tail_width > 0 ? s.tail_width : s.width) / 2;
  const Point blade_end = polar(pivot, s.length - s.point, angle), tip = polar(pivot, s.length, angle);
  const Point back = polar(pivot, -s.tail, angle);
  std::vector<Point> shape;
  if (s.tail > 0) shape.push_back(polar(back, tail_half, across));
  shape.push_back(polar(pivot, half, across));
  shape.push_back(polar(blade_end, s.tip_width / 2, across));
  if (s.point > 0) shape.push_back(tip);
  shape.push_back(polar(blade_end, -s.tip_width / 2, across));
  shape.push_back(polar(pivot, -half, across));
  if (s.tail > 0) shape.push_back(polar(back, -tail_half, across));
  p.polygon(shape, s.colour);
  if (s.boss > 0) p.shaded_circle(pivot, s.boss, mix(s.boss_colour, kWhite, 0.35), s.boss_colour);
}

void knurled_knob(const Painter& p, Point c, double r, int ridges) {
  p.circle(c, r, Colour{0.03, 0.03, 0.035});
  for (int i = 0; i < ridges; ++i) {
    const double a = 360.0 * i / ridges;
    // Each ridge fills 45% of its share of the rim, at least 1 wide: r = 20 with 24 ridges gives
    // about 2.36.
    p.tick(c, a, r * 0.82, r - 0.5, std::max(1.0, r * 2 * std::numbers::pi / ridges * 0.45), Colour{0.22, 0.22, 0.23});
  }
  p.shaded_circle(c, r * 0.80, Colour{0.30, 0.30, 0.32}, Colour{0.06, 0.06, 0.065});
  p.shaded_circle(c, r * 0.62, Colour{0.16, 0.16, 0.17}, Colour{0.10, 0.10, 0.11});
}

static std::vector<Point> hexagon(Point c, double r) {
  std::vector<Point> h;
  for (int i = 0; i < 6; ++i) h.push_back(polar(c, r, 30 + 60 * i));
  return h;
}

void switch_nut(const Painter& p, Point c, double r) {
  p.polygon(hexagon(c, r + 1), Colour{0.05, 0.05, 0.05});
  p.polygon(hexagon(c, r), kMetal);
  p.polygon(hexagon(c, r * 0.86), kMetalDark);
  p.shaded_circle(c, r * 0.74, kMetal, Colour{0.35, 0.35, 0.37});
  p.circle(c, r * 0.42, Colour{0.06, 0.06, 0.06});
}

void warning_lamp(const Painter& p, Point c, double r, Colour lens, bool lit, std::string_view legend) {
  p.polygon(hexagon(c, r + 2), Colour{0.04, 0.04, 0.04});
  p.shaded_circle(c, r, kMetal, kMetalDark);
  p.circle(c, r * 0.80, Colour{0.05, 0.05, 0.05});
  // Keeps 28% of the lens colour, so an unlit lamp still shows its hue.
  const Colour dark = mix(lens, Colour{0.03, 0.03, 0.03}, 0.72);
  if (lit) p.radial_circle(c, r * 0.74, mix(lens, kWhite, 0.65), lens);
  else p.radial_circle(c, r * 0.74, mix(dark, kWhite, 0.18), dark);
  p.circle(polar(c, r * 0.38, -135), r * 0.14, Colour{1, 1, 1, lit ? 0.55 : 0.30});
  if (!legend.empty())
    p.text(c, legend, r * 0.36, Typeface::SansBold, lit ? Colour{0.25, 0.08, 0.02} : mix(dark, kWhite, 0.25), 0.85);
}

void toggle_lever(const Painter& p, Point base, Point tip, double width, Colour knob) {
  const double angle = std::atan2(tip.y - base.y, tip.x - base.x) * 180 / std::numbers::pi;
  const double length = std::hypot(tip.x - base.x, tip.y - base.y);
  // The values follow NeedleShape's field order. The dark blade goes first and wider, leaving an
  // edge round the metal one: for width 10, 9 against 7 at the base.
  draw_needle(p, base, angle, {length, 0, width * 0.9, width * 0.65, Colour{0.10, 0.10, 0.10}});
  draw_needle(p, base, angle, {length, 0, width * 0.7, width * 0.45, kMetal});
  p.line(polar(base, width * 0.1, angle - 90), polar(tip, width * 0.1, angle - 90), width * 0.18, kWhite);
  p.shaded_circle(tip, width * 0.75, mix(knob, kWhite, 0.5), knob);
}

}  // namespace q58art

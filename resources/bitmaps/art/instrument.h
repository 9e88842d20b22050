// Instrument parts built from the painter's shapes: cases, graduations, numbers, needles,
// knobs, lamps and levers, drawn the same way on every gauge of the panel.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "resources/bitmaps/art/painter.h"

namespace q58art {

// The needle's direction for a scale value, in the painter's angle convention.
using AngleOf = std::function<double(double)>;

// Marks from `from` to `to` every `step`, between radii r_in and r_out.
struct Ticks {
  double from, to, step;
  double r_in, r_out, width;
  Colour colour = paint::kWhite;
};
void draw_ticks(const Painter& p, Point c, const AngleOf& angle, const Ticks& t);

// Scale numbers, upright, centred at radius r on the value's direction.
struct Numbers {
  std::vector<double> values;
  double r, size;
  std::function<std::string(double)> label = nullptr;  // default: the value as a whole number
  Colour colour = paint::kWhite;
  double condense = 0.9;
};
void draw_numbers(const Painter& p, Point c, const AngleOf& angle, const Numbers& n);

// A coloured range along the scale.
void draw_range(const Painter& p, Point c, const AngleOf& angle, double from, double to, double r_in, double r_out,
                Colour colour);

// A round instrument: black case from r_case in to r_face, a metal lip, the dial face inside.
void round_case(const Painter& p, Point c, double r_case, double r_face);
void dial_face(const Painter& p, Point c, double r_face);
// A square instrument body with rounded corners and a screw in each corner.
void square_case(const Painter& p, double x, double y, double w, double h, double corner);
void screw(const Painter& p, Point c, double r);
// The round cap over a needle's pivot.
void hub_cap(const Painter& p, Point c, double r);

// A needle drawn along `angle` from its pivot: a tapered blade, an optional tail behind the
// pivot and a round boss on the pivot.
struct NeedleShape {
  double length;         // pivot to tip
  double tail = 0;       // pivot to the end of the tail
  double width = 5;      // blade width at the pivot
  double tip_width = 1;  // blade width at the tip
  Colour colour = paint::kWhite;
  double boss = 0;  // radius of the boss on the pivot (0: none)
  Colour boss_colour = paint::kDarkGrey;
  double tail_width = 0;  // 0: as wide as the blade's root
  double point = 0;       // length of the sharp point after the blade (0: the blade ends square)
};
void draw_needle(const Painter& p, Point pivot, double angle, const NeedleShape& s);

// A knurled round knob seen from the front, lit from the upper left.
void knurled_knob(const Painter& p, Point c, double r, int ridges);
// A round warning lamp: a hexagonal bezel and a lens, dark or lit in its colour.
void warning_lamp(const Painter& p, Point c, double r, Colour lens, bool lit, std::string_view legend);
// A toggle lever standing out of its nut at `base`, its tip at `tip`.
void toggle_lever(const Painter& p, Point base, Point tip, double width, Colour knob);
// A hexagonal switch nut.
void switch_nut(const Painter& p, Point c, double r);

}  // namespace q58art

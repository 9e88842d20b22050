// The communication radio and the transponder faces.
#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/recipes.h"

namespace q58art::recipes {

using namespace paint;

namespace {

void radio_plate(const Painter& p, double w, double h) {
  p.vertical_gradient_rect(0, 0, w, h, 10, Colour{0.23, 0.23, 0.24}, Colour{0.11, 0.11, 0.12});
  p.vertical_gradient_rect(2, 2, w - 4, h - 4, 8, Colour{0.17, 0.17, 0.18}, Colour{0.13, 0.13, 0.14});
}

void window(const Painter& p, double x, double y, double w, double h) {
  p.rounded_rect(x - 2, y - 2, w + 4, h + 4, 4, Colour{0.45, 0.45, 0.47});
  p.rounded_rect(x, y, w, h, 3, Colour{0.02, 0.02, 0.02});
}

constexpr Point kMhzKnob{64.5, 191.5}, kKhzKnob{236.5, 191.5};

void knob_skirt(const Painter& p, Point c) {
  p.circle(c, 40, Colour{0.07, 0.07, 0.075});
  for (int i = 0; i < 20; ++i) p.tick(c, i * 18, 35, 39, 1.4, kGrey);
}

}  // namespace

// ---- radio, 300 x 300 ----------------------------------------------------------------------

void com_face(const Painter& p) {
  radio_plate(p, 300, 300);
  for (Point s : {Point{14, 14}, Point{286, 14}, Point{14, 286}, Point{286, 286}}) screw(p, s, 6);
  p.text({52, 40}, "COM", 22, Typeface::SansBold, kWhite);
  p.rounded_rect(129, 33, 41, 25, 4, Colour{0.06, 0.06, 0.065});
  p.text({116, 45.5}, "SQ", 10, Typeface::SansBold, kWhite);
  p.text({182, 45.5}, "O", 10, Typeface::SansBold, kWhite);
  window(p, 96, 90, 104, 34);
  p.circle({147.5, 114}, 2, Colour{0.74, 0.74, 0.74});
  knob_skirt(p, kMhzKnob), knob_skirt(p, kKhzKnob);
  p.text({kMhzKnob.x, 248}, "MHz", 12, Typeface::SansBold, kWhite);
  p.text({kKhzKnob.x, 248}, "kHz", 12, Typeface::SansBold, kWhite);
  knurled_knob(p, {150.5, 214}, 20, 24);
  p.line({150.5, 198}, {150.5, 206}, 2.5, kWhite);
  p.text({150.5, 246}, "HLASITOST", 8, Typeface::SansBold, kWhite);
  p.text({150.5, 276}, "KOMUNIKAČNÍ STANICE", 8, Typeface::Sans, kGrey);
}

// 65 x 65, turning about its centre (32, 32): knurled, with an index.
void com_knob(const Painter& p) {
  const Point c{32.5, 32.5};
  knurled_knob(p, c, 31, 30);
  p.line(polar(c, 10, -90), polar(c, 27, -90), 3.5, kWhite);
}

namespace {

void squelch_lever(const Painter& p, double tip_x) { toggle_lever(p, {18.5, 10.5}, {tip_x, 10.5}, 6, kMetal); }

}  // namespace

// 37 x 21: the lever towards SQ (left) or towards O (right).
void squelch_sq(const Painter& p) { squelch_lever(p, 5); }
void squelch_o(const Painter& p) { squelch_lever(p, 32); }

// ---- transponder, 500 x 129, drawn without transparency ------------------------------------

namespace {

constexpr Point kModeKnob{55.5, 65.5};
// The selector's positions as the knob, drawn pointing left at OFF, turns 45 degrees each.
constexpr const char* kModes[] = {"OFF", "SBY", "ON", "ALT", "TST"};
constexpr double kCodeWindowX[] = {195, 279, 362, 444};  // centres of the digit boxes
constexpr double kCodeKnobX[] = {192, 280, 365, 450};    // centres of the knobs' click halves

}  // namespace

void xpdr_face(const Painter& p) {
  p.fill_all(kPanel);
  radio_plate(p, 500, 129);
  for (int i = 0; i < 5; ++i) {
    const double a = 180 + 45 * i;
    p.tick(kModeKnob, a, 17, 22, 2, kWhite);
    p.text(polar(kModeKnob, 33, a), kModes[i], 8, Typeface::SansBold, i == 4 ? kYellow : kWhite, 0.9);
  }
  p.shaded_circle({125, 65}, 13, kMetal, kMetalDark);
  p.circle({125, 65}, 10, Colour{0.15, 0.15, 0.16});
  p.text({125, 89}, "IDENT", 8, Typeface::SansBold, kWhite);
  for (int i = 0; i < 4; ++i) {
    window(p, kCodeWindowX[i] - 14, 18, 28, 30);
    knurled_knob(p, {kCodeKnobX[i], 67}, 15, 18);
  }
  p.text({320, 110}, "ODPOVÍDAČ", 10, Typeface::SansBold, kWhite);
  p.text({440, 110}, "XPDR", 10, Typeface::SansBold, kGrey);
}

// 29 x 28, turning about its centre (14, 14), pointing left at OFF.
void xpdr_knob(const Painter& p) {
  const Point c{14.5, 14.5};
  p.circle(c, 13.5, Colour{0.02, 0.02, 0.02});
  p.shaded_circle(c, 12.5, Colour{0.36, 0.36, 0.38}, Colour{0.06, 0.06, 0.065});
  p.line(polar(c, 3, 180), polar(c, 12, 180), 3, kWhite);
}

}  // namespace q58art::recipes

// The electrical panel's toggle switches, the virtual-cockpit switch markers, the panel
// window buttons, the lighting dimmers and the see-through click-spot plates.
#include "resources/bitmaps/art/instrument.h"
#include "resources/bitmaps/art/recipes.h"

namespace q58art::recipes {

using namespace paint;

// Nothing at all: every pixel is the see-through black.
void see_through(const Painter&) {}

// ---- lever switches, 48 x 73, lever pivot in the middle ------------------------------------

constexpr Point kTogglePivot{24, 36.5};

void toggle_bezel(const Painter& p) {
  p.rounded_rect(1, 1, 46, 71, 6, kCase);
  p.rounded_rect(2.5, 2.5, 43, 68, 5, Colour{0.13, 0.13, 0.14});
  p.text({24, 8}, "ZAP", 8.5, Typeface::SansBold, kWhite);
  p.text({24, 65.5}, "VYP", 8.5, Typeface::SansBold, kWhite);
  switch_nut(p, kTogglePivot, 12);
}

void toggle_lever_down(const Painter& p) { toggle_lever(p, kTogglePivot, {24, 59}, 8, kMetal); }
void toggle_lever_up(const Painter& p) { toggle_lever(p, kTogglePivot, {24, 14}, 8, kMetal); }

// ---- master switch, 80 x 49, lever to the left (off) or right (on) --------------------------

constexpr Point kMasterPivot{40, 27};

void master_bezel(const Painter& p) {
  p.rounded_rect(1, 1, 78, 47, 6, kCase);
  p.rounded_rect(2.5, 2.5, 75, 44, 5, Colour{0.13, 0.13, 0.14});
  p.text({40, 9}, "HLAVNÍ VYPÍNAČ", 7.5, Typeface::SansBold, kWhite, 0.9);
  p.text({13, 41}, "VYP", 7.5, Typeface::SansBold, kWhite);
  p.text({67, 41}, "ZAP", 7.5, Typeface::SansBold, kRed);
  switch_nut(p, kMasterPivot, 11);
}

void master_lever_left(const Painter& p) { toggle_lever(p, kMasterPivot, {15, 27}, 8, kRed); }
void master_lever_right(const Painter& p) { toggle_lever(p, kMasterPivot, {65, 27}, 8, kRed); }

// ---- virtual-cockpit switch markers, 30 x 60: a grey bar on the off or on half ---------------

void spot_bar_left(const Painter& p) { p.rect(1, 1, 13, 58, kGrey); }
void spot_bar_right(const Painter& p) { p.rect(16, 1, 13, 58, kGrey); }

// ---- panel window buttons, 18 x 16 ----------------------------------------------------------

static void small_button(const Painter& p) {
  p.rounded_rect(0, 0, 18, 16, 3, Colour{0.05, 0.05, 0.05});
  p.vertical_gradient_rect(1, 1, 16, 14, 2.5, Colour{0.42, 0.43, 0.45}, Colour{0.18, 0.18, 0.19});
}

void button_switch_panel(const Painter& p) {
  small_button(p);
  p.text({9, 8}, "S", 11, Typeface::SansBold, kWhite);
}

void button_close(const Painter& p) {
  small_button(p);
  p.line({5, 4}, {13, 12}, 2.2, kWhite);
  p.line({13, 4}, {5, 12}, 2.2, kWhite);
}

// Drawn without transparency: every pixel is paint.
void button_centre_panel(const Painter& p) {
  p.fill_all(kPanel);
  small_button(p);
  p.polygon({{4.5, 5}, {13.5, 5}, {9, 12}}, kWhite);
}

// ---- lighting dimmer, 230 x 219, knob centre (113, 109) ------------------------------------
// The knob is drawn with its index pointing up (off); it turns clockwise up to 80 degrees,
// and the light comes on past 5 degrees.

constexpr Point kDimmerCentre{113, 109};
constexpr double kDimmerTop = -90;  // the knob's index as drawn

void dimmer_scale(const Painter& p) {
  p.circle(kDimmerCentre, 108, Colour{0.09, 0.09, 0.10});
  p.ring(kDimmerCentre, 104, 108, Colour{0.22, 0.22, 0.23});
  for (int deg = 10; deg <= 80; deg += 2) {
    const double r_out = 84 + 16 * (deg - 10) / 70.0;
    p.tick(kDimmerCentre, kDimmerTop + deg, 80, r_out, 3.2, Colour{0.95, 0.85, 0.45, 0.35 + 0.65 * deg / 80});
  }
  p.tick(kDimmerCentre, kDimmerTop, 78, 100, 4, kWhite);
  p.text(polar(kDimmerCentre, 96, kDimmerTop - 24), "VYP", 14, Typeface::SansBold, kWhite);
  p.text(polar(kDimmerCentre, 92, kDimmerTop + 108), "MAX", 14, Typeface::SansBold, kWhite);
  p.text({113, 209}, "OSVĚTLENÍ", 15, Typeface::SansBold, kWhite);
}

void dimmer_knob(const Painter& p) {
  p.circle(kDimmerCentre, 74, Colour{0.03, 0.03, 0.03});
  knurled_knob(p, kDimmerCentre, 72, 40);
  p.shaded_circle(kDimmerCentre, 50, Colour{0.24, 0.24, 0.26}, Colour{0.07, 0.07, 0.08});
  p.line(polar(kDimmerCentre, 20, kDimmerTop), polar(kDimmerCentre, 70, kDimmerTop), 7, kWhite);
}

}  // namespace q58art::recipes

/*
 * Pairs gauge names with plate texts and turns a pair into a box and then into paint.
 * paint_placard() gets its rectangle from placard_box(), the same call the window painter makes to
 * keep its legend clear of the plates, so a change of geometry reaches both. Measuring and drawing
 * both split the text with placard_lines(), which keeps the box's height in step with the lines
 * drawn. No state is kept between calls.
 */
#include "aircraft/art/placards.h"

#include <algorithm>

#include "resources/bitmaps/art/canvas.h"

namespace q58art {

namespace {

// A gauge may have several rows: "Smes" has three, and the window painter draws each row whose
// name equals the gauge's exactly. Rows of one gauge need a different side or `along`, or their
// plates land on each other.
constexpr Placard kPlacards[] = {
    // The switch panel.
    {"Spinac_baterie", "BATERIE"},
    {"Spinac_generator", "GENERÁTOR"},
    {"Spinac_menic", "MĚNIČ"},
    {"Spinac_pristroje", "PŘÍSTROJE"},
    {"Spinac_radio", "RADIO"},
    {"Spinac_pitot", "OHŘEV\nPITOTU"},
    {"Spinac_starter", "STARTÉR"},
    {"Spinac_osvetleni", "OSVĚTLENÍ"},
    {"Spinac_landlight", "PŘISTÁV.\nSVĚTLO"},
    {"Spinac_taxilight", "POJEZD.\nSVĚTLO"},
    {"Spinac_strobelight", "ZÁBLESK.\nSVĚTLO"},
    {"Kontrola pitot", "ZKOUŠKA\nPITOTU"},
    {"Osvetleni_L", "PANEL", PlacardSide::Above},
    {"Osvetleni_P", "PRAVÉ", PlacardSide::Above},
    {"Panel_close_A", "ZAVŘÍT"},
    // The main panel.
    {"Panel_spinace", "SPÍNAČE"},
    {"Panel_stred", "STŘED"},
    {"Kontrolka_minpal_L", "PALIVO L"},
    {"Kontrolka_minpal_P", "PALIVO P"},
    {"Kontrolka_pitot", "PITOT"},
    {"Kontrolka_generator", "GENERÁTOR"},
    {"Smes", "SMĚS", PlacardSide::Above},  // the lever hangs over the boss's own plate
    {"Smes", "BOHATÁ", PlacardSide::Below, 0.3},
    {"Smes", "CHUDÁ", PlacardSide::Right, 0.8},
    {"Vrtule", "VRTULE"},
    {"Klapky", "KLAPKY"},
    {"Brzda", "BRZDA"},
    {"Vyvazeni", "VYVÁŽENÍ", PlacardSide::Below, 1.0},
    {"Smerove_vyvazeni_ovl", "SMĚR. VYVÁŽENÍ", PlacardSide::Right},
    {"Nadrze", "PALIVOVÝ KOHOUT", PlacardSide::Above},
    // The centre panel.
    {"Starter", "SPOUŠTĚČ"},
    {"Nastrik", "NÁSTŘIK"},
    {"Pumpa", "PUMPA"},
    {"Kompresor", "KOMPRESOR"},
    {"Vetrani", "VĚTRÁNÍ"},
};

constexpr Colour kPlate{0.07, 0.07, 0.075}, kLetters{0.86, 0.86, 0.82};
constexpr double kGap = 3, kMargin = 3;

}  // namespace

std::span<const Placard> placards() { return kPlacards; }

// The lines are views into `text`, so its characters must outlive them. Empty text gives one empty
// line, and a line feed at the end gives an empty last line.
std::vector<std::string_view> placard_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::string_view rest = text;;) {
    const size_t cut = rest.find('\n');
    // Without a line feed `cut` is npos, and substr() then takes all that is left.
    lines.push_back(rest.substr(0, cut));
    if (cut == std::string_view::npos) return lines;
    rest = rest.substr(cut + 1);
  }
}

PlateBox placard_box(const Painter& p, const q58::PanelGauge& g, const Placard& plate) {
  const auto [w, h] = q58::line_size(g);
  double widest = 0;
  const std::vector<std::string_view> lines = placard_lines(plate.text);
  for (std::string_view l : lines)
    widest = std::max(widest, p.text_width(l, kPlacardSize, kPlacardFace, kPlacardCondense));
  PlateBox b{0, 0, widest + 2 * kMargin, kPlacardLine * double(lines.size()) + 2};
  switch (plate.side) {
    case PlacardSide::Below: b.y = g.y + h + kGap; break;
    case PlacardSide::Above: b.y = g.y - kGap - b.height; break;
    case PlacardSide::Left: b.x = g.x - kGap - b.width; break;
    case PlacardSide::Right: b.x = g.x + w + kGap; break;
  }
  // The switch set the coordinate away from the gauge; this sets the one along its side. Nothing
  // is clamped, so a plate wider than its gauge sticks out past it.
  if (plate.side == PlacardSide::Below || plate.side == PlacardSide::Above) b.x = g.x + w * plate.along - b.width / 2;
  else b.y = g.y + h * plate.along - b.height / 2;
  return b;
}

double placard_cap_height() {
  // The plates letter in capitals: "H" stands as tall as any of them without an accent.
  const Canvas scratch(1, 1);
  cairo_t* cr = scratch.cr();
  cairo_set_font_face(cr, font_face(kPlacardFace));
  cairo_matrix_t m;
  // Only the horizontal scale is condensed, so the height measured is that of the full size.
  cairo_matrix_init_scale(&m, kPlacardSize * kPlacardCondense, kPlacardSize);
  cairo_set_font_matrix(cr, &m);
  // The outline's own height, not one rounded to whole pixels by hinting.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  cairo_text_extents_t e;
  cairo_text_extents(cr, "H", &e);
  return e.height;
}

void paint_placard(const Painter& p, const q58::PanelGauge& g, const Placard& plate) {
  const PlateBox b = placard_box(p, g, plate);
  p.rounded_rect(b.x, b.y, b.width, b.height, 2, kPlate);
  const std::vector<std::string_view> lines = placard_lines(plate.text);
  // Each line is placed by the middle of its band: 6.5 below the box's top for the first, 17.5 for
  // the second.
  for (size_t i = 0; i < lines.size(); ++i)
    p.text({b.x + b.width / 2, b.y + 1 + kPlacardLine * (double(i) + 0.5)}, lines[i], kPlacardSize, kPlacardFace,
           kLetters, kPlacardCondense);
}

}  // namespace q58art

// q58_panel_art: paints the background picture of every window of a panel.cfg, one panel
// unit to a pixel: the panel's sheet metal with a recess behind each gauge, so the pictures
// follow the layout whenever the file moves a gauge. Writes each window's `file=` bitmap
// (8 bits per pixel, as the simulator reads them) into the output folder.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string_view>
#include <vector>

#include "aircraft/art/placards.h"
#include "aircraft/gauges.h"
#include "base/command_line.h"
#include "base/error.h"
#include "base/file.h"
#include "host/panel_config.h"
#include "resources/bitmaps/art/bmp.h"
#include "resources/bitmaps/art/canvas.h"
#include "resources/bitmaps/art/indexed_image.h"
#include "resources/bitmaps/art/painter.h"

namespace {

using namespace q58art;

constexpr Colour kSheetTop{0.25, 0.26, 0.27}, kSheetBottom{0.17, 0.18, 0.19};
constexpr Colour kRecess{0.085, 0.085, 0.09}, kRim{0.33, 0.34, 0.35};
constexpr Colour kScrew{0.52, 0.53, 0.55}, kScrewSlot{0.20, 0.20, 0.21};
constexpr Colour kLegend{0.70, 0.70, 0.66};

void screw(const Painter& p, Point c) {
  p.shaded_circle(c, 5, kScrew, paint::kMetalDark);
  p.line({c.x - 3.5, c.y + 1.5}, {c.x + 3.5, c.y - 1.5}, 1.2, kScrewSlot);
}

// Round instruments (a large square box) sit in a round hole, everything else in a rounded
// slot: the instruments on a plate taller than wide (the altimeter, the clock, the gyro) would
// show a round hole on either side of the plate.
void recess(const Painter& p, const q58::PanelGauge& g) {
  const auto [w, h] = q58::line_size(g);
  const bool round = w >= 100 && h >= 100 && std::abs(w / h - 1.0) < 0.05;
  if (round) {
    const Point c{g.x + w / 2, g.y + h / 2};
    const double r = std::max(w, h) / 2 + 1;
    p.circle(c, r + 2, kRim);
    p.circle(c, r, kRecess);
  } else {
    p.rounded_rect(g.x - 4, g.y - 4, w + 8, h + 8, 5, kRim);
    p.rounded_rect(g.x - 2, g.y - 2, w + 4, h + 4, 4, kRecess);
  }
}

// The primer: its gauge only takes the click, so the panel carries the knob. A round pull
// knob on a small plate, filling the gauge's box.
void primer_knob(const Painter& p, const q58::PanelGauge& g) {
  const auto [w, h] = q58::line_size(g);
  p.rounded_rect(g.x, g.y, w, h, 4, paint::kCase);
  const Point c{g.x + w / 2, g.y + h / 2};
  const double r = std::min(w, h) / 2 - 3;
  p.circle(c, r + 1.5, paint::kMetalDark);
  p.shaded_circle(c, r, paint::kMetal, paint::kDarkGrey);
  p.circle(c, r * 0.35, paint::kCaseLight);
}

// The aircraft's name in the main panel's bottom edge, as far right as the gauges, their
// recesses and their plates leave room for.
void legend(const Painter& p, const q58::PanelWindow& w) {
  constexpr std::string_view kName = "Q-58";
  constexpr double kSize = 13;
  const double width = p.text_width(kName, kSize, Typeface::SansBold) + 8, height = 18;
  const double y = *w.height - 6 - height;
  const auto apart = [&](double x, double gx, double gy, double gw, double gh) {
    return x >= gx + gw || gx >= x + width || y >= gy + gh || gy >= y + height;
  };
  for (double x = w.width - 14 - width; x >= 14; x -= 4) {
    bool free = true;
    for (const q58::PanelGauge& g : w.gauges) {
      const double gw = g.width.value_or(40), gh = g.height.value_or(gw);
      free = free && apart(x, g.x - 5, g.y - 5, gw + 10, gh + 10);
      for (const Placard& plate : placards())
        if (g.name == plate.gauge) {
          const PlateBox b = placard_box(p, g, plate);
          free = free && apart(x, b.x, b.y, b.width, b.height);
        }
    }
    if (free) {
      p.text({x + width / 2, y + height / 2}, kName, kSize, Typeface::SansBold, kLegend);
      return;
    }
  }
}

IndexedImage paint_window(const q58::PanelWindow& w) {
  const int width = int(std::lround(w.width)), height = int(std::lround(w.height.value_or(w.width)));
  Canvas canvas(width, height);
  const Painter p(canvas.cr(), canvas.size(), Language::Czech);
  p.vertical_gradient_rect(0, 0, width, height, 0, kSheetTop, kSheetBottom);
  p.rect(0, 0, width, 2, kRim);
  p.rect(0, height - 2, width, 2, paint::kCase);
  for (const Point c : {Point{9, 9}, Point{width - 9.0, 9}, Point{9, height - 9.0}, Point{width - 9.0, height - 9.0}})
    screw(p, c);
  for (const q58::PanelGauge& g : w.gauges) {
    recess(p, g);
    if (g.name == "Nastrik") primer_knob(p, g);
    for (const Placard& plate : placards())
      if (g.name == plate.gauge) paint_placard(p, g, plate);
  }
  if (w.ident == 0) legend(p, w);
  return quantise(canvas.surface());
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Paints the background picture of every window of a panel.cfg into a folder."};
  std::string config, out;
  app.add_option("panel_cfg", config, "the panel configuration")->required();
  app.add_option("--out,-o", out, "the folder to write the pictures into")->required();
  try {
    app.parse(argc, argv);
    const std::vector<std::string> names = q58::aircraft_gauge_names();
    const q58::GaugeCatalog any_aircraft_gauge{"ruk_Q58_v1_0",
                                               [&names](std::string_view name) {
                                                 return std::find(names.begin(), names.end(), name) != names.end()
                                                            ? q58::GaugeAvailability::Offered
                                                            : q58::GaugeAvailability::Unknown;
                                               },
                                               names};
    const q58::PanelConfig panel = q58::read_panel_config(config, any_aircraft_gauge);
    std::filesystem::create_directories(out);
    for (const q58::PanelWindow& w : panel.windows)
      if (!w.file.empty() && q58::has_area(w))
        q58::write_file(std::filesystem::path(out) / w.file, encode_bmp(paint_window(w)));
  } catch (...) {
    return q58::report_failure("q58_panel_art", q58::generator_statuses(),
                               [&app] { return q58::command_line_status(app); });
  }
  return 0;
}

// The name plates painted on the panel windows' pictures beside the controls whose own pictures
// do not name them, or name them in letters too small to read on a screen 1024 pixels wide. The
// painter and the layout's checks share this table and the plates' geometry, so a moved gauge
// takes its plate along and the checks see the plate where it is painted.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "host/panel_config.h"
#include "resources/bitmaps/art/painter.h"

namespace q58art {

// Where a plate sits against its gauge's box: under it, over it, or beside it. `along` places
// the plate's centre along that side, as a share of the gauge's width (under, over) or height
// (beside).
enum class PlacardSide { Below, Above, Left, Right };

struct Placard {
  std::string_view gauge;
  std::string_view text;  // capitals; a line feed starts a second line
  PlacardSide side = PlacardSide::Below;
  double along = 0.5;
};

std::span<const Placard> placards();

// The plates' lettering, in window units (one unit a pixel where the window is drawn at scale 1).
inline constexpr double kPlacardSize = 10.5, kPlacardLine = 11, kPlacardCondense = 0.8;
inline constexpr Typeface kPlacardFace = Typeface::SansBold;

struct PlateBox {
  double x, y, width, height;
};

std::vector<std::string_view> placard_lines(std::string_view text);
// The plate of `plate` on the gauge line `g`; the painter's fonts measure its lines.
PlateBox placard_box(const Painter& p, const q58::PanelGauge& g, const Placard& plate);
// The height of the plates' capitals, in window units.
double placard_cap_height();
void paint_placard(const Painter& p, const q58::PanelGauge& g, const Placard& plate);

}  // namespace q58art

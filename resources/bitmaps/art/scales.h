// Where a needle points for each value of its dial, so that marks and numbers are painted
// exactly there, by the rule the host turns needles with. A needle with a needle table takes
// the table and the pivot from the gauge's own records, so a dial cannot disagree with its
// needle.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "module/bitmap_ids.h"
#include "module/records.h"
#include "resources/bitmaps/art/basics.h"

namespace q58art {

struct TablePoint {
  int x = 0, y = 0;
  double value = 0;
};

// ORDER ScaleId
enum class ScaleId : size_t {
  Airspeed,       // Rychlomer
  Vario,          // Vario
  Boost,          // Boost, manifold pressure
  HeadTemp,       // Teplota_hlav
  OilPressure,    // Teplota_Tlak, lower right
  FuelPressure,   // Teplota_Tlak, lower left
  OilTemp,        // Teplota_Tlak, top
  FuelRightMain,  // Palivomer
  FuelLeftMain,   // Palivomer
  FuelRightAux,   // Palivomer
  FuelLeftAux,    // Palivomer
  GMeter,         // Gmetr, main needle (the markers share its table)
  Ammeter,        // VAmetr
  Voltmeter,      // VAmetr
  Count,
};

struct ScaleSource {
  ScaleId id;
  const char* gauge;
  int needle_bitmap;
  int occurrence;  // which needle drawn with that bitmap, from 0 in drawing order
};

std::span<const ScaleSource> scale_sources();

// A dial scale: the needle's pivot and its direction for a value.
class Scale {
 public:
  // From the gauge's records. Throws ArtError when the gauge has no such needle table.
  static Scale of(ScaleId id);
  static Scale from_table(Point pivot, std::vector<TablePoint> table);

  // The centre of the needle's pivot pixel on the dial.
  Point pivot() const { return pivot_; }
  // Degrees clockwise from the +x axis (y grows downwards), the way the host turns a needle
  // drawn pointing right. Values beyond the table stop at its nearer end.
  double angle(double value) const;
  std::span<const TablePoint> table() const { return table_; }

 private:
  Point pivot_;
  std::vector<TablePoint> table_;
  std::vector<NeedlePoint> points_;  // the same table as the host turns needles along it
  std::vector<double> angles_;       // unwrapped by the host's rule, one per table point
};

// The pivot of the gauge's needle drawn with `bitmap` (the first in drawing order), at the
// centre of its pixel. Throws ArtError when the gauge has no such needle.
Point pivot_of(const char* gauge, int bitmap);

}  // namespace q58art

/*
 * Turns the gauges' needle records into dial scales that give an angle for a value. An id picks a
 * row of a fixed list, the row's gauge, bitmap and occurrence find the needle, and its table and
 * pivot become a Scale. The angles are worked out once, when the Scale is built, and each later
 * lookup reads them together with the points. A missing needle or an empty table ends in ArtError,
 * so no Scale is built without points.
 */
#include "resources/bitmaps/art/scales.h"

#include <array>
#include <cmath>
#include <string>

#include "base/needle_math.h"
#include "resources/bitmaps/art/module_records.h"

namespace q58art {

namespace {

// ORDER ScaleId
constexpr std::array<ScaleSource, size_t(ScaleId::Count)> kSources = {{
    {ScaleId::Airspeed, "Rychlomer", kBmpAirspeedNeedle, 0},
    {ScaleId::Vario, "Vario", kBmpVarioNeedle, 0},
    {ScaleId::Boost, "Boost", kBmpBoostNeedle, 0},
    {ScaleId::HeadTemp, "Teplota_hlav", kBmpHeadTempNeedle, 0},
    {ScaleId::OilPressure, "Teplota_Tlak", kBmpSmallEngineNeedle, 0},
    {ScaleId::FuelPressure, "Teplota_Tlak", kBmpSmallEngineNeedle, 1},
    {ScaleId::OilTemp, "Teplota_Tlak", kBmpOilTempNeedle, 0},
    {ScaleId::FuelRightMain, "Palivomer", kBmpFuelNeedle, 0},
    {ScaleId::FuelLeftMain, "Palivomer", kBmpFuelNeedle, 1},
    {ScaleId::FuelRightAux, "Palivomer", kBmpFuelNeedle, 2},
    {ScaleId::FuelLeftAux, "Palivomer", kBmpFuelNeedle, 3},
    {ScaleId::GMeter, "Gmetr", kBmpGmeterNeedle, 0},
    {ScaleId::Ammeter, "VAmetr", kBmpVoltAmmeterNeedle, 0},
    {ScaleId::Voltmeter, "VAmetr", kBmpVoltAmmeterNeedle, 1},
}};
static_assert(kSources.size() == size_t(ScaleId::Count));

std::vector<TablePoint> table_of(const NeedleElement& needle) {
  std::vector<TablePoint> t;
  for (uint32_t i = 0; i < needle.point_count; ++i)
    t.push_back({needle.table[i].x, needle.table[i].y, needle.table[i].value});
  return t;
}

}  // namespace

std::span<const ScaleSource> scale_sources() { return kSources; }

Scale Scale::from_table(Point pivot, std::vector<TablePoint> table) {
  if (table.empty()) throw ArtError("a dial scale needs at least one table point");
  Scale s;
  // A pivot at pixel 64 is stored as 64.5. The angles below take the whole-number pivot instead,
  // because the table's points are whole pixels too.
  s.pivot_ = {pivot.x + 0.5, pivot.y + 0.5};  // the centre of the pivot pixel
  for (const TablePoint& p : table) s.points_.push_back({p.x, p.y, p.value, 0});
  // Needs points_ already filled; the two vectors stay parallel, one angle per point.
  s.angles_ = q58::unwrapped_table_angles(s.points_, int32_t(pivot.x), int32_t(pivot.y));
  s.table_ = std::move(table);
  return s;
}

Scale Scale::of(ScaleId id) {
  // The id is used as the row index and the row's own id is not compared, so the rows must keep
  // the enum's order. FuelLeftMain, for example, gives occurrence 1 of the Palivomer needle
  // bitmap.
  const ScaleSource& src = kSources.at(size_t(id));
  const NeedleElement* n = find_needle(src.gauge, src.needle_bitmap, src.occurrence);
  if (n == nullptr || n->point_count == 0)
    throw ArtError("the dial of " + std::string(src.gauge) + " takes its scale from the needle " +
                   std::to_string(src.needle_bitmap) + ", and the gauge has no such needle with a needle table");
  return from_table(Point{double(n->common.x), double(n->common.y)}, table_of(*n));
}

double Scale::angle(double value) const { return q58::table_angle(points_, angles_, value); }

Point pivot_of(const char* gauge, int bitmap) {
  const NeedleElement* n = find_needle(gauge, bitmap);
  if (n == nullptr)
    throw ArtError(std::string(gauge) + " has no needle drawn with bitmap " + std::to_string(bitmap) +
                   ": the art places its dial about that needle's pivot");
  // A needle without a table is accepted here, unlike in Scale::of, since only its position is
  // read.
  return {n->common.x + 0.5, n->common.y + 0.5};
}

}  // namespace q58art

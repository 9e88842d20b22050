#include "scales.h"

#include <array>
#include <cmath>
#include <string>

#include "host/needle_math.h"
#include "module_records.h"

namespace q58art {

namespace {

// ORDER ScaleId
constexpr std::array<ScaleSource, size_t(ScaleId::Count)> kSources = {{
    {ScaleId::Airspeed, "Rychlomer", 4185, 0, {150, 150}, {}},                            // Airspeed
    {ScaleId::Vario, "Vario", 4172, 0, {127, 127}, {}},                                   // Vario
    {ScaleId::Boost, "Boost", 4116, 0, {90, 90}, {}},                                     // Boost
    {ScaleId::HeadTemp, "Teplota_hlav", 4118, 0, {90, 132}, {}},                          // HeadTemp
    {ScaleId::OilPressure, "Teplota_Tlak", 4123, 0, {155, 142}, {}},                      // OilPressure
    {ScaleId::FuelPressure, "Teplota_Tlak", 4123, 1, {45, 142}, {}},                      // FuelPressure
    {ScaleId::OilTemp, "Teplota_Tlak", 4122, 0, {100, 90}, {}},                           // OilTemp
    {ScaleId::FuelRightMain, "Palivomer", 4132, 0, {150, 150}, {}},                       // FuelRightMain
    {ScaleId::FuelLeftMain, "Palivomer", 4132, 1, {52, 151}, {}},                         // FuelLeftMain
    {ScaleId::FuelRightAux, "Palivomer", 4132, 2, {150, 55}, {}},                         // FuelRightAux
    {ScaleId::FuelLeftAux, "Palivomer", 4132, 3, {52, 56}, {}},                           // FuelLeftAux
    {ScaleId::GMeter, "Gmetr", 4138, 0, {46, 45}, {}},                                    // GMeter
    {ScaleId::Ammeter, "VAmetr", 12291, 0, {86, 75}, {}},                                 // Ammeter
    {ScaleId::Voltmeter, "VAmetr", 12291, 1, {62, 75}, {}},                               // Voltmeter
}};
static_assert(kSources.size() == size_t(ScaleId::Count));

std::vector<TablePoint> table_of(const NeedleElement& needle) {
  std::vector<TablePoint> t;
  for (uint32_t i = 0; i < needle.point_count; ++i) t.push_back({needle.table[i].x, needle.table[i].y, needle.table[i].value});
  return t;
}

}  // namespace

std::span<const ScaleSource> scale_sources() { return kSources; }

Scale Scale::from_table(Point pivot, std::vector<TablePoint> table, bool from_records) {
  if (table.empty()) throw ArtError("a dial scale needs at least one table point");
  Scale s;
  s.pivot_ = {pivot.x + 0.5, pivot.y + 0.5};  // the centre of the pivot pixel
  for (const TablePoint& p : table) s.points_.push_back({p.x, p.y, p.value, 0});
  s.angles_ = q58::unwrapped_table_angles(s.points_, int32_t(pivot.x), int32_t(pivot.y));
  s.table_ = std::move(table);
  s.from_records_ = from_records;
  return s;
}

// A built gauge gives its needle's table; a copy still kept here for it is a leftover that
// would go unnoticed when the gauge's table changes, so it stops the build.
Scale Scale::of(ScaleId id) {
  const ScaleSource& src = kSources.at(size_t(id));
  const std::string needle = "the needle " + std::to_string(src.needle_bitmap) + " of " + src.gauge;
  if (find_gauge(src.gauge) != nullptr) {
    const NeedleElement* n = find_needle(src.gauge, src.needle_bitmap, src.occurrence);
    if (n == nullptr || n->point_count == 0)
      throw ArtError("the dial of " + std::string(src.gauge) + " takes its scale from " + needle +
                     ", and the gauge has no such needle with a needle table");
    if (!src.table.empty())
      throw ArtError(std::string(src.gauge) + " is built: delete the copy of " + needle +
                     "'s table in scales.cpp, the records now give it");
    return from_table(Point{double(n->common.x), double(n->common.y)}, table_of(*n), true);
  }
  if (src.table.empty())
    throw ArtError("the dial of " + std::string(src.gauge) + " takes its scale from " + needle +
                   ", and the module has no such gauge yet");
  return from_table(src.pivot, std::vector<TablePoint>(src.table.begin(), src.table.end()));
}

double Scale::angle(double value) const { return q58::table_angle(points_, angles_, value); }

Point pivot_of(const char* gauge, int bitmap, Point planned) {
  if (find_gauge(gauge) == nullptr) return {planned.x + 0.5, planned.y + 0.5};
  const NeedleElement* n = find_needle(gauge, bitmap);
  if (n == nullptr)
    throw ArtError(std::string(gauge) + " is built but has no needle drawn with bitmap " + std::to_string(bitmap) +
                   ": the art places its dial about that needle's pivot");
  return {n->common.x + 0.5, n->common.y + 0.5};
}

}  // namespace q58art

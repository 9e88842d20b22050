#include "scales.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "module_records.h"

namespace q58art {

namespace {

// The needle tables of gauges not built yet, point (x, y) on the dial and value.
constexpr TablePoint kBoost[] = {{90, 180, 0}, {7, 72, 60}, {90, 0, 90}, {177, 72, 120}, {90, 180, 160}};
constexpr TablePoint kHeadTemp[] = {{8, 77, -30}, {18, 56, 0}, {70, 30, 100}, {135, 40, 200}, {170, 70, 300}};
constexpr TablePoint kOilPressure[] = {{128, 185, 0}, {108, 139, 5}, {132, 93, 10}};
constexpr TablePoint kFuelPressure[] = {{72, 93, 50}, {97, 138, 25}, {69, 185, 0}};
constexpr TablePoint kOilTemp[] = {{34, 53, 0}, {69, 24, 50}, {130, 22, 100}, {165, 50, 150}};
constexpr TablePoint kFuelRightMain[] = {{121, 189, 0}, {103, 167, 10}, {103, 138, 30}, {122, 113, 50}};
constexpr TablePoint kFuelLeftMain[] = {{71, 112, 50}, {91, 138, 30}, {89, 166, 10}, {71, 188, 0}};
constexpr TablePoint kFuelRightAux[] = {{124, 90, 0}, {110, 76, 10}, {102, 49, 30}, {117, 18, 50}, {125, 13, 60}};
constexpr TablePoint kFuelLeftAux[] = {{72, 13, 60}, {78, 17, 50}, {94, 49, 30}, {86, 77, 10}, {72, 90, 0}};
constexpr TablePoint kGMeter[] = {{7, 58, -5}, {6, 38, -4}, {18, 14, -2}, {46, 3, 0},  {71, 14, 2},
                                  {85, 40, 4}, {75, 71, 6}, {49, 85, 8},  {20, 76, 10}};
constexpr TablePoint kAmmeter[] = {{86, 18, -60},  {108, 22, -50}, {127, 35, -40}, {139, 53, -30}, {141, 75, -20},
                                   {140, 96, -10}, {127, 115, 0},  {108, 126, 10}, {86, 132, 20}};
constexpr TablePoint kVoltmeter[] = {{62, 132, 0}, {22, 115, 10}, {3, 75, 20}, {22, 33, 30}, {62, 17, 40}};

// ORDER ScaleId
constexpr std::array<ScaleSource, size_t(ScaleId::Count)> kSources = {{
    {ScaleId::Airspeed, "Rychlomer", 4185, 0, {150, 150}, {}},                            // Airspeed
    {ScaleId::Vario, "Vario", 4172, 0, {127, 127}, {}},                                   // Vario
    {ScaleId::Boost, "Boost", 4116, 0, {90, 90}, kBoost},                                 // Boost
    {ScaleId::HeadTemp, "Teplota_hlav", 4118, 0, {90, 132}, kHeadTemp},                   // HeadTemp
    {ScaleId::OilPressure, "Teplota_Tlak", 4123, 0, {155, 142}, kOilPressure},            // OilPressure
    {ScaleId::FuelPressure, "Teplota_Tlak", 4123, 1, {45, 142}, kFuelPressure},           // FuelPressure
    {ScaleId::OilTemp, "Teplota_Tlak", 4122, 0, {100, 90}, kOilTemp},                     // OilTemp
    {ScaleId::FuelRightMain, "Palivomer", 4132, 0, {150, 150}, kFuelRightMain},           // FuelRightMain
    {ScaleId::FuelLeftMain, "Palivomer", 4132, 1, {52, 151}, kFuelLeftMain},              // FuelLeftMain
    {ScaleId::FuelRightAux, "Palivomer", 4132, 2, {150, 55}, kFuelRightAux},              // FuelRightAux
    {ScaleId::FuelLeftAux, "Palivomer", 4132, 3, {52, 56}, kFuelLeftAux},                 // FuelLeftAux
    {ScaleId::GMeter, "Gmetr", 4138, 0, {46, 45}, kGMeter},                               // GMeter
    {ScaleId::Ammeter, "VAmetr", 12291, 0, {86, 75}, kAmmeter},                           // Ammeter
    {ScaleId::Voltmeter, "VAmetr", 12291, 1, {62, 75}, kVoltmeter},                       // Voltmeter
}};
static_assert(kSources.size() == size_t(ScaleId::Count));

double point_angle(Point pivot, const TablePoint& p) {
  return std::atan2(p.y - pivot.y, p.x - pivot.x) * 180.0 / std::numbers::pi;
}

double signed_turn(double degrees) {  // into (-180, 180]
  double d = std::fmod(degrees, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// The angles unwrapped the way the host does it: the scale runs one way as a whole (the way
// its steps add up to), and every step between two points turns that way; a repeated point
// is no step at all.
std::vector<double> unwrap(Point pivot, const std::vector<TablePoint>& table) {
  std::vector<double> raw;
  for (const TablePoint& p : table) raw.push_back(point_angle(pivot, p));
  double sum = 0;
  for (size_t i = 1; i < raw.size(); ++i) sum += signed_turn(raw[i] - raw[i - 1]);
  const double direction = sum < 0 ? -1.0 : 1.0;
  std::vector<double> angles(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (i == 0) { angles[0] = raw[0]; continue; }
    double step = std::fmod(direction * (raw[i] - raw[i - 1]), 360.0);
    if (step < 0) step += 360.0;
    if (step > 359.999999) step = 0;
    angles[i] = angles[i - 1] + direction * step;
  }
  return angles;
}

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
  s.angles_ = unwrap(pivot, table);
  s.table_ = std::move(table);
  s.from_records_ = from_records;
  return s;
}

Scale Scale::of(ScaleId id) {
  const ScaleSource& src = kSources.at(size_t(id));
  if (const NeedleElement* n = find_needle(src.gauge, src.needle_bitmap, src.occurrence); n && n->point_count > 0)
    return from_table(Point{double(n->common.x), double(n->common.y)}, table_of(*n), true);
  if (!src.table.empty())
    return from_table(src.pivot, std::vector<TablePoint>(src.table.begin(), src.table.end()));
  throw ArtError(std::string("the dial of ") + src.gauge + " takes its scale from the needle " +
                 std::to_string(src.needle_bitmap) + " in the gauge's records, and the module has no such gauge or needle table");
}

double Scale::angle(double value) const {
  auto between = [](double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); };
  for (size_t i = 0; i + 1 < table_.size(); ++i) {
    const double a = table_[i].value, b = table_[i + 1].value;
    if (!between(value, a, b)) continue;
    if (a == b) return angles_[i];
    return angles_[i] + (angles_[i + 1] - angles_[i]) * (value - a) / (b - a);
  }
  const bool nearer_first = std::fabs(value - table_.front().value) <= std::fabs(value - table_.back().value);
  return nearer_first ? angles_.front() : angles_.back();
}

}  // namespace q58art

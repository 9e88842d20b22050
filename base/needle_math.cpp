/*
 * Places a value on a needle's scale: the table's points become angles about the pivot, and the
 * value is interpolated between them. The angles come from unwrapped_table_angles() and go with
 * the same table to table_angle(); limit_movement() can then slow the change. Nothing is kept
 * between calls, so the caller holds the angles and the angle last shown.
 */
#include "base/needle_math.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q58 {

double point_angle(int32_t pivot_x, int32_t pivot_y, int32_t x, int32_t y) {
  return std::atan2(double(y - pivot_y), double(x - pivot_x)) * 180.0 / std::numbers::pi;
}

static double normalise_signed(double degrees) {  // into (-180, 180]
  // The remainder lies within one turn of 0, so a single correction is enough: 350 becomes -10,
  // and -180 becomes 180.
  double d = std::fmod(degrees, 360.0);
  if (d <= -180.0) d += 360.0;
  if (d > 180.0) d -= 360.0;
  return d;
}

// +1 when the scale runs clockwise, -1 when it runs counter-clockwise.
static double scale_direction(const std::vector<double>& raw) {
  double sum = 0.0;
  // Each step counts the short way round, so 170 to -170 adds 20, not -340.
  for (size_t i = 1; i < raw.size(); ++i) sum += normalise_signed(raw[i] - raw[i - 1]);
  return sum < 0.0 ? -1.0 : 1.0;
}

std::vector<double> unwrapped_table_angles(std::span<const NeedlePoint> table, int32_t pivot_x, int32_t pivot_y) {
  std::vector<double> raw;
  raw.reserve(table.size());
  for (const NeedlePoint& p : table) raw.push_back(point_angle(pivot_x, pivot_y, p.x, p.y));
  const double direction = scale_direction(raw);
  std::vector<double> angles(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (i == 0) {
      angles[i] = raw[i];
      continue;
    }
    double step = std::fmod(direction * (raw[i] - raw[i - 1]), 360.0);
    // Clockwise, 170 to -170 leaves -340 here, which becomes 20; counter-clockwise the step is
    // already 340.
    if (step < 0.0) step += 360.0;
    if (step > 359.999999) step = 0.0;  // the same point again
    angles[i] = angles[i - 1] + direction * step;
  }
  return angles;
}

static bool between(double v, double a, double b) { return (a <= v && v <= b) || (b <= v && v <= a); }

double table_angle(std::span<const NeedlePoint> table, std::span<const double> angles, double value) {
  // Only the points that have an angle count: the table may have grown since its angles were made.
  const size_t points = std::min(table.size(), angles.size());
  if (points == 0) return value;
  for (size_t i = 0; i + 1 < points; ++i) {
    const double a = table[i].value, b = table[i + 1].value;
    if (!between(value, a, b)) continue;
    // Equal values would divide by zero below.
    if (a == b) return angles[i];
    return angles[i] + (angles[i + 1] - angles[i]) * (value - a) / (b - a);
  }
  // Beyond the table: stop at the end whose value is nearer.
  const double first = std::fabs(value - table[0].value);
  const double last = std::fabs(value - table[points - 1].value);
  return first <= last ? angles[0] : angles[points - 1];
}

double limit_movement(double shown, double target, int32_t max_move) {
  if (max_move <= 0) return target;
  const double limit = double(max_move);
  // Angles compare as plain numbers: from 350 to 10 the needle goes back 340 degrees.
  if (target > shown + limit) return shown + limit;
  if (target < shown - limit) return shown - limit;
  return target;
}

}  // namespace q58

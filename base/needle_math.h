// How a needle with a needle table turns: each point of the table gives an angle about the
// needle's pivot, and a value between two points gets the angle between theirs.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "module/records.h"

namespace q58 {

// Angles are in degrees, clockwise from the +x axis of the gauge (y grows downwards), which is
// how far a bitmap drawn pointing right must be turned to point there.
double point_angle(int32_t pivot_x, int32_t pivot_y, int32_t x, int32_t y);

// The angles of a table's points, unwrapped so that consecutive angles differ by the turn the
// scale makes between them: every step goes the way the scale runs as a whole, so a full-circle
// scale ends a whole turn after it starts and a repeated point gives the same angle.
std::vector<double> unwrapped_table_angles(std::span<const NeedlePoint> table, int32_t pivot_x, int32_t pivot_y);

// The angle for `value` along the table, in the table's own order (ascending or descending);
// values beyond either end stop at that end. Only the points both spans hold are read; none: the
// value itself.
double table_angle(std::span<const NeedlePoint> table, std::span<const double> angles, double value);

// One update of a needle limited to `max_move` degrees per update (0 = no limit).
double limit_movement(double shown, double target, int32_t max_move);

}  // namespace q58

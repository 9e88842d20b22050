#include "base/needle_math.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using q58::limit_movement;
using q58::table_angle;
using q58::unwrapped_table_angles;

std::vector<double> angles_of(const std::vector<NeedlePoint>& t, int px = 0, int py = 0) {
  return unwrapped_table_angles(t, px, py);
}

// Points on a circle about (0,0): right, down, left, up (clockwise on screen, y down).
TEST(NeedleTable, AnglesRunClockwiseFromTheRightInScreenCoordinates) {
  const std::vector<NeedlePoint> t = {{10, 0, 0, 0}, {0, 10, 1, 0}, {-10, 0, 2, 0}, {0, -10, 3, 0}};
  const auto a = angles_of(t);
  EXPECT_DOUBLE_EQ(a[0], 0);
  EXPECT_DOUBLE_EQ(a[1], 90);
  EXPECT_DOUBLE_EQ(a[2], 180);
  EXPECT_DOUBLE_EQ(a[3], 270);
}

TEST(NeedleTable, FullCircleEndsOneTurnAfterItStartsAndRepeatedPointsHoldStill) {
  // The variometer's shape: the same point at both ends, and one point given twice.
  const std::vector<NeedlePoint> t = {{10, 0, -30, 0}, {0, 10, -5, 0}, {0, 10, -4, 0},
                                      {-10, 0, 0, 0},  {0, -10, 5, 0}, {10, 0, 30, 0}};
  const auto a = angles_of(t);
  EXPECT_DOUBLE_EQ(a[1], a[2]);
  EXPECT_DOUBLE_EQ(a[5], a[0] + 360);
  EXPECT_DOUBLE_EQ(table_angle(t, a, 30), 360);
  EXPECT_DOUBLE_EQ(table_angle(t, a, -30), 0);
}

TEST(NeedleTable, CounterClockwiseScaleTurnsBackwards) {
  const std::vector<NeedlePoint> t = {{10, 0, 0, 0}, {0, -10, 1, 0}, {-10, 0, 2, 0}, {0, 10, 3, 0}};
  const auto a = angles_of(t);
  EXPECT_DOUBLE_EQ(a[1], -90);
  EXPECT_DOUBLE_EQ(a[3], -270);
  EXPECT_DOUBLE_EQ(table_angle(t, a, 2.5), -225);
}

TEST(NeedleTable, InterpolatesInTheTablesOwnOrderAscendingOrDescending) {
  const std::vector<NeedlePoint> ascending = {{10, 0, 0, 0}, {0, 10, 10, 0}, {-10, 0, 30, 0}};
  const std::vector<NeedlePoint> descending = {{10, 0, 30, 0}, {0, 10, 10, 0}, {-10, 0, 0, 0}};
  const auto up = angles_of(ascending), down = angles_of(descending);
  struct Case {
    double value, ascending_angle, descending_angle;
  };
  for (const Case& c : {Case{5, 45, 135}, Case{20, 135, 45}, Case{-7, 0, 180}, Case{99, 180, 0}}) {
    EXPECT_DOUBLE_EQ(table_angle(ascending, up, c.value), c.ascending_angle) << c.value;
    EXPECT_DOUBLE_EQ(table_angle(descending, down, c.value), c.descending_angle) << c.value;
  }
}

// The angles are made when the gauge is created; a record whose table grew since (or whose
// angles were never made) is read only as far as both reach, never past the angles.
TEST(NeedleTable, ReadsOnlyThePointsThatHaveAnAngle) {
  const std::vector<NeedlePoint> t = {{10, 0, 0, 0}, {0, 10, 10, 0}, {-10, 0, 20, 0}, {0, -10, 30, 0}};
  const std::vector<double> first_two = {0, 90};
  EXPECT_DOUBLE_EQ(table_angle(t, first_two, 5), 45);
  EXPECT_DOUBLE_EQ(table_angle(t, first_two, 25), 90);  // beyond the points with angles: their end
  EXPECT_DOUBLE_EQ(table_angle(t, std::vector<double>{}, 25), 25);
}

TEST(NeedleTable, StepOfMoreThanHalfATurnFollowsTheScalesDirection) {
  // Mostly clockwise steps, one of 200 degrees: it must still go clockwise.
  const std::vector<NeedlePoint> t = {{10, 0, 0, 0}, {0, 10, 1, 0}, {-10, 0, 2, 0}, {7, -7, 3, 0}};
  const auto a = angles_of(t);
  EXPECT_NEAR(a[3], 315, 1e-9);
}

TEST(NeedleMovement, LimitedPerUpdateInEitherDirection) {
  EXPECT_DOUBLE_EQ(limit_movement(0, 100, 6), 6);
  EXPECT_DOUBLE_EQ(limit_movement(100, 0, 6), 94);
  EXPECT_DOUBLE_EQ(limit_movement(10, 13, 6), 13);
  EXPECT_DOUBLE_EQ(limit_movement(0, 1000, 0), 1000);  // 0: no limit
}

}  // namespace

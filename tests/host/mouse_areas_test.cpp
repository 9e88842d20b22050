/*
 * Flat lists of mouse area records are parsed into a tree of parents, and points are then looked
 * up in that tree for the child, cursor, help id and tooltip under them. The tree refers back to
 * the records of the list it was parsed from, so the list has to outlive it and results can be
 * compared by address. The tooltip tests need no tree: they format a single tooltip record, whose
 * argument callbacks supply the numbers and text.
 */
#include "host/mouse_areas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "module/gauge.h"

namespace {

using q58::AreaParent;
using q58::format_tooltip;
using q58::hit_test;
using q58::parse_mouse_areas;

int32_t Q58_CALL no_click(void*, uint32_t) { return 1; }

// Like the fuel gauge: an outer parent and two nested parents, each with its own tooltip.
MouseArea kNested[] = {
    area_parent(100),
    area_tooltip("outer"),
    area_parent(200, 0, 0, 50, 50),
    area_tooltip("left"),
    area_child(10, 10, 20, 20, kCursorUp, kMouseLeft, no_click),
    area_end_parent(),
    area_parent(0, 50, 0, 50, 50),
    area_tooltip("right"),
    area_end_parent(),
    area_child(0, 60, 100, 40, kCursorHand, kMouseLeft, no_click, 300),
    area_end_parent(),
    area_end(),
};

TEST(MouseAreas, HitFindsTheInnermostParentAndItsChild) {
  const AreaParent root = parse_mouse_areas(kNested);
  struct Case {
    double x, y;
    const MouseArea* child;
    int32_t cursor;
    uint32_t help;
  };
  // Expected children are addresses by index, so a record added to or taken from kNested shifts
  // the 4 and the 9. Help ids are not inherited between parents: (70, 10) gives 0, not the outer
  // 100. The point (50, 55) lies below both nested boxes, which end at y 50, and above the child
  // that starts at 60.
  const Case cases[] = {
      {15, 15, &kNested[4], kCursorUp, 200},    // child of the left parent: its parent's help id
      {5, 5, nullptr, kCursorNone, 200},        // left parent, no child
      {70, 10, nullptr, kCursorNone, 0},        // right parent has no help id of its own
      {50, 80, &kNested[9], kCursorHand, 300},  // the outer parent's child, help id of its own
      {50, 55, nullptr, kCursorNone, 100},
  };
  for (const Case& c : cases) {
    const auto hit = hit_test(root, c.x, c.y);
    EXPECT_EQ(hit.child, c.child) << c.x << "," << c.y;
    EXPECT_EQ(hit.cursor, c.cursor) << c.x << "," << c.y;
    EXPECT_EQ(hit.help_id, c.help) << c.x << "," << c.y;
  }
}

// A module's area may reach past what 32 bits hold: its far edge is where it is, not wrapped
// round to a negative number that no point is left of.
TEST(MouseAreas, AnAreaReachingPastTheLargestIntegerStillHoldsItsPoints) {
  // The near edge is 2147483637, so near plus 100 is 2147483737, 90 past the largest int32_t. The
  // points tested lie beyond that limit too, which is why they are computed as doubles.
  constexpr int32_t kNear = INT32_MAX - 10;
  MouseArea far[] = {
      area_parent(0),
      area_child(kNear, kNear, 100, 100, kCursorHand, kMouseLeft, no_click),
      area_end_parent(),
      area_end(),
  };
  const AreaParent root = parse_mouse_areas(far);
  EXPECT_EQ(hit_test(root, double(kNear) + 50, double(kNear) + 50).child, &far[1]);
  EXPECT_EQ(hit_test(root, double(kNear) + 100, double(kNear) + 50).child, nullptr);  // the far edge is outside
}

TEST(MouseAreas, TooltipIsThatOfTheParentUnderThePointer) {
  const AreaParent root = parse_mouse_areas(kNested);
  // A missing tooltip becomes "none", so a failed lookup shows up as a text mismatch instead of a
  // null dereference.
  auto text = [&](double x, double y) {
    const MouseArea* tip = q58::tooltip_for(root, x, y);
    return tip ? std::string(tip->action.format) : std::string("none");
  };
  EXPECT_EQ(text(10, 10), "left");
  EXPECT_EQ(text(60, 10), "right");
  EXPECT_EQ(text(10, 90), "outer");
}

TEST(MouseAreas, MalformedListsAreRejected) {
  // One list ends with its parent still open, the other has a child outside every parent.
  MouseArea unclosed[] = {area_parent(0), area_end()};
  MouseArea no_parent[] = {area_child(0, 0, 1, 1, kCursorHand, kMouseLeft, no_click), area_end()};
  EXPECT_THROW(parse_mouse_areas(unclosed), q58::MouseListError);
  EXPECT_THROW(parse_mouse_areas(no_parent), q58::MouseListError);
  EXPECT_THROW(parse_mouse_areas(nullptr), q58::MouseListError);
}

// The callbacks are plain functions and can capture nothing, so a test hands them its values here
// before it formats.
double g_numbers[3];
double Q58_CALL arg0(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) { return g_numbers[0]; }
double Q58_CALL arg1(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) { return g_numbers[1]; }
const char* Q58_CALL arg2(double, uint32_t, uint32_t, VariableRecord*, GaugeDefinition*) { return "locked"; }

TEST(Tooltip, PlaceholdersInAnyOrderWithWholeNumbers) {
  // Placeholders count from 1: %2 takes args[1], so -5.7 is printed first, as -5. With three
  // arguments %4!d! has no match and stays as written, as does the lone percent sign, and neither
  // adds to the refresh count.
  TooltipArgument args[] = {tooltip_number(0, arg0), tooltip_number(0, arg1), tooltip_text(0, arg2)};
  const MouseArea tip = area_tooltip("Alt (%2!d! mb): %1!d! m / %3!s! %4!d! 100%", args, 3);
  int refreshed = 0;
  auto refresh = [&](TooltipArgument&) { ++refreshed; };
  g_numbers[0] = 1234.9;
  g_numbers[1] = -5.7;
  EXPECT_EQ(format_tooltip(tip, nullptr, refresh), "Alt (-5 mb): 1234 m / locked %4!d! 100%");
  EXPECT_EQ(refreshed, 3);
}

TEST(Tooltip, NumbersTruncateTowardZeroSaturateAndShowNonFiniteAsZero) {
  struct Case {
    double value;
    const char* text;
  };
  // Infinity gives 0, whereas a finite 1e12 is held at the int32_t limit. A value of -0.9 loses
  // its sign along with its fraction.
  for (const Case& c : {Case{185.32, "185"}, Case{-0.9, "0"}, Case{-185.9, "-185"}, Case{1e12, "2147483647"},
                        Case{-1e12, "-2147483648"}, Case{NAN, "0"}, Case{INFINITY, "0"}, Case{-INFINITY, "0"}})
    EXPECT_EQ(q58::tooltip_number_text(c.value), c.text) << c.value;
}

TEST(Tooltip, WithoutArgumentsTheFormatIsShownUnchanged) {
  const MouseArea tip = area_tooltip("Radio switch");
  EXPECT_EQ(format_tooltip(tip, nullptr, [](TooltipArgument&) {}), "Radio switch");
}

}  // namespace

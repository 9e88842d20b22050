#include "base/gauge_size.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using q58::GaugeSize;

// What a gauge line writes, the gauge's own size where it is known, and the size drawn.
TEST(GaugeSize, OneSideKeepsTheOwnProportionsNoneIsTheOwnSize) {
  const std::optional<double> none;
  const std::optional<GaugeSize> unknown;
  const GaugeSize wide{255, 75};
  struct Case {
    std::optional<double> width, height;
    std::optional<GaugeSize> own;
    GaugeSize drawn;
  };
  const Case cases[] = {
      {150, 120, wide, {150, 120}},     // both written: as written, whatever the picture
      {none, 75, wide, {255, 75}},      // height alone: the width from the proportions
      {none, 150, wide, {510, 150}},    //   at another scale too
      {51, none, wide, {51, 15}},       // width alone: the height from them
      {none, none, wide, {255, 75}},    // neither: the own size
      {none, none, unknown, {64, 64}},  // no own picture known: the stand-in square
      {100, none, unknown, {100, 100}},
      {none, 30, unknown, {30, 30}},
      {0, 0, wide, {0, 0}},  // a logic gauge: nowhere
      {0, none, wide, {0, 0}},
      {none, 40, GaugeSize{0, 0}, {40, 40}},  // an own picture without area has no proportions
  };
  for (const Case& c : cases) {
    const GaugeSize got = q58::gauge_size(c.width, c.height, c.own);
    EXPECT_DOUBLE_EQ(got.width, c.drawn.width) << c.width.value_or(-1) << " " << c.height.value_or(-1);
    EXPECT_DOUBLE_EQ(got.height, c.drawn.height) << c.width.value_or(-1) << " " << c.height.value_or(-1);
  }
}

}  // namespace

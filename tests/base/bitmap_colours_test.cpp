#include "base/bitmap_colours.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/little_endian.h"

namespace {

using q58::put_le16;
using q58::put_le32;

// A resource bitmap (no file header): the info header, `palette` (blue, green, red, 0 each) and
// the rows as given.
std::vector<uint8_t> bitmap(int32_t width, int32_t height, uint16_t bits, const std::vector<uint32_t>& palette,
                            const std::vector<uint8_t>& rows) {
  std::vector<uint8_t> b;
  put_le32(b, 40);
  put_le32(b, uint32_t(width));
  put_le32(b, uint32_t(height));
  put_le16(b, 1);
  put_le16(b, bits);
  for (int i = 0; i < 4; ++i) put_le32(b, 0);
  put_le32(b, uint32_t(palette.size()));
  put_le32(b, 0);
  for (const uint32_t c : palette) put_le32(b, c);
  b.insert(b.end(), rows.begin(), rows.end());
  return b;
}

TEST(BitmapColours, EightBitsReadThroughThePaletteAndAnIndexPastItIsBlack) {
  // Stored top row first (a negative height), two colours, rows padded to four bytes.
  const auto b = bitmap(3, -2, 8, {0x00102030, 0x00A0B0C0}, {0, 1, 7, 0, 1, 1, 0, 0});
  const q58::BitmapColours c = q58::decode_bitmap_colours(b);
  ASSERT_EQ(c.width, 3);
  ASSERT_EQ(c.height, 2);
  EXPECT_EQ(c.at(0, 0), 0x102030u);
  EXPECT_EQ(c.at(1, 0), 0xA0B0C0u);
  EXPECT_EQ(c.at(2, 0), 0u);
  EXPECT_EQ(c.at(2, 1), 0x102030u);
}

TEST(BitmapColours, TwentyFourBitsAreBlueGreenRedWithTheBottomRowFirst) {
  // 2 x 2: each row 6 bytes and 2 of padding; the bottom row stored first.
  const auto b = bitmap(2, 2, 24, {}, {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0});
  const q58::BitmapColours c = q58::decode_bitmap_colours(b);
  EXPECT_EQ(c.at(0, 1), 0x030201u);
  EXPECT_EQ(c.at(1, 1), 0x060504u);
  EXPECT_EQ(c.at(0, 0), 0x090807u);
}

TEST(BitmapColours, APictureAWindowCannotShowIsRefusedWithItsProblem) {
  const auto cut_short = bitmap(2, 2, 24, {}, {1, 2, 3});
  const auto sixteen_bits = bitmap(2, 2, 16, {}, std::vector<uint8_t>(8));
  for (const auto& bytes : {cut_short, sixteen_bits})
    EXPECT_THROW(q58::decode_bitmap_colours(bytes), q58::BitmapHeaderError);
}

}  // namespace

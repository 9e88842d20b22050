// Reading 8-bit bitmaps: row order, palette, the file header being optional, and the refusal
// of anything malformed with a message saying what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/indexed_bitmap.h"

namespace q58::render {
namespace {

void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// A 3 x 2 resource bitmap (no file header), rows stored bottom-up, two palette colours.
std::vector<uint8_t> resource_bitmap(int32_t height = 2) {
  std::vector<uint8_t> b(40 + 2 * 4 + 2 * 4, 0);
  put32(b, 0, 40), put32(b, 4, 3), put32(b, 8, uint32_t(height));
  b[12] = 1, b[14] = 8;
  put32(b, 32, 2);
  b[40 + 4] = 0x30, b[40 + 5] = 0x20, b[40 + 6] = 0x10;  // colour 1: blue 0x30, green 0x20, red 0x10
  const size_t px = 48;
  b[px + 0] = 1;      // stored first: the bottom row (bottom-up) or the top row (top-down)
  b[px + 4 + 2] = 1;  // stored second
  return b;
}

TEST(BitmapReading, RowsComeTopFirstWhicheverWayTheyAreStored) {
  const IndexedBitmap up = decode_bitmap(resource_bitmap(2));
  ASSERT_EQ(up.width, 3);
  ASSERT_EQ(up.height, 2);
  EXPECT_EQ(up.colour(0, 1), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(up.colour(2, 0), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(up.colour(0, 0), kSeeThrough);
  const IndexedBitmap down = decode_bitmap(resource_bitmap(-2));
  EXPECT_EQ(down.colour(0, 0), (Rgb{0x10, 0x20, 0x30}));
  EXPECT_EQ(down.colour(2, 1), (Rgb{0x10, 0x20, 0x30}));
}

TEST(BitmapReading, AFileHeaderInFrontIsSkipped) {
  std::vector<uint8_t> file = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const auto body = resource_bitmap();
  file.insert(file.end(), body.begin(), body.end());
  EXPECT_EQ(decode_bitmap(file).colour(0, 1), (Rgb{0x10, 0x20, 0x30}));
}

TEST(BitmapReading, MalformedBitmapsAreRefusedWithTheReason) {
  struct Case {
    const char* what;
    size_t at;  // where to write
    uint32_t value;
    size_t keep;  // bytes kept (0: all)
  };
  const Case cases[] = {
      {"too short", 0, 40, 20},        {"pixel data is truncated", 0, 40, 50},
      {"8 bits per pixel", 14, 24, 0}, {"uncompressed", 16, 1, 0},
      {"is not a picture", 4, 0, 0},   {"is not a picture", 4, 0xFFFFFFFF, 0},  // width -1
      {"is not a picture", 8, 0, 0},   {"is not a picture", 8, 0x80000000, 0},  // height INT32_MIN: no number of rows
      {"out of range", 8, 100000, 0},  {"out of range", 8, uint32_t(-100000), 0},
      {"header size", 0, 12, 0},       {"palette of", 32, 300, 0},
  };
  for (const Case& c : cases) {
    auto b = resource_bitmap();
    if (c.at == 14) b[14] = uint8_t(c.value);
    else put32(b, c.at, c.value);
    if (c.keep != 0) b.resize(c.keep);
    try {
      decode_bitmap(b);
      ADD_FAILURE() << "accepted: " << c.what;
    } catch (const RenderError& e) {
      EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace q58::render

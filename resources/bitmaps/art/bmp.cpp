/*
 * Encodes a palette image as a complete BMP file in memory, strictly front to back: file header,
 * info header, palette, then pixel rows. Both headers state sizes before the data exists, so
 * encode_bmp() works out the row stride and the pixel byte count first and passes them on; the
 * bytes written afterwards must match them exactly. ByteWriter collects everything and gives the
 * finished buffer away at the end.
 */
#include "resources/bitmaps/art/bmp.h"

#include "base/bitmap_header.h"
#include "base/little_endian.h"

namespace q58art {

namespace {

constexpr uint32_t kFileHeaderSize = q58::kBitmapFileHeaderSize;
constexpr uint32_t kInfoHeaderSize = q58::kBitmapInfoHeaderSize;
constexpr uint32_t kPaletteSize = 256 * 4;
// 72 / 0.0254 is 2834.6, rounded to the nearest whole number.
constexpr int32_t kPixelsPerMetre = 2835;  // 72 dots per inch

// Appends values in little-endian order, as the format requires, whatever the machine's own order
// is.
class ByteWriter {
 public:
  void u16(uint16_t v) { q58::put_le16(bytes_, v); }
  void u32(uint32_t v) { q58::put_le32(bytes_, v); }
  // The conversion keeps the two's complement bit pattern, so negative values are stored as the
  // format expects.
  void i32(int32_t v) { u32(uint32_t(v)); }
  void u8(uint8_t v) { bytes_.push_back(v); }
  // Moves the buffer out, so it belongs last, once everything is written.
  std::vector<uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<uint8_t> bytes_;
};

// Rounds up to a multiple of 4: a width of 5 gives 8, and a width of 8 stays 8.
uint32_t row_stride(int width) { return (uint32_t(width) + 3u) & ~3u; }

// Writes 14 bytes in all. A 5 x 2 image has 2 rows of 8 bytes, so the file size is 14 + 40 + 1024
// + 16 = 1094.
void file_header(ByteWriter& w, uint32_t pixel_bytes) {
  w.u8('B'), w.u8('M');
  w.u32(kFileHeaderSize + kInfoHeaderSize + kPaletteSize + pixel_bytes);
  w.u32(0);  // reserved
  // Where the pixels start, counted from the beginning of the file: 1078, straight after the
  // palette.
  w.u32(kFileHeaderSize + kInfoHeaderSize + kPaletteSize);
}

// The fields add up to the 40 bytes announced in the first one; adding or dropping a field would
// shift the palette and the pixels away from the stated offset.
void info_header(ByteWriter& w, Size size, uint32_t pixel_bytes) {
  w.u32(kInfoHeaderSize);
  w.i32(size.width), w.i32(size.height);  // positive height: rows run bottom-up
  w.u16(1), w.u16(8);                     // one plane, 8 bits per pixel
  w.u32(0);                               // BI_RGB, uncompressed
  w.u32(pixel_bytes);
  w.i32(kPixelsPerMetre), w.i32(kPixelsPerMetre);
  w.u32(256), w.u32(0);  // colours used, all important
}

}  // namespace

std::vector<uint8_t> encode_bmp(const IndexedImage& image) {
  const uint32_t stride = row_stride(image.size.width);
  const uint32_t pixel_bytes = stride * uint32_t(image.size.height);
  ByteWriter w;
  file_header(w, pixel_bytes);
  info_header(w, image.size, pixel_bytes);
  // Palette entries are stored blue, green, red and a zero byte. The headers promise 256 of them,
  // so the palette must hold exactly that many or the pixel offset is wrong.
  for (const Rgb8& c : image.palette) w.u8(c.b), w.u8(c.g), w.u8(c.r), w.u8(0);
  // The last row goes first, to agree with the positive height in the info header.
  for (int y = image.size.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.size.width; ++x) w.u8(image.at(x, y));
    // Zeros fill the row up to the stride: three for a width of 5, none for a width of 8.
    for (uint32_t pad = uint32_t(image.size.width); pad < stride; ++pad) w.u8(0);
  }
  return w.take();
}

}  // namespace q58art

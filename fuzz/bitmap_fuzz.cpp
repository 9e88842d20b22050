// The renderer's bitmap reader on arbitrary bytes: a picture whose pixels are all there, or a
// refusal that says why; never a crash, a read past the bytes or an allocation the bytes do not
// justify.
#include <cstdint>
#include <cstdlib>

#include "base/bitmap_header.h"
#include "render/indexed_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const q58::render::IndexedBitmap b = q58::render::decode_bitmap({data, size});
    if (b.width <= 0 || b.height <= 0) std::abort();
    if (b.pixels.size() != size_t(b.width) * size_t(b.height)) std::abort();
    if (b.pixels.size() > size) std::abort();  // every pixel is a byte of the input
  } catch (const q58::render::RenderError& e) {
    if (std::string(e.what()).empty()) std::abort();
  } catch (const q58::BitmapHeaderError& e) {
    if (std::string(e.what()).empty()) std::abort();
  }
  return 0;
}

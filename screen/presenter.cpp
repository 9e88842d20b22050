/*
 * Gathers changed boxes between showings and converts them from cairo pixels to packed RGB on
 * demand. Once the whole picture is due, single boxes are ignored until present has run.
 */
#include "screen/presenter.h"

#include <algorithm>

namespace q58::screen {

void Presenter::add(const FrameStats& frame) {
  if (whole_) return;
  // 250 boxes waiting and 7 more make 257, which switches to the whole picture; exactly 256 are
  // still kept.
  if (frame.full || boxes_.size() + frame.boxes.size() > kMostBoxes) return add_whole();
  boxes_.insert(boxes_.end(), frame.boxes.begin(), frame.boxes.end());
}

void Presenter::add_whole() {
  whole_ = true;
  boxes_.clear();
}

void Presenter::present(cairo_surface_t* screen, const std::function<void(const uint8_t*, const ScreenBox&)>& show) {
  cairo_surface_flush(screen);
  const int width = cairo_image_surface_get_width(screen), height = cairo_image_surface_get_height(screen);
  const int stride = cairo_image_surface_get_stride(screen);
  const uint8_t* data = cairo_image_surface_get_data(screen);
  if (whole_) boxes_.assign(1, ScreenBox{0, 0, width, height});
  for (const ScreenBox& box : boxes_) {
    const ScreenBox b{std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, width), std::min(box.y1, height)};
    if (data == nullptr || b.empty()) continue;
    const int w = b.x1 - b.x0;
    rgb_.resize(size_t(w) * size_t(b.y1 - b.y0) * 3);
    uint8_t* out = rgb_.data();
    for (int y = b.y0; y < b.y1; ++y) {
      // Rows are found by cairo's stride, which may exceed the row's pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride)) + b.x0;
      for (int x = 0; x < w; ++x, out += 3) {
        out[0] = uint8_t(row[x] >> 16);
        out[1] = uint8_t(row[x] >> 8);
        out[2] = uint8_t(row[x]);
      }
    }
    // The buffer is reused for the next box, so the pointer holds good only during the call.
    show(rgb_.data(), b);
  }
  // Cleared only after the loop, so if show throws, everything stays pending.
  whole_ = false;
  boxes_.clear();
}

}  // namespace q58::screen

// What of the screen picture a window has yet to show: the boxes each frame changed since the
// window last showed them, or the whole picture (at first, after a frame that redrew it all,
// or when the window lost what it showed). A frame of moving needles changes a few thousand
// pixels of a screen of most of a million: the window shows those, as packed RGB rows.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "screen/screen.h"

namespace q58::screen {

class Presenter {
 public:
  // Boxes kept waiting beyond this (a window not drawn for a long while) give way to the whole.
  static constexpr size_t kMostBoxes = 256;

  // The screen's last draw (Screen::stats()) is to be shown.
  void add(const FrameStats& frame);
  // All of the screen is to be shown: the window lost what it showed (exposed, resized).
  void add_whole();
  bool pending() const { return whole_ || !boxes_.empty(); }
  // Hands each part of `screen` (RGB24 or ARGB32) yet to be shown to show(rgb, box), its pixels
  // as packed RGB rows, within the picture; then nothing is pending.
  void present(cairo_surface_t* screen, const std::function<void(const uint8_t* rgb, const ScreenBox& box)>& show);

 private:
  bool whole_ = true;
  std::vector<ScreenBox> boxes_;
  std::vector<uint8_t> rgb_;  // kept to spare the allocations
};

}  // namespace q58::screen

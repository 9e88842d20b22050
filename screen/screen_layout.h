// Where the cockpit's windows and gauges lie on a screen of some size, and what lies under a
// point of it. The screen's compositing (screen/screen.h) draws into the places worked out here.
//
// The coordinate spaces, and the rectangle types of each:
//   panel units    a window's own coordinates as panel.cfg gives them: PanelWindow's width and
//                  height, PanelPlacement's x, y, width and height (double).
//   window pixels  a window's picture as scaled to its place on the screen, from the window's top
//                  left: panel units times WindowRect::scale. The window's background picture and
//                  where it lets the view through are kept in these (render::PixelBox).
//   screen pixels  the screen picture, from its top left: window pixels moved by WindowRect's x and
//                  y. WindowRect, ScreenBox, FrameStats's boxes, what hit() and screen_point() take
//                  and give, and each placed gauge's box (gauge_boxes(), box_of()), which lay_out()
//                  works out and the renderer draws the gauge at (drawn_size(), screen/screen.h).
// A gauge's own picture is in its own pixels (render::PixelBox, render/renderer.h): screen pixels
// less its box's top left (to_picture(), to_screen(), screen/screen.h). The host's Placement of an
// instance stays in panel units: nothing here writes it.
// The layout is arithmetic alone, with no drawing library: the Windows checker uses it too.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/panel.h"

namespace q58::screen {

// Where a window lies on the screen, in screen pixels; `scale` is screen pixels per panel unit.
struct WindowRect {
  int x = 0, y = 0, width = 0, height = 0;
  double scale = 1;
};

// A rectangle of screen pixels, x0/y0 inclusive, x1/y1 exclusive.
struct ScreenBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Where a panel window or virtual-cockpit texture lies on a screen of that size: a window takes
// window_size_ratio of the screen's width, keeping its proportions (and fitting the screen's
// height), at the corner, edge or centre its position names; window_size fits it into that
// share of the screen instead, and window_pos puts its top left there. A texture is shown flat
// in the middle, as large as half the screen allows.
WindowRect window_rect(const PanelWindow& w, int screen_width, int screen_height);

// The window's box on the screen.
ScreenBox window_box(const WindowRect& r);
// A placed gauge's box on the screen, in whole pixels (at least one each way).
ScreenBox gauge_box(const WindowRect& r, const PanelPlacement& p);

struct ScreenHit {
  size_t section = 0;
  PanelHit gauge;
};

class ScreenLayout {
 public:
  explicit ScreenLayout(const Panel& panel) : panel_(panel) {}

  // Lays every window out on a screen of that size and places its gauges on it.
  void lay_out(int screen_width, int screen_height);
  const WindowRect& rect(size_t section) const { return rects_.at(section); }
  size_t windows() const { return rects_.size(); }
  // Each window's placements on the screen, in order.
  const std::vector<ScreenBox>& gauge_boxes(size_t section) const { return gauge_boxes_.at(section); }
  // The placed instance's box on the screen; none for an instance the panel does not place.
  std::optional<ScreenBox> box_of(InstanceId id) const;

  // The virtual-cockpit textures, shown flat over the windows with their click spots outlined.
  void show_virtual_cockpits(bool show) { show_virtual_cockpits_ = show; }
  bool virtual_cockpits_shown() const { return show_virtual_cockpits_; }
  // Shown now: an open window, or a virtual-cockpit texture while they are shown.
  bool shown(size_t section) const;

  // The topmost shown window under a screen point, and the gauge there, if any.
  std::optional<size_t> window_at(double x, double y) const;
  std::optional<ScreenHit> hit(double x, double y) const;
  // The topmost gauge drawn as a labelled box (another file's, or one the module lacks) under a
  // screen point, in the topmost shown window there; none where a placed gauge or nothing is.
  const PanelPlacement* box_at(double x, double y) const;
  // A point of a gauge (in its own units) on the screen: where a pointer must go to reach it.
  std::optional<std::pair<double, double>> screen_point(const std::string& gauge, double gx, double gy) const;

 private:
  const Panel& panel_;
  std::vector<WindowRect> rects_;
  std::vector<std::vector<ScreenBox>> gauge_boxes_;
  bool show_virtual_cockpits_ = false;
};

}  // namespace q58::screen

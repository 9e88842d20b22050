// The whole cockpit on one screen: every open panel window at the place and size its
// position and window_size_ratio give it on a screen of some size (screen/screen_layout.h, which
// also names the coordinate spaces), its background picture and its gauges drawn by the
// renderer, over the outside view. A frame redraws only what
// changed: the areas the renderer redrew in each gauge, copied onto the screen over the
// window's background, and the view where it shows when the aircraft's attitude changed.
//
// The outside view is sky and ground split by the horizon, as seen through the windshield: the
// horizon moves down as the nose comes up and turns against the bank. It shows wherever no
// window is: above the panel, and through a window's picture where the picture is black (the
// simulator's see-through colour).
//
// How a frame is drawn. The screen draws a changed area from the topmost open window whose
// picture is opaque over all of it (it hides the windows below), or from the view when none is;
// an update only works out what changed in a gauge: its picture is painted when a changed area
// shows it, so a needle turning wholly under the switch or centre panel is painted when it shows
// again, and one half under it is painted only where it shows; a gauge hidden wholly by the
// opaque part of a window above is not looked at until the windows open or close. A gauge under
// a see-through part of a window above shows there, and is updated as any other.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <vector>

#include "host/panel.h"
#include "render/renderer.h"
#include "screen/screen_layout.h"

namespace q58::screen {

// A box of screen pixels in the pixels of a picture whose top left lies at (x, y) on the screen
// (a window's picture at its WindowRect's corner, a gauge's at its box's), and back.
inline render::PixelBox to_picture(const ScreenBox& b, int x, int y) {
  return {b.x0 - x, b.y0 - y, b.x1 - x, b.y1 - y};
}
inline ScreenBox to_screen(const render::PixelBox& b, int x, int y) { return {b.x0 + x, b.y0 + y, b.x1 + x, b.y1 + y}; }
// The size a gauge's picture is drawn at to fill its box.
inline render::DrawSize drawn_size(const ScreenBox& b) { return {double(b.x1 - b.x0), double(b.y1 - b.y0)}; }

struct FrameStats {
  bool full = false;
  int64_t pixels = 0;            // screen pixels brought up to date
  std::vector<ScreenBox> boxes;  // where they are
};

class Screen {
 public:
  // `folder` holds the windows' background pictures (panel.cfg's own folder).
  Screen(Host& host, Panel& panel, std::filesystem::path folder);

  void set_size(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }
  // Where the windows and gauges lie, and what is under a point.
  const ScreenLayout& layout() const { return layout_; }
  // Its place on the screen.
  WindowRect rect(size_t section) const { return layout_.rect(section); }
  // The virtual-cockpit textures, shown flat over the windows with their click spots outlined.
  void show_virtual_cockpits(bool show) { layout_.show_virtual_cockpits(show); }
  bool virtual_cockpits_shown() const { return layout_.virtual_cockpits_shown(); }
  // Drawn now: an open window, or a virtual-cockpit texture while they are shown.
  bool shown(size_t section) const { return layout_.shown(section); }

  // Brings the screen picture up to date with the panel and returns it (owned here). The
  // panel is lit as lighting() says.
  cairo_surface_t* draw(const render::DrawOptions& options = {});
  // The options as the panel's lighting makes them: by day the panel in its [Color] day tint;
  // at night, with the panel light off (token 10 at 0), dark but for its bright parts, and with
  // it on, in its [Color] night tint (the default one without it). A tint asked for is kept.
  render::DrawOptions lighting(const render::DrawOptions& asked) const;
  const FrameStats& stats() const { return stats_; }
  // The next draw draws everything.
  void invalidate() { stale_ = true; }

  // The topmost open window under a screen point and the gauge there, if any.
  std::optional<ScreenHit> hit(double x, double y) const { return layout_.hit(x, y); }
  std::optional<size_t> window_at(double x, double y) const { return layout_.window_at(x, y); }
  // A point of a gauge (in its own units) on the screen: where a pointer must go to reach it.
  std::optional<std::pair<double, double>> screen_point(const std::string& gauge, double gx, double gy) const {
    return layout_.screen_point(gauge, gx, gy);
  }

  render::Renderer& renderer() { return renderer_; }

 private:
  void lay_out();
  render::DrawOptions gauge_options(size_t section) const;
  cairo_surface_t* background(size_t section);
  // The window's picture in the light of `options`: as it is, darkened, or in their tint.
  cairo_surface_t* picture_in_light(size_t section, const render::DrawOptions& options);
  void find_see_through(size_t section, cairo_surface_t* picture);
  bool find_gauges();
  void find_covered();
  // The box on the screen of the window's placement (by its index).
  ScreenBox placed_box(size_t section, size_t placement) const;
  cairo_surface_t* picture_drawn(InstanceId id);
  cairo_surface_t* picture_shown(size_t section, size_t placement, const ScreenBox& shown);
  cairo_t* context();
  struct Frame {
    bool full = false;    // everything is drawn
    bool turned = false;  // the view's attitude changed
  };
  Frame begin_frame(const render::DrawOptions& options);
  void draw_whole(const render::DrawOptions& options);
  void update_gauges();
  void redraw_dirty(const render::DrawOptions& options);
  void add_shown(const ScreenBox& box, size_t section);
  void redraw_window_part(size_t section, const ScreenBox& clip, const render::DrawOptions& options);
  bool lay_window_picture(size_t section, const ScreenBox& part, size_t first, const render::DrawOptions& options);
  void lay_gauges(size_t section, const ScreenBox& part, size_t first);
  void draw_window(cairo_t* cr, size_t section, const render::DrawOptions& options);
  void draw_gauge(cairo_t* cr, size_t section, size_t placement);
  void draw_pending(cairo_t* cr, const ScreenBox& b, const PanelPlacement& p);
  // Whether the window's picture is opaque over all of `box` (screen pixels).
  bool opaque_over(size_t section, const ScreenBox& box);
  // Where the view shows through the open windows, found again when they open or close.
  const std::vector<ScreenBox>& view_parts();
  void draw_view(const std::vector<ScreenBox>& boxes);

  Host& host_;
  Panel& panel_;
  std::filesystem::path folder_;
  render::ResourceBitmaps bitmaps_;
  render::Renderer renderer_;
  int width_ = 0, height_ = 0;
  ScreenLayout layout_;
  std::vector<bool> open_, drawn_open_;          // shown this frame, and at the last draw
  std::map<size_t, SurfaceHandle> backgrounds_;  // scaled to the window: in window pixels
  // ... and in other lights: by section and look (render::Look::key()).
  std::map<std::pair<size_t, uint32_t>, SurfaceHandle> lit_backgrounds_;
  // Where a window's picture lets the view through (pixels not wholly opaque), found with its
  // picture: none for an opaque one; else a count of such pixels in each rectangle from the
  // picture's top left, in window pixels (one row and column more than the window), and the tiles
  // that hold any, as boxes on the screen.
  struct SeeThrough {
    bool found = false;  // with the picture
    bool any = false;
    std::vector<int32_t> counts;
    std::vector<ScreenBox> tiles;
  };
  std::vector<SeeThrough> see_through_;  // each window's
  // The outside view as last drawn, over the whole screen: up to date wherever it shows.
  SurfaceHandle view_;
  double view_pitch_ = 0, view_bank_ = 0;
  std::vector<ScreenBox> view_parts_;
  bool view_parts_found_ = false;
  SurfaceHandle surface_;
  ContextHandle context_;  // on surface_, made when cairo first draws there
  // A window's placed gauge as the frame loop reaches it, found once: its instance and, once
  // updated here, its picture. Found again when the host removes an instance or the renderer
  // forgets a picture (the placements themselves never change).
  struct PlacedGauge {
    const GaugeInstance* gauge = nullptr;  // null for a pending gauge
    render::GaugePicture* picture = nullptr;
    // Wholly under an open window above its own: nothing it draws can reach the screen, so a
    // frame leaves it alone until the windows open or close (a full draw, which brings every
    // shown gauge up to date whatever it missed).
    bool covered = false;
  };
  std::vector<std::vector<PlacedGauge>> placed_;  // each window's placements, in order
  uint64_t removals_seen_ = 0, forgets_seen_ = 0, reloads_seen_ = 0;
  std::vector<std::pair<InstanceId, const GaugeInstance*>> pictures_;  // drawn by this full draw
  std::vector<ScreenBox> dirty_;                 // changed this frame (kept to spare the allocations)
  std::vector<ScreenBox> shown_parts_, pieces_;  // scratch of add_shown
  render::DrawOptions options_;
  FrameStats stats_;
  bool stale_ = true;
};

}  // namespace q58::screen

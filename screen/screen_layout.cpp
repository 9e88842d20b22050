/*
 * Turns windows and gauges given in panel units into whole-pixel boxes on the screen, and answers
 * what lies under a screen point. lay_out fills rects_ and gauge_boxes_, indexed like the panel's
 * sections and placements, and the point queries read them, so it has to run first and again after
 * the screen size or the panel's contents change. window_at picks the window, then hit goes back
 * to panel units while box_at compares screen pixels.
 */
#include "screen/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace q58::screen {

WindowRect window_rect(const PanelWindow& w, int screen_width, int screen_height) {
  const bool vc = w.kind == PanelSectionKind::VirtualCockpit;
  // A window without a height counts as square.
  const double units_high = w.height.value_or(w.width);
  // The smaller of two scales fits both directions: a 400 by 400 texture on a 1600 by 900 screen
  // gets min(800 / 400, 720 / 400) = 1.8.
  double scale = vc ? std::min(screen_width * 0.5 / w.width, screen_height * 0.8 / units_high)
                    : screen_width * std::min(w.size_ratio, 1.0) / w.width;
  // The floor of one pixel keeps the scale above zero for a share of 0; hit() divides by the
  // scale.
  if (!vc && w.window_size)  // window_size=W alone: the width, the height from the proportions
    scale = w.window_size_width_only ? std::max(1.0, (*w.window_size)[0] * screen_width) / w.width
                                     : std::min(std::max(1.0, (*w.window_size)[0] * screen_width) / w.width,
                                                std::max(1.0, (*w.window_size)[1] * screen_height) / units_high);
  // The height caps every case: 800 by 600 units at the full width of a 1600 by 900 screen would
  // be 1200 high, so the scale drops from 2 to 1.5.
  scale = std::min(scale, screen_height / units_high);
  WindowRect r;
  r.scale = scale;
  r.width = std::max(1, int(std::lround(w.width * scale)));
  r.height = std::max(1, int(std::lround(units_high * scale)));
  if (!vc && w.window_pos) {
    r.x = int(std::lround((*w.window_pos)[0] * screen_width));
    r.y = int(std::lround((*w.window_pos)[1] * screen_height));
    return r;
  }
  // Positions 0 to 8 number a three by three grid row by row: 4 is the centre, 7 gives column 1
  // and row 2, the middle of the bottom edge.
  const int position = vc ? 4 : w.position;
  const int column = position % 3, row = position / 3;
  r.x = column == 0 ? 0 : column == 1 ? (screen_width - r.width) / 2 : screen_width - r.width;
  r.y = row == 0 ? 0 : row == 1 ? (screen_height - r.height) / 2 : screen_height - r.height;
  return r;
}

ScreenBox window_box(const WindowRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

ScreenBox gauge_box(const WindowRect& r, const PanelPlacement& p) {
  // Both edges are rounded, not the width, so neighbours meet without gap or overlap: at scale
  // 1.5, x 1 and width 1 give pixels 2 to 3, and a gauge at x 2 starts at 3.
  const int x0 = r.x + int(std::lround(p.x * r.scale)), y0 = r.y + int(std::lround(p.y * r.scale));
  const int x1 = r.x + int(std::lround((p.x + p.width) * r.scale)),
            y1 = r.y + int(std::lround((p.y + p.height) * r.scale));
  return {x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1)};
}

void ScreenLayout::lay_out(int screen_width, int screen_height) {
  rects_.assign(panel_.section_count(), WindowRect{});
  gauge_boxes_.assign(panel_.section_count(), {});
  for (size_t s = 0; s < panel_.section_count(); ++s) {
    const WindowRect& r = rects_[s] = window_rect(panel_.section(s), screen_width, screen_height);
    for (const PanelPlacement& p : panel_.placements(s)) gauge_boxes_[s].push_back(gauge_box(r, p));
  }
}

std::optional<ScreenBox> ScreenLayout::box_of(InstanceId id) const {
  if (id == 0) return std::nullopt;
  const size_t s = panel_.section_of(id);
  if (s >= gauge_boxes_.size()) return std::nullopt;
  const std::vector<PanelPlacement>& placements = panel_.placements(s);
  // The second bound covers placements added since the last lay_out.
  for (size_t i = 0; i < placements.size() && i < gauge_boxes_[s].size(); ++i)
    if (placements[i].id == id) return gauge_boxes_[s][i];
  return std::nullopt;
}

bool ScreenLayout::shown(size_t section) const {
  if (panel_.section(section).kind == PanelSectionKind::VirtualCockpit) return show_virtual_cockpits_;
  return panel_.is_open(section);
}

std::optional<size_t> ScreenLayout::window_at(double x, double y) const {
  // Runs from the last section down, because later windows lie on top.
  for (size_t s = panel_.section_count(); s-- > 0;) {
    if (!shown(s)) continue;
    const WindowRect& r = rects_.at(s);
    if (x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height) return s;
  }
  return std::nullopt;
}

std::optional<ScreenHit> ScreenLayout::hit(double x, double y) const {
  const auto s = window_at(x, y);
  if (!s) return std::nullopt;
  const WindowRect& r = rects_[*s];
  const auto g = panel_.gauge_at(*s, (x - r.x) / r.scale, (y - r.y) / r.scale);
  // The window was hit but no gauge in it, which differs from the empty result for a point outside
  // the shown windows.
  if (!g) return ScreenHit{*s, PanelHit{}};
  return ScreenHit{*s, *g};
}

const PanelPlacement* ScreenLayout::box_at(double x, double y) const {
  const auto s = window_at(x, y);
  if (!s) return nullptr;
  const auto& list = panel_.placements(*s);
  for (size_t i = list.size(); i-- > 0;) {
    const ScreenBox& b = gauge_boxes_.at(*s).at(i);
    // gauge_box widens an empty placement to one pixel, so the placement's own size is tested
    // here.
    if (list[i].width <= 0 || list[i].height <= 0 || x < b.x0 || y < b.y0 || x >= b.x1 || y >= b.y1) continue;
    // The topmost placement under the point decides: one with an instance hides a labelled box
    // below it.
    return list[i].id == 0 ? &list[i] : nullptr;
  }
  return nullptr;
}

std::optional<std::pair<double, double>> ScreenLayout::screen_point(const std::string& gauge, double gx,
                                                                    double gy) const {
  const PanelPlacement* p = panel_.find(gauge);
  // The gauge's own size is a divisor below, so it must be positive.
  if (p == nullptr || p->id == 0 || p->own_width <= 0 || p->own_height <= 0) return std::nullopt;
  const size_t s = panel_.section_of(p->id);
  if (s >= rects_.size()) return std::nullopt;  // closed windows too: where the point will be
  const WindowRect& r = rects_[s];
  // With own width 200 placed 100 wide at x 50, gx 100 is panel x 100; at scale 2 in a window at
  // 10 that is screen x 210.
  return std::pair{r.x + (p->x + gx * p->width / p->own_width) * r.scale,
                   r.y + (p->y + gy * p->height / p->own_height) * r.scale};
}

}  // namespace q58::screen

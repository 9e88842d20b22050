#include "screen/screen.h"

#include <algorithm>
#include <cmath>

#include "base/bitmap_colours.h"
#include "base/bitmap_header.h"
#include "base/file.h"
#include "module/sim_ids.h"
#include "render/pixel_rows.h"
#include "render/text.h"

namespace q58::screen {

namespace {
// A window without a picture of its own.
constexpr double kPlainPanel[] = {0.16, 0.17, 0.18};

// A picture's pixel as the screen lays it over what is below: palette black is see-through.
uint32_t window_pixel(uint32_t r, uint32_t g, uint32_t b) {
  return r == 0 && g == 0 && b == 0 ? 0 : 0xFF000000u | r << 16 | g << 8 | b;
}

// The outside view. Level, the horizon lies kHorizonAt of the screen's height from its top, a
// degree of pitch moves it kDegree of the height, and it turns about the screen's middle by the
// bank: the sky's blue deepening upwards from the haze at the horizon, the fields darkening
// towards the nose. At night both are all but dark.
constexpr double kHorizonAt = 0.16, kDegree = 1.0 / 90;
struct ViewStop {
  double at;  // from the horizon, in screen heights: up is negative
  double day[3], night[3];
};
constexpr ViewStop kSky[] = {
    {0.00, {0.80, 0.86, 0.91}, {0.10, 0.12, 0.18}},
    {-0.06, {0.62, 0.75, 0.89}, {0.06, 0.08, 0.14}},
    {-0.40, {0.33, 0.53, 0.82}, {0.03, 0.04, 0.09}},
    {-1.20, {0.16, 0.32, 0.64}, {0.01, 0.02, 0.05}},
};
constexpr ViewStop kGround[] = {
    {0.00, {0.58, 0.61, 0.52}, {0.05, 0.06, 0.06}},
    {0.03, {0.43, 0.50, 0.32}, {0.04, 0.05, 0.04}},
    {0.30, {0.30, 0.40, 0.21}, {0.03, 0.04, 0.03}},
    {1.20, {0.21, 0.29, 0.15}, {0.02, 0.02, 0.02}},
};

// Paints the view over all of cr's clip, on a screen `width` x `height`.
void paint_view(cairo_t* cr, int width, int height, double pitch, double bank, bool night) {
  constexpr double kRadians = 3.14159265358979323846 / 180;
  SavedState state(cr);
  // Far enough to reach every corner whatever the pitch and bank.
  const double reach = std::hypot(width, height) + std::abs(pitch) * kDegree * height;
  cairo_translate(cr, width / 2.0, height * (kHorizonAt + pitch * kDegree));
  cairo_rotate(cr, -bank * kRadians);
  // The sky over everything, then the ground over its half: nothing of what was there before shows.
  const auto fill = [&](const auto& stops, bool whole) {
    PatternHandle g(cairo_pattern_create_linear(0, 0, 0, height * stops[std::size(stops) - 1].at));
    for (const ViewStop& stop : stops) {
      const double* c = night ? stop.night : stop.day;
      cairo_pattern_add_color_stop_rgb(g.get(), stop.at / stops[std::size(stops) - 1].at, c[0], c[1], c[2]);
    }
    cairo_pattern_set_extend(g.get(), CAIRO_EXTEND_PAD);
    cairo_set_source(cr, g.get());
    if (whole) return cairo_paint(cr);
    cairo_rectangle(cr, -reach, 0, 2 * reach, reach);
    cairo_fill(cr);
  };
  fill(kSky, true);
  fill(kGround, false);
  // The haze along the horizon, a soft line.
  cairo_set_line_width(cr, std::max(1.0, height / 500.0));
  const double* haze = night ? kSky[0].night : kSky[0].day;
  cairo_set_source_rgba(cr, haze[0], haze[1], haze[2], 0.8);
  cairo_move_to(cr, -reach, 0);
  cairo_line_to(cr, reach, 0);
  cairo_stroke(cr);
}

ScreenBox intersect(const ScreenBox& a, const ScreenBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// A finite attitude, in degrees, or level.
double attitude(const VariableStore& v, uint32_t token) {
  const double d = v.get(token).value_or(0);
  return std::isfinite(d) ? std::clamp(d, -180.0, 180.0) : 0.0;
}

// A window's picture as the screen draws it (base/bitmap_colours.h reads it), black see-through.
SurfaceHandle window_picture(const std::vector<uint8_t>& bytes, const std::filesystem::path& file) {
  BitmapColours colours;
  try {
    colours = decode_bitmap_colours(bytes);
  } catch (const BitmapHeaderError& e) {
    throw render::RenderError("the window picture " + file.string() + " cannot be drawn: " + e.what());
  }
  SurfaceHandle s = make_surface(CAIRO_FORMAT_ARGB32, colours.width, colours.height);
  cairo_surface_flush(s.get());
  uint8_t* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < colours.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < colours.width; ++x) {
      const uint32_t c = colours.at(x, y);
      row[x] = window_pixel(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// A copy of a window's picture in a light other than its own. In a tint (0x00RRGGBB), each
// colour of the picture times the tint's share of it, as cairo multiplies; without one, darkened
// to the night light as the gauges are. Its see-through parts stay see-through either way.
SurfaceHandle in_light(cairo_surface_t* lit, std::optional<uint32_t> tint) {
  const int width = cairo_image_surface_get_width(lit), height = cairo_image_surface_get_height(lit);
  SurfaceHandle out = make_surface(CAIRO_FORMAT_ARGB32, width, height);
  ContextHandle cr(cairo_create(out.get()));
  cairo_set_source_surface(cr.get(), lit, 0, 0);
  cairo_paint(cr.get());
  cairo_surface_flush(out.get());
  if (tint) {
    const uint32_t share[] = {*tint >> 16 & 0xFF, *tint >> 8 & 0xFF, *tint & 0xFF};
    uint8_t* data = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < height; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * stride);
      for (int x = 0; x < width; ++x) {
        uint32_t p = row[x] & 0xFF000000u;
        for (int c = 0; c < 3; ++c)
          p |= uint32_t(render::tinted(uint8_t(row[x] >> (16 - 8 * c)), uint8_t(share[c]))) << (16 - 8 * c);
        row[x] = p;
      }
    }
    cairo_surface_mark_dirty(out.get());
  } else {
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr.get(), 0, 0, 0, 1.0 - render::kNightLight);
    cairo_paint(cr.get());
    cairo_surface_flush(out.get());
  }
  return out;
}

}  // namespace

Screen::Screen(Host& host, Panel& panel, std::filesystem::path folder)
    : host_(host),
      panel_(panel),
      folder_(std::move(folder)),
      bitmaps_(host.resources()),
      renderer_(bitmaps_),
      layout_(panel) {}

void Screen::set_size(int width, int height) {
  if (width == width_ && height == height_ && surface_) return;
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  context_.reset();
  surface_ = make_surface(CAIRO_FORMAT_RGB24, width_, height_);
  view_ = make_surface(CAIRO_FORMAT_RGB24, width_, height_);
  lay_out();
  stale_ = true;
}

// The windows and gauges placed again, and what was drawn for the old places dropped.
void Screen::lay_out() {
  layout_.lay_out(width_, height_);
  backgrounds_.clear();
  lit_backgrounds_.clear();
  see_through_.assign(panel_.section_count(), SeeThrough{});
  view_parts_found_ = false;
}

render::DrawOptions Screen::gauge_options(size_t section) const {
  render::DrawOptions o = options_;
  if (panel_.section(section).kind == PanelSectionKind::VirtualCockpit) o.overlay = true;
  return o;
}

cairo_surface_t* Screen::background(size_t section) {
  auto it = backgrounds_.find(section);
  if (it != backgrounds_.end()) return it->second.get();
  const WindowRect& r = layout_.rect(section);
  const PanelWindow& w = panel_.section(section);
  SurfaceHandle out = make_surface(CAIRO_FORMAT_ARGB32, r.width, r.height);
  ContextHandle cr(cairo_create(out.get()));
  // file_1024 on screens 1024 pixels wide or more; the names as check_panel_pictures found them.
  const bool wide = width_ >= 1024 && !w.file_1024.empty();
  const std::string& name = wide ? w.file_1024 : w.file;
  // A texture's background picture is drawn when it was found; without it, its colour.
  const bool vc_without = w.kind == PanelSectionKind::VirtualCockpit && (wide ? w.picture_1024 : w.picture).empty();
  if (name.empty() || vc_without) {
    if (w.background_color)
      cairo_set_source_rgb(cr.get(), (*w.background_color >> 16) / 255.0, (*w.background_color >> 8 & 0xFF) / 255.0,
                           (*w.background_color & 0xFF) / 255.0);
    else cairo_set_source_rgb(cr.get(), kPlainPanel[0], kPlainPanel[1], kPlainPanel[2]);
    cairo_paint(cr.get());
  } else {
    const std::filesystem::path& found = wide ? w.picture_1024 : w.picture;
    const std::filesystem::path file = found.empty() ? folder_ / name : found;
    const std::vector<uint8_t> bytes = q58::read_bytes(file).value_or(std::vector<uint8_t>{});
    if (bytes.empty()) throw render::RenderError("the window picture " + file.string() + " is missing or empty");
    const SurfaceHandle picture = window_picture(bytes, file);
    cairo_scale(cr.get(), double(r.width) / cairo_image_surface_get_width(picture.get()),
                double(r.height) / cairo_image_surface_get_height(picture.get()));
    cairo_set_source_surface(cr.get(), picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr.get()),
                             CAIRO_EXTEND_PAD);  // scaled, its edges stay as opaque as it is
    cairo_paint(cr.get());
  }
  cairo_surface_flush(out.get());
  find_see_through(section, out.get());
  return backgrounds_.emplace(section, std::move(out)).first->second.get();
}

// The tiles the view is redrawn in where a picture lets it through: coarse, so that a ragged
// edge makes few boxes.
constexpr int kSeeThroughTile = 32;

void Screen::find_see_through(size_t section, cairo_surface_t* picture) {
  SeeThrough& t = see_through_[section];
  t = SeeThrough{};
  t.found = true;
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  const uint8_t* data = cairo_image_surface_get_data(picture);
  const auto clear = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x] < 0xFF000000u;
  };
  for (int y = 0; y < h && !t.any; ++y)
    for (int x = 0; x < w && !t.any; ++x) t.any = clear(x, y);
  if (!t.any) return;
  const size_t across = size_t(w) + 1;
  t.counts.assign(across * (size_t(h) + 1), 0);
  for (int y = 0; y < h; ++y) {
    int32_t row = 0;
    for (int x = 0; x < w; ++x) {
      row += clear(x, y) ? 1 : 0;
      t.counts[(y + 1) * across + x + 1] = t.counts[y * across + x + 1] + row;
    }
  }
  const WindowRect& r = layout_.rect(section);
  for (int y0 = 0; y0 < h; y0 += kSeeThroughTile) {
    const int y1 = std::min(h, y0 + kSeeThroughTile);
    for (int x0 = 0; x0 < w;) {
      const auto tile_clear = [&](int x) {
        const int x1 = std::min(w, x + kSeeThroughTile);
        return t.counts[y1 * across + x1] - t.counts[y0 * across + x1] - t.counts[y1 * across + x] +
                   t.counts[y0 * across + x] >
               0;
      };
      if (!tile_clear(x0)) {
        x0 += kSeeThroughTile;
        continue;
      }
      int x1 = x0;
      while (x1 < w && tile_clear(x1)) x1 += kSeeThroughTile;
      t.tiles.push_back({r.x + x0, r.y + y0, r.x + std::min(x1, w), r.y + y1});
      x0 = x1;
    }
  }
}

bool Screen::opaque_over(size_t section, const ScreenBox& box) {
  const WindowRect& r = layout_.rect(section);
  if (!(r.x <= box.x0 && r.y <= box.y0 && r.x + r.width >= box.x1 && r.y + r.height >= box.y1)) return false;
  const SeeThrough& t = see_through_[section];
  if (!t.found) background(section);  // finds where it lets the view through
  if (!t.any) return true;
  const size_t across = size_t(r.width) + 1;
  const int x0 = box.x0 - r.x, y0 = box.y0 - r.y, x1 = box.x1 - r.x, y1 = box.y1 - r.y;
  return t.counts[y1 * across + x1] - t.counts[y0 * across + x1] - t.counts[y1 * across + x0] +
             t.counts[y0 * across + x0] ==
         0;
}

// The screen less the opaque parts of the open windows (to the tile): where the view shows.
const std::vector<ScreenBox>& Screen::view_parts() {
  if (view_parts_found_) return view_parts_;
  view_parts_.assign(1, ScreenBox{0, 0, width_, height_});
  for (size_t s = 0; s < open_.size(); ++s) {
    if (!open_[s]) continue;
    background(s);
    pieces_.clear();
    for (const ScreenBox& part : view_parts_) {
      const ScreenBox in = render::split_box(part, window_box(layout_.rect(s)), pieces_);
      if (in.empty()) continue;
      for (const ScreenBox& tile : see_through_[s].tiles)
        if (const ScreenBox through = intersect(in, tile); !through.empty()) pieces_.push_back(through);
    }
    view_parts_.swap(pieces_);
  }
  view_parts_found_ = true;
  return view_parts_;
}

// The view at the attitude drawn, within `boxes`.
void Screen::draw_view(const std::vector<ScreenBox>& boxes) {
  if (boxes.empty()) return;
  ContextHandle cr(cairo_create(view_.get()));
  for (const ScreenBox& b : boxes) cairo_rectangle(cr.get(), b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  cairo_clip(cr.get());
  paint_view(cr.get(), width_, height_, view_pitch_, view_bank_, options_.night);
  cairo_surface_flush(view_.get());
}

cairo_surface_t* Screen::picture_in_light(size_t section, const render::DrawOptions& options) {
  const render::Look look = render::panel_look(options);
  if (look == render::Look::Lit) return background(section);
  const auto key = std::make_pair(section, look.key());
  auto it = lit_backgrounds_.find(key);
  if (it != lit_backgrounds_.end()) return it->second.get();
  SurfaceHandle out = in_light(background(section), options.tint);
  return lit_backgrounds_.emplace(key, std::move(out)).first->second.get();
}

// True when it found them again.
bool Screen::find_gauges() {
  const uint64_t removals = host_.removed_count(), forgets = renderer_.forgotten(), reloads = panel_.reloads();
  if (reloads != reloads_seen_) {
    // An edited panel.cfg taken: its windows laid out again, their pictures read again.
    reloads_seen_ = reloads;
    lay_out();
    stale_ = true;
    placed_.clear();
  }
  if (placed_.size() == panel_.section_count() && removals == removals_seen_ && forgets == forgets_seen_) return false;
  placed_.clear();
  placed_.resize(panel_.section_count());
  for (size_t s = 0; s < placed_.size(); ++s)
    for (const PanelPlacement& p : panel_.placements(s))
      placed_[s].push_back(PlacedGauge{p.id == 0 ? nullptr : &host_.instance(p.id), nullptr});
  removals_seen_ = removals;
  forgets_seen_ = forgets;
  return true;
}

// Which placed gauges the windows open now hide wholly.
void Screen::find_covered() {
  for (size_t s = 0; s < placed_.size(); ++s)
    for (size_t i = 0; i < placed_[s].size(); ++i) {
      const std::vector<ScreenBox>& boxes = layout_.gauge_boxes(s);
      const ScreenBox b = i < boxes.size() ? boxes[i] : ScreenBox{};
      bool covered = false;
      for (size_t above = s + 1; above < open_.size() && !covered && !b.empty(); ++above)
        covered = open_[above] && opaque_over(above, b);
      placed_[s][i].covered = covered;
    }
}

ScreenBox Screen::placed_box(size_t section, size_t placement) const {
  const std::vector<ScreenBox>& boxes = layout_.gauge_boxes(section);
  return placement < boxes.size() ? boxes[placement]
                                  : gauge_box(layout_.rect(section), panel_.placements(section)[placement]);
}

cairo_surface_t* Screen::picture_drawn(InstanceId id) {
  for (const auto& [updated, gauge] : pictures_)
    if (updated == id) return renderer_.picture(*gauge);
  return nullptr;
}

// The picture of a placed gauge the frame loop has updated, up to date where it shows in
// `shown` (screen pixels): the rest waits. None for a gauge not updated yet.
cairo_surface_t* Screen::picture_shown(size_t section, size_t placement, const ScreenBox& shown) {
  const PlacedGauge& g = placed_[section][placement];
  if (g.picture == nullptr) return nullptr;
  const ScreenBox at = placed_box(section, placement);
  return g.picture->picture(*g.gauge, to_picture(shown, at.x0, at.y0));
}

// A gauge the panel names that the module does not offer: a labelled box at its place `b`.
void Screen::draw_pending(cairo_t* cr, const ScreenBox& b, const PanelPlacement& p) {
  SavedState s(cr);
  cairo_rectangle(cr, b.x0 + 0.5, b.y0 + 0.5, b.x1 - b.x0 - 1, b.y1 - b.y0 - 1);
  cairo_set_source_rgba(cr, 0.05, 0.05, 0.06, 0.85);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.42);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_set_font_face(cr, render::mono_face());
  cairo_set_font_size(cr, std::clamp((b.x1 - b.x0) / 9.0, 6.0, 12.0));
  cairo_set_source_rgb(cr, 0.75, 0.75, 0.70);
  const std::string label = cp1250_to_utf8(p.line->name);  // the whole FILE!NAME is its tooltip
  cairo_rectangle(cr, b.x0 + 1, b.y0 + 1, b.x1 - b.x0 - 2, b.y1 - b.y0 - 2);
  cairo_clip(cr);  // which clears the path and its current point: the text is placed after it
  cairo_move_to(cr, b.x0 + 3, (b.y0 + b.y1) / 2.0);
  cairo_show_text(cr, label.c_str());
}

void Screen::draw_gauge(cairo_t* cr, size_t section, size_t placement) {
  const PanelPlacement& p = panel_.placements(section)[placement];
  const ScreenBox at = placed_box(section, placement);
  if (p.id == 0) return draw_pending(cr, at, p);
  const GaugeInstance& g = host_.instance(p.id);
  // Pictures brought up to date earlier in this frame are used as they are.
  cairo_surface_t* picture = picture_drawn(p.id);
  if (picture == nullptr) {
    picture = renderer_.draw(g, drawn_size(at), gauge_options(section));
    pictures_.emplace_back(p.id, &g);
  }
  cairo_set_source_surface(cr, picture, at.x0, at.y0);
  cairo_paint(cr);
}

// Everything of one window inside the current clip: its background, then its gauges in order.
void Screen::draw_window(cairo_t* cr, size_t section, const render::DrawOptions& options) {
  const WindowRect& r = layout_.rect(section);
  cairo_set_source_surface(cr, picture_in_light(section, options), r.x, r.y);
  cairo_paint(cr);
  for (size_t i = 0; i < panel_.placements(section).size(); ++i) draw_gauge(cr, section, i);
}

cairo_t* Screen::context() {
  if (!context_) context_.reset(cairo_create(surface_.get()));
  return context_.get();
}

render::DrawOptions Screen::lighting(const render::DrawOptions& asked) const {
  render::DrawOptions o = asked;
  if (o.tint) return o;
  const PanelConfig& c = panel_.config();
  if (!asked.night) {
    if (c.day_colour && *c.day_colour != 0xFFFFFF) o.tint = c.day_colour;
  } else if (host_.variables().get(kTokenLightPanel).value_or(0) != 0) {
    o.tint = c.night_colour.value_or(kDefaultNightColour);
  }
  return o;
}

cairo_surface_t* Screen::draw(const render::DrawOptions& asked) {
  const render::DrawOptions options = lighting(asked);
  if (!surface_) set_size(1024, 768);
  const Frame frame = begin_frame(options);
  if (frame.full) {
    draw_whole(options);
  } else {
    dirty_.clear();
    if (frame.turned) {
      draw_view(view_parts());
      dirty_.insert(dirty_.end(), view_parts_.begin(), view_parts_.end());
    }
    update_gauges();
    redraw_dirty(options);
  }
  return surface_.get();
}

// What this frame must do: everything (the screen invalidated, the windows opened or closed,
// other options) or only what changed, and whether the view turned.
Screen::Frame Screen::begin_frame(const render::DrawOptions& options) {
  const bool found = find_gauges();
  open_.resize(panel_.section_count());
  for (size_t s = 0; s < open_.size(); ++s) open_[s] = shown(s);
  const bool full = stale_ || open_ != drawn_open_ || !(options == options_);
  if (open_ != drawn_open_) view_parts_found_ = false;
  if (full || found) find_covered();
  options_ = options;
  drawn_open_ = open_;
  stale_ = false;
  stats_.full = full;
  stats_.pixels = 0;
  stats_.boxes.clear();
  pictures_.clear();
  const double pitch = attitude(host_.variables(), kTokenAttitudePitch),
               bank = attitude(host_.variables(), kTokenAttitudeBank);
  const bool turned = pitch != view_pitch_ || bank != view_bank_;
  view_pitch_ = pitch;
  view_bank_ = bank;
  return {full, turned};
}

// The whole screen: the view where it shows, as a frame that turns it draws it (cairo's pixels
// depend on the clip; elsewhere the windows hide what view_ holds), then every open window.
void Screen::draw_whole(const render::DrawOptions& options) {
  draw_view(view_parts());
  render::copy_pixels(surface_.get(), view_.get(), {0, 0, width_, height_});
  cairo_t* cr = context();
  for (size_t s = 0; s < open_.size(); ++s)
    if (open_[s]) draw_window(cr, s, options);
  stats_.pixels = int64_t(width_) * height_;
  stats_.boxes.push_back(ScreenBox{0, 0, width_, height_});
  cairo_surface_flush(surface_.get());
}

// Every open gauge brought up to date and the screen areas that changed noted, leaving out those
// the windows above hide wholly. A picture is painted only when a changed area shows it: the part
// of a gauge under another window waits.
void Screen::update_gauges() {
  for (size_t s = 0; s < open_.size(); ++s) {
    if (!open_[s]) continue;
    const render::DrawOptions gauge_drawing = gauge_options(s);
    for (size_t i = 0; i < placed_[s].size(); ++i) {
      PlacedGauge& g = placed_[s][i];
      if (g.gauge == nullptr || g.covered) continue;
      if (g.picture == nullptr) g.picture = &renderer_.picture_of(g.gauge->id);
      const ScreenBox at = placed_box(s, i);
      const std::vector<render::PixelBox>& changed =
          g.picture->update(*g.gauge, drawn_size(at), gauge_drawing, render::Views::Counted).boxes;
      for (const render::PixelBox& b : changed) add_shown(to_screen(b, at.x0, at.y0), s);
    }
  }
}

// Each changed area again from the bottom up: what lies over it stays on top. A window whose
// picture is opaque over the whole area starts with it, hiding every window below, so the drawing
// starts at the topmost such window; without one, at the view. The pictures are copied and laid
// over directly; cairo only draws gauges still pending.
void Screen::redraw_dirty(const render::DrawOptions& options) {
  for (const ScreenBox& d : dirty_) {
    const ScreenBox clip = intersect(d, {0, 0, width_, height_});
    if (clip.empty()) continue;
    size_t bottom = open_.size();
    while (bottom > 0 && !(open_[bottom - 1] && opaque_over(bottom - 1, clip))) --bottom;
    if (bottom == 0) render::copy_pixels(surface_.get(), view_.get(), {clip.x0, clip.y0, clip.x1, clip.y1});
    for (size_t s = bottom > 0 ? bottom - 1 : 0; s < open_.size(); ++s)
      if (open_[s]) redraw_window_part(s, clip, options);
    stats_.pixels += int64_t(clip.x1 - clip.x0) * (clip.y1 - clip.y0);
    stats_.boxes.push_back(clip);
  }
  if (!dirty_.empty()) cairo_surface_flush(surface_.get());
}

// A changed area of a gauge in window `section`, less what the open windows above it hide: the
// screen does not change there. What lies under a see-through part of a window above is kept.
void Screen::add_shown(const ScreenBox& box, size_t section) {
  shown_parts_.assign(1, box);
  for (size_t above = section + 1; above < open_.size() && !shown_parts_.empty(); ++above) {
    if (!open_[above]) continue;
    pieces_.clear();
    for (const ScreenBox& part : shown_parts_) {
      const ScreenBox in = render::split_box(part, window_box(layout_.rect(above)), pieces_);
      if (!in.empty() && !opaque_over(above, in)) pieces_.push_back(in);
    }
    shown_parts_.swap(pieces_);
  }
  dirty_.insert(dirty_.end(), shown_parts_.begin(), shown_parts_.end());
}

// What one window shows inside `clip`: its picture, then its gauges in order.
void Screen::redraw_window_part(size_t section, const ScreenBox& clip, const render::DrawOptions& options) {
  const ScreenBox part = intersect(clip, window_box(layout_.rect(section)));
  if (part.empty()) return;
  const size_t placements = panel_.placements(section).size();
  size_t first = 0;
  while (first < placements && intersect(part, placed_box(section, first)).empty()) ++first;
  const bool laid_first = lay_window_picture(section, part, first, options);
  lay_gauges(section, part, laid_first ? first + 1 : first);
}

// The window's picture over `part`. When it is opaque there and the first gauge over the part
// (`first`) covers all of it, the picture and that gauge are laid in one pass (true); where the
// picture lets the view through, it is laid over what is below.
bool Screen::lay_window_picture(size_t section, const ScreenBox& part, size_t first,
                                const render::DrawOptions& options) {
  const WindowRect& r = layout_.rect(section);
  cairo_surface_t* screen = surface_.get();
  cairo_surface_t* under = picture_in_light(section, options);
  const bool has_first = first < panel_.placements(section).size();
  const ScreenBox first_box = has_first ? intersect(part, placed_box(section, first)) : ScreenBox{};
  cairo_surface_t* first_picture = has_first ? picture_shown(section, first, first_box) : nullptr;
  const bool solid = opaque_over(section, part);
  if (!solid) {
    render::over_pixels(screen, under, to_picture(part, r.x, r.y), r.x, r.y);
    return false;
  }
  if (first_picture != nullptr && first_box.x0 == part.x0 && first_box.y0 == part.y0 && first_box.x1 == part.x1 &&
      first_box.y1 == part.y1) {
    // ... and its picture covers it too
    const ScreenBox at = placed_box(section, first);
    if (at.x0 <= part.x0 && at.y0 <= part.y0 && at.x0 + cairo_image_surface_get_width(first_picture) >= part.x1 &&
        at.y0 + cairo_image_surface_get_height(first_picture) >= part.y1) {
      render::copy_over_pixels(screen, {part.x0, part.y0, part.x1, part.y1}, under, r.x, r.y, first_picture, at.x0,
                               at.y0, &placed_[section][first].picture->opaque());
      return true;
    }
  }
  render::copy_pixels(screen, under, to_picture(part, r.x, r.y), r.x, r.y);
  return false;
}

// The window's gauges from `first` on, each over its part of `part`: a pending one drawn by
// cairo, the others' pictures laid over.
void Screen::lay_gauges(size_t section, const ScreenBox& part, size_t first) {
  const std::vector<PanelPlacement>& placements = panel_.placements(section);
  for (size_t i = first; i < placements.size(); ++i) {
    const ScreenBox at = placed_box(section, i), g = intersect(part, at);
    if (g.empty()) continue;
    const PanelPlacement& p = placements[i];
    if (p.id == 0) {
      cairo_t* cr = context();
      SavedState state(cr);
      cairo_rectangle(cr, part.x0, part.y0, part.x1 - part.x0, part.y1 - part.y0);
      cairo_clip(cr);
      draw_pending(cr, at, p);
      continue;
    }
    cairo_surface_t* picture = picture_shown(section, i, g);
    if (picture == nullptr) continue;  // every open gauge was updated above
    render::over_pixels(surface_.get(), picture, to_picture(g, at.x0, at.y0), at.x0, at.y0,
                        &placed_[section][i].picture->opaque());
  }
}

}  // namespace q58::screen

// The Q-58's own panel.cfg against the built module, the panel placed on the host, and the
// screen of its windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>

#include <unistd.h>

#include "aircraft/art/placards.h"
#include "aircraft/gauges.h"
#include "host/help_texts.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "render/indexed_bitmap.h"
#include "resources/bitmaps/art/canvas.h"
#include "screen/presenter.h"
#include "screen/screen.h"
#include "soundlib/fssound_control.h"
#include "soundlib/wav.h"
#include "tools/panel/recorder.h"

namespace q58 {
namespace {

const std::filesystem::path kShipped = Q58_SHIPPED_PANEL;

// The two shipped panel folders: the standard one, and the one for wide screens with the screen
// it is drawn one unit a pixel on.
struct ShippedFolder {
  const char* name;
  std::filesystem::path cfg, pictures;
  int screen_width;
};
const ShippedFolder kFolders[] = {
    {"panel", Q58_SHIPPED_PANEL, Q58_PANEL_FOLDER, 1024},
    {"panel.wide", Q58_SHIPPED_WIDE_PANEL, Q58_WIDE_PANEL_FOLDER, 1366},
};

struct Loaded {
  explicit Loaded(const std::filesystem::path& cfg = kShipped) : host(Q58_MODULE_PATH), names(aircraft_gauge_names()) {
    FSSoundReset();
    config = read_panel_config(cfg, module_catalog(host, Q58_MODULE_PATH, &names));
  }
  Host host;
  std::vector<std::string> names;
  PanelConfig config;
};

// An empty folder of this run's own under the temporary folder, for a test's panel or output.
std::filesystem::path fresh_folder(const std::string& name) {
  const auto dir = std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

std::vector<const PanelWindow*> sections(const PanelConfig& c) {
  std::vector<const PanelWindow*> out;
  for (const PanelWindow& w : c.windows) out.push_back(&w);
  for (const PanelWindow& w : c.virtual_cockpits) out.push_back(&w);
  return out;
}

const PanelWindow* section_holding(const PanelConfig& c, const std::string& name) {
  for (const PanelWindow* w : sections(c))
    for (const PanelGauge& g : w->gauges)
      if (g.name == name) return w;
  return nullptr;
}

// Every name in the file is one of the aircraft's 72 (the reader refuses any other), each of
// the 72 is placed, and every gauge the built module offers is placed as offered: as gauges
// are added to the module, the file's pending gauges become real ones with nothing to change.
TEST(ShippedPanel, PlacesEveryGaugeOfTheAircraftAndOfTheModule) {
  for (const ShippedFolder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    Loaded l(folder.cfg);
    std::set<std::string> placed;
    for (const PanelWindow* w : sections(l.config))
      for (const PanelGauge& g : w->gauges) {
        placed.insert(g.name);
        EXPECT_EQ(g.offered, l.host.find_gauge(g.name) != nullptr) << g.name;
      }
    for (const std::string& name : l.names) EXPECT_TRUE(placed.count(name)) << name << " is not placed";
    EXPECT_EQ(placed.size(), kAircraftGaugeCount);
    for (GaugeDefinition* g : l.host.gauges()) {
      const std::string name(g->name);  // records are packed: copy the field, never bind it
      EXPECT_TRUE(placed.count(name)) << name << " is offered by the module but not placed";
      EXPECT_NE(std::find(l.names.begin(), l.names.end(), name), l.names.end()) << name << " is not an aircraft gauge";
    }
  }
}

// Each gauge lies wholly inside its window, at its own picture's proportions, and no two
// overlap (a pilot could not tell which one a click reaches).
TEST(ShippedPanel, GaugesLieInsideTheirWindowsWithoutOverlapping) {
  for (const ShippedFolder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    Loaded l(folder.cfg);
    for (const PanelWindow* w : sections(l.config)) {
      ASSERT_TRUE(w->height);
      for (size_t i = 0; i < w->gauges.size(); ++i) {
        const PanelGauge& a = w->gauges[i];
        SCOPED_TRACE(a.key + " " + a.name);
        ASSERT_TRUE(a.width && a.height);
        EXPECT_GE(a.x, 0);
        EXPECT_GE(a.y, 0);
        EXPECT_LE(a.x + *a.width, w->width);
        EXPECT_LE(a.y + *a.height, *w->height);
        for (size_t j = 0; j < i; ++j) {
          const PanelGauge& b = w->gauges[j];
          const bool apart =
              a.x >= b.x + *b.width || b.x >= a.x + *a.width || a.y >= b.y + *b.height || b.y >= a.y + *a.height;
          EXPECT_TRUE(apart) << "overlaps " << b.key << " " << b.name;
        }
        if (const GaugeDefinition* def = l.host.find_gauge(a.name)) {
          const auto own = l.host.resources().bitmap_size(def->elements[0]->bitmap_id);
          ASSERT_TRUE(own);
          const double placed = *a.width / *a.height, drawn = double(own->width) / own->height;
          EXPECT_NEAR(placed / drawn, 1.0, 0.06) << "drawn " << own->width << "x" << own->height;
        }
      }
    }
  }
}

// The host keeps each gauge's placement in panel units whatever screen shows it; the screen's
// boxes are its own, and each gauge's picture is drawn at its box's size.
TEST(ShippedPanel, AScreenDrawsEachGaugeAtItsBoxAndLeavesItsPlacementInPanelUnits) {
  Loaded l;
  Panel panel(l.host, std::move(l.config));
  std::map<InstanceId, Placement> before;
  for (size_t s = 0; s < panel.section_count(); ++s)
    for (const PanelPlacement& p : panel.placements(s))
      if (p.id != 0) before[p.id] = l.host.instance(p.id).placement;
  screen::Screen screen(l.host, panel, Q58_PANEL_FOLDER);
  screen.set_size(1366, 768);
  screen.draw();
  const size_t main = 0;
  ASSERT_TRUE(panel.is_open(main));
  for (const PanelPlacement& p : panel.placements(main)) {
    if (p.id == 0) continue;
    SCOPED_TRACE(p.line->name);
    const Placement& now = l.host.instance(p.id).placement;
    EXPECT_EQ(now.x, p.x);
    EXPECT_EQ(now.width, p.width);
    EXPECT_EQ(now.x, before[p.id].x);
    EXPECT_EQ(now.height, before[p.id].height);
    const screen::ScreenBox box = screen.layout().box_of(p.id).value();
    const render::DrawStats& drawn = screen.renderer().stats(p.id);
    ASSERT_EQ(drawn.boxes.size(), 1u);  // the first draw: the whole picture, at its box's size
    EXPECT_EQ(drawn.boxes[0].x1, box.x1 - box.x0);
    EXPECT_EQ(drawn.boxes[0].y1, box.y1 - box.y0);
  }
}

// A designer's save taken by the window: the lines that still name their gauge in their window
// keep the instance (a new clock would be set to the simulator's time again) and only move; a
// line that names another gauge now removes the old one and creates the new.
TEST(ShippedPanel, AnEditedPanelKeepsTheGaugesOfItsLines) {
  Loaded l;
  std::ifstream in(kShipped, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Panel panel(l.host, l.config);
  const PanelPlacement* clock = panel.find("Hodiny");
  const PanelPlacement* vario = panel.find("Vario");
  ASSERT_TRUE(clock && vario);
  const InstanceId clock_id = clock->id, vario_id = vario->id;
  const double clock_x = clock->x;
  const size_t instances = l.host.instances().size();
  l.host.step(5);

  const auto replace = [&text](const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
  };
  replace("!Hodiny, " + std::to_string(int(clock_x)) + ",", "!Hodiny, " + std::to_string(int(clock_x) + 40) + ",");
  replace("!Vario,", "!Rychlomer,");
  panel.reload(parse_panel_config(text, kShipped.string(), module_catalog(l.host, Q58_MODULE_PATH, &l.names)));

  const PanelPlacement* moved = panel.find("Hodiny");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->id, clock_id);
  EXPECT_EQ(moved->x, clock_x + 40);
  EXPECT_EQ(panel.find("Vario"), nullptr);
  const std::vector<InstanceId> now = l.host.instances();
  EXPECT_EQ(std::count(now.begin(), now.end(), vario_id), 0) << "the gauge of no line is still there";
  EXPECT_EQ(now.size(), instances);
  size_t airspeed = 0;
  for (InstanceId id : now) airspeed += l.host.instance(id).definition == l.host.find_gauge("Rychlomer");
  EXPECT_EQ(airspeed, 2u);
  EXPECT_EQ(panel.reloads(), 1u);
}

// A save tried and not kept: the gauges of the lines it drops are set aside, not removed, and a
// roll-back (the window's, when the new panel cannot be drawn) puts the last good panel back with
// them, their instances and state; the gauges the trial made are removed. A gauge that cannot be
// created leaves the panel as it was.
TEST(ShippedPanel, AReloadThatFailsLeavesTheLastGoodPanel) {
  Loaded l;
  std::ifstream in(kShipped, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const GaugeCatalog catalog = module_catalog(l.host, Q58_MODULE_PATH, &l.names);
  Panel panel(l.host, l.config);
  const InstanceId vario = panel.find("Vario")->id;
  const std::vector<InstanceId> before = l.host.instances();
  const size_t at = text.find("!Vario,");
  ASSERT_NE(at, std::string::npos);
  const std::string edited = text.substr(0, at) + "!Rychlomer," + text.substr(at + 7);

  panel.try_reload(parse_panel_config(edited, kShipped.string(), catalog));
  EXPECT_TRUE(panel.on_trial());
  EXPECT_EQ(panel.find("Vario"), nullptr);
  const std::vector<InstanceId> trial = l.host.instances();
  EXPECT_EQ(std::count(trial.begin(), trial.end(), vario), 1) << "set aside, not removed";
  panel.roll_back();
  EXPECT_FALSE(panel.on_trial());
  ASSERT_NE(panel.find("Vario"), nullptr);
  EXPECT_EQ(panel.find("Vario")->id, vario);
  EXPECT_EQ(l.host.instances(), before);
  EXPECT_EQ(panel.reloads(), 2u);  // the screen lays the panel out again after each

  // The third gauge to be created fails: the two made before it go, and nothing else changed.
  int made = 0;
  Panel failing(l.host, l.config, [&](const PanelGauge& g, const Placement& p) {
    if (made > 0 && ++made > 3) throw HostError("gauge \"" + g.name + "\": cannot be created");
    return l.host.create(g.name, p);
  });
  const std::vector<InstanceId> placed = l.host.instances();
  const InstanceId kept = failing.find("Vario")->id;
  std::string three = edited;
  for (const std::string name : {"!Hodiny,", "!Kompas,"}) {
    const size_t line = three.find(name);
    ASSERT_NE(line, std::string::npos) << name;
    three.replace(line, name.size(), "!Rpm,");
  }
  made = 1;
  EXPECT_THROW(failing.reload(parse_panel_config(three, kShipped.string(), catalog)), HostError);
  EXPECT_FALSE(failing.on_trial());
  EXPECT_EQ(l.host.instances(), placed);
  EXPECT_EQ(failing.find("Vario")->id, kept);
  EXPECT_EQ(failing.reloads(), 0u);
}

TEST(ShippedPanel, WindowRolesAndTheVirtualCockpit) {
  for (const ShippedFolder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    Loaded l(folder.cfg);
    const PanelWindow* switches = l.config.window_by_ident(kSwitchPanelWindow);
    const PanelWindow* centre = l.config.window_by_ident(kCentrePanelWindow);
    ASSERT_NE(switches, nullptr);
    ASSERT_NE(centre, nullptr);
    EXPECT_FALSE(switches->visible);
    EXPECT_FALSE(centre->visible);
    EXPECT_EQ(section_holding(l.config, "Panel_close_A"), switches);
    for (const char* opener : {"Panel_spinace", "Panel_stred"}) {
      const PanelWindow* w = section_holding(l.config, opener);
      ASSERT_NE(w, nullptr);
      EXPECT_TRUE(w->visible) << opener << " must be on a window open at start";
    }
    ASSERT_EQ(l.config.virtual_cockpits.size(), 1u);
    for (const std::string& name : l.names) {
      if (name.rfind("Invis_", 0) != 0) continue;
      EXPECT_EQ(section_holding(l.config, name), &l.config.virtual_cockpits[0]) << name;
    }
    // The painted pictures are sheet metal all over: no pixel of them lets the outside view through.
    for (const PanelWindow& w : l.config.windows) {
      EXPECT_FALSE(w.file.empty()) << w.title;
      std::ifstream in(folder.pictures / w.file, std::ios::binary);
      const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      const render::IndexedBitmap picture = render::decode_bitmap(bytes);
      int64_t see_through = 0;
      for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) see_through += picture.colour(x, y) == render::Rgb{0, 0, 0} ? 1 : 0;
      EXPECT_EQ(see_through, 0) << w.file;
    }
  }
}

// A click on a point of a window reaches the gauge there, in its own units.
void click(Host& host, const Panel& panel, const std::string& name) {
  const PanelPlacement* p = panel.find(name);
  ASSERT_NE(p, nullptr);
  ASSERT_NE(p->id, 0u);
  const size_t s = panel.section_of(p->id);
  const auto hit = panel.gauge_at(s, p->x + p->width / 2, p->y + p->height / 2);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->id, p->id);
  host.press(hit->id, hit->x, hit->y, MouseButton::Left);
  host.release(hit->id);
  host.step();
}

size_t section_index(const Panel& panel, const PanelWindow* w) {
  for (size_t s = 0; s < panel.section_count(); ++s)
    if (&panel.section(s) == w) return s;
  return panel.section_count();
}

// Two windows of one ident open and close together, by the keys (set_open) as by the module's
// events (the aircraft's open windows).
TEST(ShippedPanel, WindowsOfOneIdentOpenAndCloseTogether) {
  Loaded l;
  std::ifstream in(kShipped, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  text.insert(text.find("\n", text.find("window02=")) + 1,
              "window03=Switches, wide\nwindow04=GPS\nwindow05=GPS lower\n");
  text += "\n[Window03]\nsize_mm=300,100\nvisible=0\nident=" + std::to_string(kSwitchPanelWindow) +
          "\n[Window04]\nsize_mm=200,100\nident=GPS_PANEL\n[Window05]\nsize_mm=200,100\nvisible=0\nident=gps_panel\n";
  const PanelConfig config =
      parse_panel_config(text, kShipped.string(), module_catalog(l.host, Q58_MODULE_PATH, &l.names));
  ASSERT_EQ(config.windows.size(), 6u);
  Panel panel(l.host, config);
  const size_t switches = section_index(panel, panel.config().window_by_ident(kSwitchPanelWindow));
  EXPECT_FALSE(panel.is_open(switches));
  EXPECT_FALSE(panel.is_open(3));
  panel.set_open(switches, true);
  EXPECT_TRUE(panel.is_open(3));
  l.host.aircraft().open_windows().erase(kSwitchPanelWindow);  // as the module's close event does
  EXPECT_FALSE(panel.is_open(switches));
  EXPECT_FALSE(panel.is_open(3));
  EXPECT_TRUE(panel.is_open(4));
  EXPECT_TRUE(panel.is_open(5)) << "the first of an ident says how they start";
  panel.set_open(5, false);
  EXPECT_FALSE(panel.is_open(4));
}

TEST(ShippedPanel, TheWindowButtonsOpenAndCloseTheirWindows) {
  Loaded l;
  Panel panel(l.host, std::move(l.config));
  const size_t switches = section_index(panel, panel.config().window_by_ident(kSwitchPanelWindow));
  const size_t centre = section_index(panel, panel.config().window_by_ident(kCentrePanelWindow));
  ASSERT_FALSE(panel.is_open(switches));
  click(l.host, panel, "Panel_spinace");
  l.host.step();
  EXPECT_TRUE(panel.is_open(switches));
  click(l.host, panel, "Panel_close_A");
  l.host.step();
  EXPECT_FALSE(panel.is_open(switches));
  click(l.host, panel, "Panel_stred");
  l.host.step();
  EXPECT_TRUE(panel.is_open(centre));
  EXPECT_EQ(panel.pending().size(), kAircraftGaugeCount - l.host.gauges().size());
}

bool same_pixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return false;
  for (int y = 0; y < h; ++y) {
    const auto* ra =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
    const auto* rb =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x)
      if ((ra[x] & 0xFFFFFF) != (rb[x] & 0xFFFFFF)) return false;
  }
  return true;
}

// The image an instance's first icon shows, or -1 when it has none.
int32_t icon_image(const Host& host, InstanceId id) {
  for (const ElementView& v : host.instance(id).elements)
    if (const auto* icon = v.as<IconView>()) return icon->image;
  return -1;
}

// The screen kept up to date frame by frame shows exactly what a screen drawn afresh shows,
// through switches clicked, windows opened over the main panel and needles moving under them.
// The shipped pop-ups open over the outside view; here the switch panel is moved over the main
// panel's variometer and left low-fuel lamp, as a designer may place it.
TEST(ShippedPanel, IncrementalScreenMatchesAFreshDraw) {
  Loaded l;
  {
    std::ifstream in(kShipped, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string top_left = "window_pos=0.0,0.0";  // the switch panel's
    const size_t at = text.find(top_left);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, top_left.size(), "window_pos=0.37109375,0.5859375");
    l.config = parse_panel_config(text, kShipped.string(), module_catalog(l.host, Q58_MODULE_PATH, &l.names));
  }
  Panel panel(l.host, std::move(l.config));
  screen::Screen kept(l.host, panel, Q58_PANEL_FOLDER);
  kept.set_size(1024, 768);
  int64_t redrawn = 0;
  int full = 0;
  const auto frames = [&](int n, render::DrawOptions options = {}) {
    for (int i = 0; i < n; ++i) {
      l.host.step();
      kept.draw(options);
      redrawn += kept.stats().full ? 0 : kept.stats().pixels;
      full += kept.stats().full ? 1 : 0;
    }
  };
  frames(1);
  click(l.host, panel, "Panel_spinace");
  frames(2);
  EXPECT_EQ(full, 2);  // the first frame, and the one after the switch panel opened
  // Needles turning on the main panel, partly under the switch panel, and switches thrown on it.
  l.host.variables().set(kTokenAirspeed, 120);
  l.host.variables().set(kTokenVerticalSpeed, 5 * 256);
  frames(4);
  click(l.host, panel, "Spinac_baterie");
  click(l.host, panel, "Spinac_hlavni");
  frames(3);
  EXPECT_FALSE(kept.stats().full);
  EXPECT_GT(redrawn, 0);
  // The outside view above the main panel is redrawn in the frame the attitude changes, and
  // only then.
  const screen::WindowRect main = kept.rect(0);  // the main panel
  const auto view_redrawn = [&] {
    for (const screen::ScreenBox& b : kept.stats().boxes)
      if (b.y0 < main.y) return true;
    return false;
  };
  l.host.variables().set(kTokenAttitudePitch, 8);
  l.host.variables().set(kTokenAttitudeBank, -25);
  frames(1);
  EXPECT_FALSE(kept.stats().full);
  EXPECT_TRUE(view_redrawn());
  frames(1);
  EXPECT_FALSE(view_redrawn());
  // A screen made and drawn afresh each time: one kept from check to check would be drawn
  // frame by frame itself.
  const auto as_fresh = [&](render::DrawOptions options = {}) {
    screen::Screen fresh(l.host, panel, Q58_PANEL_FOLDER);
    fresh.set_size(1024, 768);
    return same_pixels(kept.draw(options), fresh.draw(options));
  };
  EXPECT_TRUE(as_fresh());
  // The climb needle turning wholly under the switch panel shows where it stands once the panel closes.
  // While it turns there the screen does not change under the switch panel, once the voltmeter
  // on it has settled: nothing there is brought up to date, or counted.
  frames(90);
  l.host.variables().set(kTokenVerticalSpeed, -3 * 256);
  const screen::WindowRect sw = kept.rect(section_index(panel, panel.config().window_by_ident(kSwitchPanelWindow)));
  for (int i = 0; i < 3; ++i) {
    frames(1);
    for (const screen::ScreenBox& b : kept.stats().boxes)
      EXPECT_TRUE(b.x1 <= sw.x || b.x0 >= sw.x + sw.width || b.y1 <= sw.y || b.y0 >= sw.y + sw.height)
          << b.x0 << "," << b.y0 << " " << b.x1 << "," << b.y1 << " in " << sw.x << "," << sw.y << " " << sw.width
          << "x" << sw.height;
  }
  // The left low-fuel lamp, wholly under the switch panel, lights there and shows lit once the
  // panel closes; dark again with nothing over it, the next frame shows that too.
  const PanelPlacement* lamp = panel.find("Kontrolka_minpal_L");
  ASSERT_TRUE(lamp && lamp->id);
  const double fuel = l.host.variables().get(kTokenFuelLeftMainLevel).value_or(0);
  click(l.host, panel, "Spinac_pristroje");  // the lamps' power
  l.host.variables().pin(kTokenFuelLeftMainLevel, 0);
  frames(2);
  EXPECT_EQ(icon_image(l.host, lamp->id), 1);
  l.host.variables().set(kTokenAttitudeBank, 30);
  frames(1);
  EXPECT_TRUE(as_fresh());
  click(l.host, panel, "Panel_close_A");
  frames(1);
  EXPECT_TRUE(kept.stats().full);
  EXPECT_TRUE(as_fresh());
  l.host.variables().pin(kTokenFuelLeftMainLevel, fuel);
  frames(1);
  EXPECT_EQ(icon_image(l.host, lamp->id), 0);
  EXPECT_FALSE(kept.stats().full);
  EXPECT_TRUE(as_fresh());
  // At night too, after a change of lighting has redrawn everything once.
  kept.draw({true, false});
  l.host.variables().set(kTokenAirspeed, 60);
  l.host.variables().set(kTokenAttitudePitch, -4);
  frames(2, {true, false});
  EXPECT_FALSE(kept.stats().full);
  EXPECT_TRUE(as_fresh({true, false}));
  // A picture the renderer forgets is made again and drawn whole on the next frame, not read
  // where it was.
  const PanelPlacement* airspeed = panel.find("Rychlomer");
  ASSERT_NE(airspeed, nullptr);
  kept.renderer().forget(airspeed->id);
  l.host.variables().set(kTokenAirspeed, 140);
  frames(2, {true, false});
  EXPECT_FALSE(kept.stats().full);
  EXPECT_TRUE(as_fresh({true, false}));
}

// A 24-bit picture `width` x `height` of one grey, black (see-through) in the boxes given.
void write_picture(const std::filesystem::path& file, int width, int height, uint8_t grey,
                   std::initializer_list<screen::ScreenBox> black) {
  const uint32_t row = (uint32_t(width) * 3 + 3) & ~3u, size = 54 + row * uint32_t(height);
  std::vector<uint8_t> b(size, 0);
  const auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = uint8_t(v >> (8 * i));
  };
  b[0] = 'B', b[1] = 'M';
  put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, uint32_t(width), 4), put(22, uint32_t(height), 4);
  put(26, 1, 2), put(28, 24, 2), put(34, row * uint32_t(height), 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      bool hole = false;
      for (const screen::ScreenBox& h : black) hole = hole || (x >= h.x0 && x < h.x1 && y >= h.y0 && y < h.y1);
      for (int c = 0; c < 3; ++c) b[54 + size_t(height - 1 - y) * row + size_t(x) * 3 + c] = hole ? 0 : grey;
    }
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

uint32_t pixel(cairo_surface_t* s, int x, int y) {
  return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x] &
         0xFFFFFF;
}

// Black in a window's picture lets the outside view through, and what lies below it: a gauge of
// the window under a hole in the one above shows there and moves, and where both are black the
// view shows as it does beside the windows (level, it changes only from top to bottom), by day
// and under the panel's night tint; the screen kept frame by frame is the screen drawn afresh.
TEST(ScreenSeeThrough, BlackInAWindowPictureShowsWhatLiesBelow) {
  const auto dir = fresh_folder("q58_see_through");
  write_picture(dir / "lower.bmp", 200, 100, 90, {{150, 0, 200, 50}});
  write_picture(dir / "upper.bmp", 200, 100, 120, {{0, 0, 60, 100}, {150, 0, 200, 50}});
  std::ofstream(dir / "panel.cfg")
      << "[Window Titles]\nwindow00=Lower\nwindow01=Upper\n[Color]\nNight=200,120,60\n"
         "[Window00]\nfile=lower.bmp\nsize_mm=200,100\nposition=0\nwindow_size_ratio=0.5\nvisible=1\n"
         "gauge00=ruk_Q58_v1_0!Rychlomer, 10, 10, 80, 80\n"
         "[Window01]\nfile=upper.bmp\nsize_mm=200,100\nposition=0\nwindow_size_ratio=0.5\nvisible=1\n";
  Loaded l(dir / "panel.cfg");
  Host& host = l.host;
  Panel panel(host, std::move(l.config));
  screen::Screen kept(host, panel, dir);
  kept.set_size(400, 300);
  const auto as_fresh = [&](render::DrawOptions options = {}) {
    screen::Screen fresh(host, panel, dir);
    fresh.set_size(400, 300);
    return same_pixels(kept.draw(options), fresh.draw(options));
  };
  host.step();
  cairo_surface_t* screen = kept.draw();
  // (the screen's pixels read while no later draw changes them)
  EXPECT_EQ(pixel(screen, 100, 50), 0x787878u);  // the upper window's grey
  EXPECT_EQ(pixel(screen, 5, 95), 0x5A5A5Au);    // the lower one's, through the upper's hole
  const auto view_through = [&](int y) { return pixel(kept.draw(), 175, y) == pixel(kept.draw(), 300, y); };
  EXPECT_TRUE(view_through(10) && view_through(45));
  const uint32_t sky = pixel(kept.draw(), 175, 45);
  // The airspeed needle turns under the hole: the gauge is not hidden by the window above.
  int64_t redrawn = 0;
  host.variables().set(kTokenAirspeed, 140);
  for (int i = 0; i < 10; ++i) {
    host.step();
    kept.draw();
    for (const screen::ScreenBox& b : kept.stats().boxes) redrawn += b.x0 < 60 && b.x1 > 10 ? 1 : 0;
  }
  EXPECT_GT(redrawn, 0);
  EXPECT_TRUE(as_fresh());
  // Nose up 10 degrees: the horizon moves down past the corner, which shows the sky the view
  // shows there now, the same as beside the windows.
  host.variables().set(kTokenAttitudePitch, 10);
  host.step();
  kept.draw();
  EXPECT_FALSE(kept.stats().full);
  EXPECT_NE(pixel(kept.draw(), 175, 45), sky);
  EXPECT_TRUE(view_through(45));
  EXPECT_TRUE(as_fresh());
  // At night with the panel light on, the tint leaves the holes see-through.
  host.variables().set(kTokenLightPanel, 1);
  kept.draw({true, false});
  host.variables().set(kTokenAttitudePitch, -5);
  host.variables().set(kTokenAirspeed, 80);
  for (int i = 0; i < 3; ++i) {
    host.step();
    kept.draw({true, false});
  }
  EXPECT_EQ(pixel(kept.draw({true, false}), 175, 45), pixel(kept.draw({true, false}), 300, 45));
  EXPECT_TRUE(as_fresh({true, false}));
  std::filesystem::remove_all(dir);
}

// The panel's light: by day as painted, or in a [Color] Day= tint; at night dark but for its
// bright parts while the panel light (token 10) is off, and in the [Color] Night= tint, or the
// warm default without one, while it is on. A window's grey picture shows each.
TEST(ScreenLighting, DayNightAndThePanelLight) {
  const auto dir = fresh_folder("q58_lighting");
  write_picture(dir / "grey.bmp", 200, 100, 120, {});
  const auto grey_in = [](uint32_t tint) {
    uint32_t rgb = 0;
    for (int c = 0; c < 3; ++c) rgb |= uint32_t(render::tinted(120, uint8_t(tint >> (16 - 8 * c)))) << (16 - 8 * c);
    return rgb;
  };
  const uint32_t dark = 0x212121;  // 120 at the night light (0.28), as cairo rounds it
  const struct {
    const char* colour;  // the panel.cfg's [Color] section
    bool night;
    double panel_light;
    uint32_t expected;
  } cases[] = {
      {"", false, 0, 0x787878},
      {"", false, 1, 0x787878},
      {"[Color]\nDay=200,220,255\n", false, 0, grey_in(0xC8DCFF)},
      {"", true, 0, dark},
      {"[Color]\nNight=200,120,60\n", true, 0, dark},
      {"", true, 1, grey_in(kDefaultNightColour)},
      {"[Color]\nNight=200,120,60\n", true, 1, grey_in(0xC8783C)},
      {"[Color]\nDay=200,220,255\nNight=200,120,60\n", true, 1, grey_in(0xC8783C)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.colour) + (c.night ? " night" : " day") + " light " + std::to_string(c.panel_light));
    std::ofstream(dir / "panel.cfg") << "[Window Titles]\nwindow00=Main\n"
                                     << c.colour
                                     << "[Window00]\nfile=grey.bmp\nsize_mm=200,100\nposition=0\n"
                                        "window_size_ratio=0.5\nvisible=1\n";
    Loaded l(dir / "panel.cfg");
    Host& host = l.host;
    Panel panel(host, std::move(l.config));
    screen::Screen s(host, panel, dir);
    s.set_size(400, 300);
    host.variables().set(kTokenLightPanel, c.panel_light);
    EXPECT_EQ(pixel(s.draw({c.night, false}), 100, 50), c.expected);
    // The light turned on or off between two frames lights the whole screen anew.
    host.variables().set(kTokenLightPanel, 1 - c.panel_light);
    s.draw({c.night, false});
    host.variables().set(kTokenLightPanel, c.panel_light);
    EXPECT_EQ(pixel(s.draw({c.night, false}), 100, 50), c.expected);
  }
  std::filesystem::remove_all(dir);
}

// A recording at night with the left dimmer turned up on the switch panel: the frames before it
// show the panel dark, those after it lit in the panel's warm night light.
TEST(ShippedPanel, ANightRecordingShowsThePanelLightComingOn) {
  Loaded l;
  const auto dir = fresh_folder("q58_night");
  std::ofstream(dir / "light.q58")
      << "# The panel light\nrun 4\nclick Panel_spinace 9 8\nrun 4\n"
         "click Osvetleni_L 150 100\nclick Osvetleni_L 150 100\nclick Osvetleni_L 150 100\n"
         "run 8\nexpect token panel_light 1\n";
  panel::RecordOptions o;
  o.frames = dir / "frames";
  o.every = 8;
  o.night = true;
  o.scenario.quiet = true;
  std::ostringstream out;
  const auto result = panel::record(l.host, std::move(l.config), Q58_PANEL_FOLDER, {dir / "light.q58"}, o, out);
  ASSERT_EQ(result.frames.size(), 2u) << out.str();
  // The mean colour of the main panel right of the switch panel, in each frame.
  const auto mean = [](const std::filesystem::path& png) {
    SurfaceHandle s(cairo_image_surface_create_from_png(png.c_str()));
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = 300; y < 760; y += 2)
      for (int x = 600; x < 1000; x += 2, ++n) {
        const uint32_t p = pixel(s.get(), x, y);
        for (int c = 0; c < 3; ++c) sum[size_t(c)] += double(p >> (16 - 8 * c) & 0xFF);
      }
    for (double& v : sum) v /= n;
    return sum;
  };
  const auto unlit = mean(result.frames[0]), lit = mean(result.frames[1]);
  const double unlit_all = unlit[0] + unlit[1] + unlit[2], lit_all = lit[0] + lit[1] + lit[2];
  EXPECT_GT(lit_all, 2 * unlit_all) << "unlit " << unlit_all << ", lit " << lit_all;
  EXPECT_GT(lit[0], 1.3 * lit[2]) << "the light is warm: red " << lit[0] << ", blue " << lit[2];
  std::filesystem::remove_all(dir);
}

// A window that is handed only what the presenter says changed, frame after frame, shows
// exactly the screen: after frames of turning needles (a small part of it each), a window
// opening (all of it), and frames it was not drawn for at all.
TEST(ShippedPanel, AWindowShownOnlyWhatChangedShowsTheScreen) {
  Loaded l;
  Panel panel(l.host, std::move(l.config));
  screen::Screen screen(l.host, panel, Q58_PANEL_FOLDER);
  screen.set_size(1024, 768);
  screen::Presenter presenter;
  std::vector<uint8_t> window(size_t(1024) * 768 * 3, 0);
  int64_t shown = 0;
  const auto show = [&](const uint8_t* rgb, const screen::ScreenBox& b) {
    ASSERT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 1024 && b.y1 <= 768 && !b.empty());
    const size_t row = size_t(b.x1 - b.x0) * 3;
    for (int y = b.y0; y < b.y1; ++y, rgb += row) std::memcpy(&window[(size_t(y) * 1024 + size_t(b.x0)) * 3], rgb, row);
    shown += int64_t(b.x1 - b.x0) * (b.y1 - b.y0);
  };
  const auto frame = [&](bool present) {
    l.host.step();
    cairo_surface_t* picture = screen.draw();
    presenter.add(screen.stats());
    shown = 0;
    if (present) presenter.present(picture, show);
    return picture;
  };
  const auto window_shows = [&](cairo_surface_t* picture) {
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) {
        const uint32_t p =
            reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(picture) + size_t(y) * stride)[x];
        const uint8_t* w = &window[(size_t(y) * 1024 + size_t(x)) * 3];
        if (w[0] != uint8_t(p >> 16) || w[1] != uint8_t(p >> 8) || w[2] != uint8_t(p)) return false;
      }
    return true;
  };
  EXPECT_TRUE(window_shows(frame(true)));
  EXPECT_EQ(shown, 1024 * 768);
  l.host.variables().set(kTokenAirspeed, 120);
  for (int i = 0; i < 3; ++i) {
    cairo_surface_t* picture = frame(true);
    EXPECT_FALSE(screen.stats().full);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 1024 * 768 / 20);
    EXPECT_TRUE(window_shows(picture)) << "frame " << i;
  }
  click(l.host, panel, "Panel_spinace");
  EXPECT_TRUE(window_shows(frame(true)));
  EXPECT_EQ(shown, 1024 * 768);
  // Frames the window is not drawn for: what each changed waits, and is shown at the next.
  l.host.variables().set(kTokenAirspeed, 60);
  l.host.variables().set(kTokenVerticalSpeed, 4 * 256);
  frame(false);
  click(l.host, panel, "Spinac_baterie");
  frame(false);
  cairo_surface_t* picture = frame(false);
  EXPECT_FALSE(screen.stats().full);
  shown = 0;
  presenter.present(picture, show);
  EXPECT_LT(shown, 1024 * 768 / 10);
  EXPECT_TRUE(window_shows(picture));
  // A window long undrawn is shown whole rather than box by box.
  for (size_t i = 0; i <= screen::Presenter::kMostBoxes; ++i)
    presenter.add(screen::FrameStats{false, 1, {{0, 0, 1, 1}}});
  shown = 0;
  presenter.present(picture, show);
  EXPECT_EQ(shown, 1024 * 768);
}

// With the virtual cockpit shown, a click on its radio spot reaches the spot and throws the
// switch panel's radio switch too: they share one flag.
TEST(ShippedPanel, TheVirtualCockpitSpotsAreClickableOnTheScreen) {
  Loaded l;
  Panel panel(l.host, std::move(l.config));
  screen::Screen screen(l.host, panel, Q58_PANEL_FOLDER);
  screen.set_size(1024, 768);
  const PanelPlacement* spot = panel.find("Invis_Radio");
  const PanelPlacement* lever = panel.find("Spinac_radio");
  ASSERT_TRUE(spot && lever && spot->id && lever->id);
  const auto at = screen.screen_point("Invis_Radio", 15, 30);
  ASSERT_TRUE(at);
  const auto hidden = screen.hit(at->first, at->second);
  EXPECT_TRUE(!hidden || hidden->gauge.id != spot->id);  // not shown: what lies there answers
  screen.show_virtual_cockpits(true);
  screen.draw();
  const auto hit = screen.hit(at->first, at->second);
  ASSERT_TRUE(hit);
  ASSERT_EQ(hit->gauge.id, spot->id);
  l.host.step(2);
  const int32_t before = icon_image(l.host, lever->id);
  l.host.press(hit->gauge.id, hit->gauge.x, hit->gauge.y, MouseButton::Left);
  l.host.release(hit->gauge.id);
  l.host.step(2);
  EXPECT_NE(icon_image(l.host, lever->id), before);
  EXPECT_EQ(icon_image(l.host, lever->id), icon_image(l.host, spot->id));
}

void help_ids(const AreaParent& node, std::set<uint32_t>& out) {
  if (node.area->help_id != 0) out.insert(node.area->help_id);
  for (const MouseArea* a : node.children)
    if (a->help_id != 0) out.insert(a->help_id);
  for (const AreaParent& n : node.nested) help_ids(n, out);
}

// The host has a text for exactly the help ids the module uses, and shows it where a gauge
// has no tooltip of its own; a gauge with neither shows nothing.
TEST(ShippedPanel, EveryHelpIdTheModuleUsesHasAHostText) {
  Loaded l;
  std::set<uint32_t> used, rows;
  for (GaugeDefinition* g : l.host.gauges())
    if (g->mouse_areas != nullptr) help_ids(parse_mouse_areas(g->mouse_areas), used);
  for (const HelpText& row : help_texts()) {
    EXPECT_TRUE(rows.insert(row.id).second) << row.id << " twice";
    EXPECT_FALSE(row.text.empty()) << row.id;
  }
  EXPECT_EQ(rows, used);
  EXPECT_FALSE(help_text(0));

  const struct {
    const char* gauge;
    std::optional<std::string> shown;
  } cases[] = {
      {"Spinac_baterie", "Battery switch"},  // a help id alone
      {"Rpm", "Tachometer"},                 // on an instrument without a click area
      {"Spinac_radio", "Radio switch"},      // its own tooltip, help id 0
      {"Magneta", std::nullopt},             // neither: its plate names it
  };
  for (const auto& c : cases) {
    const InstanceId id = l.host.create(c.gauge);
    l.host.step();
    EXPECT_EQ(l.host.pointer_text(id, 2, 2), c.shown) << c.gauge;
  }
}

// The click areas of a gauge (every child, nested parents' too), each clipped to the gauge's
// own picture, in its own units.
void click_areas(const AreaParent& node, double own_w, double own_h, std::vector<screen::ScreenBox>& out) {
  for (const MouseArea* a : node.children) {
    const int x0 = std::max(a->x, 0), y0 = std::max(a->y, 0);
    const int x1 = std::min(a->x + a->width, int(own_w)), y1 = std::min(a->y + a->height, int(own_h));
    if (x1 > x0 && y1 > y0) out.push_back({x0, y0, x1, y1});
  }
  for (const AreaParent& n : node.nested) click_areas(n, own_w, own_h, out);
}

bool overlap(const screen::ScreenBox& a, const screen::ScreenBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// Opened over the main panel, or both at once, the pop-ups hide only the outside view and
// instruments that take no click: no part of the box of a gauge with a click area lies under
// another window than its own. And every click area is at least 16 pixels each way on the
// screens each panel is made for: the standard one at the screen shapes of the simulator's time
// and of a wide laptop, the wide one on the wide laptop (a 4:3 screen shows it at 3/4).
TEST(ShippedPanel, PopUpsHideNoControlAndEveryClickAreaIsLargeEnough) {
  for (const ShippedFolder& folder : kFolders) {
    Loaded l(folder.cfg);
    Panel panel(l.host, std::move(l.config));
    const size_t switches = section_index(panel, panel.config().window_by_ident(kSwitchPanelWindow));
    const size_t centre = section_index(panel, panel.config().window_by_ident(kCentrePanelWindow));
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1366, 768}}) {
      SCOPED_TRACE(std::string(folder.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      const bool made_for = width >= folder.screen_width;
      screen::Screen screen(l.host, panel, folder.pictures);
      screen.set_size(width, height);
      double smallest = 1e9;
      std::string smallest_at;
      size_t controls = 0;
      for (size_t s = 0; s < panel.section_count(); ++s) {
        if (panel.section(s).kind != PanelSectionKind::Window) continue;
        const screen::WindowRect r = screen.rect(s);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= width && r.y + r.height <= height)
            << panel.section(s).title;
        for (const PanelPlacement& p : panel.placements(s)) {
          ASSERT_NE(p.id, 0u) << p.line->name;
          const GaugeInstance& g = l.host.instance(p.id);
          std::vector<screen::ScreenBox> areas;
          click_areas(g.areas, p.own_width, p.own_height, areas);
          if (areas.empty()) continue;
          ++controls;
          const screen::ScreenBox box = screen.layout().box_of(p.id).value();
          const render::DrawSize b = screen::drawn_size(box);
          for (const size_t popup : {switches, centre}) {
            if (popup == s) continue;
            const screen::WindowRect o = screen.rect(popup);
            EXPECT_FALSE(overlap(box, {o.x, o.y, o.x + o.width, o.y + o.height}))
                << p.line->name << " lies under " << panel.section(popup).title;
          }
          if (!made_for) continue;
          for (const screen::ScreenBox& a : areas) {
            const double w = (a.x1 - a.x0) * b.width / p.own_width, h = (a.y1 - a.y0) * b.height / p.own_height;
            EXPECT_GE(std::min(w, h), 16.0)
                << p.line->name << " area at " << a.x0 << "," << a.y0 << ": " << w << "x" << h;
            if (std::min(w, h) < smallest) {
              smallest = std::min(w, h);
              smallest_at = p.line->name + " " + std::to_string(w) + "x" + std::to_string(h);
            }
          }
        }
      }
      EXPECT_GT(controls, 30u);
      if (made_for)
        std::cout << folder.name << " " << width << "x" << height << ": smallest click area " << smallest_at
                  << " pixels\n";
    }
  }
}

// The instruments a pilot flies by stay in sight with both pop-ups open, on either screen and
// with either panel: wherever on each of them the pointer goes, the main panel answers, and the
// whole of it is on the screen. And on a 16:9 screen the main panel leaves at least a quarter of
// it to the outside view.
TEST(ShippedPanel, TheFlightInstrumentsStayInSightWithEveryPopUpOpen) {
  const char* const instruments[] = {"Rychlomer",  "Horizont", "Vyskomer", "Gyrokompas",
                                     "Zatackomer", "Vario",    "Rpm",      "Boost"};
  for (const ShippedFolder& folder : kFolders) {
    Loaded l(folder.cfg);
    Panel panel(l.host, std::move(l.config));
    click(l.host, panel, "Panel_spinace");
    click(l.host, panel, "Panel_stred");
    l.host.step();
    for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{1366, 768}}) {
      SCOPED_TRACE(std::string(folder.name) + " at " + std::to_string(width) + "x" + std::to_string(height));
      screen::Screen screen(l.host, panel, folder.pictures);
      screen.set_size(width, height);
      if (width == 1366) {
        const screen::WindowRect main = screen.rect(0);
        EXPECT_LE(double(main.width) * main.height, 0.75 * width * height) << main.width << "x" << main.height;
      }
      size_t open = 0;
      for (size_t s = 0; s < panel.section_count(); ++s)
        open += panel.section(s).kind == PanelSectionKind::Window && panel.is_open(s) ? 1 : 0;
      ASSERT_EQ(open, 3u);
      for (const char* name : instruments) {
        const PanelPlacement* p = panel.find(name);
        ASSERT_TRUE(p && p->id) << name;
        const screen::ScreenBox b = screen.layout().box_of(p->id).value();
        EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= width && b.y1 <= height) << name;
        for (int i = 0; i <= 8; ++i)
          for (int j = 0; j <= 8; ++j) {
            const double x = b.x0 + (b.x1 - b.x0) * (i + 0.5) / 9.5, y = b.y0 + (b.y1 - b.y0) * (j + 0.5) / 9.5;
            const auto hit = screen.hit(x, y);
            ASSERT_TRUE(hit) << name << " at " << x << "," << y;
            EXPECT_EQ(hit->section, panel.section_of(p->id))
                << name << " is covered at " << x << "," << y << " by " << panel.section(hit->section).title;
          }
      }
    }
  }
}

bool has_small_letters(std::string_view text) {
  static const char* const small[] = {"á", "č", "ď", "é", "ě", "í", "ň", "ó", "ř", "š", "ť", "ú", "ů", "ý", "ž"};
  for (const char c : text)
    if (c >= 'a' && c <= 'z') return true;
  for (const char* letter : small)
    if (text.find(letter) != std::string_view::npos) return true;
  return false;
}

// The name plates painted on the windows' pictures: each of the table's is on both panels, in
// capitals at least 7 pixels tall on the screen its panel is made for, inside its window, and
// over no gauge (no lever or knob covers it) and no other plate.
TEST(ShippedPanel, EveryPlacardIsReadableAndUncovered) {
  const q58art::Canvas scratch(1, 1);
  const q58art::Painter painter(scratch.cr(), scratch.size(), q58art::Language::Czech);
  for (const ShippedFolder& folder : kFolders) {
    Loaded l(folder.cfg);
    Panel panel(l.host, l.config);
    screen::Screen screen(l.host, panel, folder.pictures);
    screen.set_size(folder.screen_width, 768);
    std::set<std::string> painted;
    for (size_t s = 0; s < panel.section_count(); ++s) {
      const PanelWindow& w = panel.section(s);
      if (w.kind != PanelSectionKind::Window) continue;
      const double scale = screen.rect(s).scale;
      std::vector<std::pair<std::string, q58art::PlateBox>> plates;
      for (const PanelGauge& g : w.gauges)
        for (const q58art::Placard& plate : q58art::placards())
          if (g.name == plate.gauge)
            plates.emplace_back(std::string(plate.text), q58art::placard_box(painter, g, plate));
      for (size_t i = 0; i < plates.size(); ++i) {
        const auto& [text, b] = plates[i];
        SCOPED_TRACE(std::string(folder.name) + ", " + w.title + ": " + text);
        painted.insert(text);
        EXPECT_FALSE(has_small_letters(text));
        EXPECT_GE(q58art::placard_cap_height() * scale, 7.0);
        EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= w.width && b.y + b.height <= *w.height)
            << b.x << "," << b.y << " " << b.width << "x" << b.height;
        const auto apart = [](const q58art::PlateBox& a, double x, double y, double width, double height) {
          return a.x >= x + width || x >= a.x + a.width || a.y >= y + height || y >= a.y + a.height;
        };
        for (const PanelGauge& g : w.gauges) {
          const auto [gw, gh] = line_size(g);
          EXPECT_TRUE(apart(b, g.x, g.y, gw, gh)) << "under " << g.name;
        }
        for (size_t j = 0; j < i; ++j)
          EXPECT_TRUE(apart(b, plates[j].second.x, plates[j].second.y, plates[j].second.width, plates[j].second.height))
              << "over the plate " << plates[j].first;
      }
    }
    for (const q58art::Placard& plate : q58art::placards())
      EXPECT_TRUE(painted.count(std::string(plate.text)))
          << folder.name << " has no " << plate.gauge << " for " << plate.text;
  }
}

// Where the sound starts again after silence (at least a frame of it), in samples.
std::vector<size_t> onsets(const std::vector<int16_t>& samples) {
  std::vector<size_t> out;
  size_t quiet = SIZE_MAX / 2;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] == 0) {
      ++quiet;
      continue;
    }
    if (quiet >= kSoundClockRate / 18) out.push_back(i);
    quiet = 0;
  }
  return out;
}

TEST(ShippedPanel, ARecordingHoldsTheClicksAtTheirFrames) {
  Loaded l;
  const auto dir = std::filesystem::temp_directory_path() / ("q58_record_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  panel::RecordOptions o;
  o.frames = dir / "frames";
  o.every = 10;
  o.wav = dir / "clicks.wav";
  o.scenario.quiet = true;
  std::ostringstream out;
  const auto result = panel::record(l.host, std::move(l.config), Q58_PANEL_FOLDER, {Q58_RECORD_SCRIPT}, o, out);
  EXPECT_EQ(result.updates, 50u);
  ASSERT_EQ(result.frames.size(), 5u);
  for (const auto& f : result.frames) EXPECT_TRUE(std::filesystem::file_size(f) > 1000) << f;

  std::ifstream in(o.wav, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto parsed = wav::parse(bytes);
  ASSERT_TRUE(std::holds_alternative<wav::PcmSound>(parsed));
  const auto& sound = std::get<wav::PcmSound>(parsed);
  EXPECT_EQ(sound.format.rate, kSoundClockRate);
  // One frame is 1225 samples; the battery switch was clicked after update 15, the master
  // after update 30: the sound begins within the update each was clicked in, and nowhere else.
  const size_t frame = kSoundClockRate / 18;
  const std::vector<size_t> heard = onsets(sound.mono);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_GE(heard[0], 15 * frame);
  EXPECT_LT(heard[0], 16 * frame);
  EXPECT_GE(heard[1], 30 * frame);
  EXPECT_LT(heard[1], 31 * frame);
  std::filesystem::remove_all(dir);
}

// A recording's errors name their place: a gauge the panel.cfg places twice by its line of the
// file, a script removing a gauge the panel placed by the script's line (the panel keeps it).
TEST(ShippedPanel, ARecordingNamesTheLineOfItsError) {
  const auto dir = std::filesystem::temp_directory_path() / ("q58_record_errors_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::ifstream in(kShipped, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const size_t after = text.find("gauge30=");  // the main panel's last line
  ASSERT_NE(after, std::string::npos);
  const size_t end = text.find('\n', after) + 1;
  const auto line_at = [&](size_t at) {
    return std::to_string(std::count(text.begin(), text.begin() + long(at), '\n') + 1);
  };
  const std::string line = line_at(end), kompas = line_at(text.find("!Kompas,"));
  text.insert(end, "gauge31=ruk_Q58_v1_0!Kompas, 10, 300, 66, 33\r\n");
  const auto twice = dir / "twice.cfg";
  std::ofstream(twice, std::ios::binary) << text;
  const auto removes = dir / "removes.q58";
  std::ofstream(removes) << "run 2\nremove Kompas\nrun 3\n";
  const auto error_of = [&](const std::filesystem::path& panel_cfg, const std::filesystem::path& script) {
    Host host(Q58_MODULE_PATH);
    const std::vector<std::string> names = aircraft_gauge_names();
    panel::RecordOptions o;
    o.frames = dir / "frames";  // drawn at every update
    o.scenario.quiet = true;
    std::ostringstream out;
    try {
      panel::record(host, read_panel_config(panel_cfg, module_catalog(host, Q58_MODULE_PATH, &names)), Q58_PANEL_FOLDER,
                    {script}, o, out);
    } catch (const ScenarioError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // A gauge the file places again is a second instance, addressed as Kompas_2; a script's
  // "gauge" line of a name the panel took names the panel.cfg line that took it.
  const auto places = dir / "places.q58";
  std::ofstream(places) << "run 2\nexpect token compass_heading 0\ntooltip Kompas_2 10 10\nremove Kompas_2\n";
  EXPECT_EQ(error_of(twice, places), places.string() + ":4: 'Kompas_2' is placed by " + twice.string() + ":" + line +
                                         " for the whole run; a script cannot remove it");
  EXPECT_EQ(error_of(kShipped, removes), removes.string() + ":2: 'Kompas' is placed by " + kShipped.string() + ":" +
                                             kompas + " for the whole run; a script cannot remove it");
  std::filesystem::remove_all(dir);
}

// Another gauge file's gauge is a box with its name written inside (clipped to it), and the
// layout finds the box under the pointer for its FILE!NAME tooltip; a placed gauge is no box.
TEST(ScreenBoxes, AnotherFilesGaugeIsALabelledBoxFoundUnderThePointer) {
  const auto dir = fresh_folder("q58_boxes");
  std::ofstream(dir / "panel.cfg") << "[Window Titles]\nwindow00=Main\n[Window00]\nsize_mm=400,300\nposition=0\n"
                                      "gauge00=Cessna!Attitude_Indicator, 20, 20, 200, 40\n"
                                      "gauge01=ruk_Q58_v1_0!Rychlomer, 250, 20, 100, 100\n";
  Loaded l(dir / "panel.cfg");
  Host& host = l.host;
  Panel panel(host, std::move(l.config));
  screen::Screen view(host, panel, dir);
  view.set_size(400, 300);
  host.step();
  cairo_surface_t* picture = view.draw();
  // The label's light grey letters, inside the box (20..220 x 20..60 at one pixel a unit).
  int lettered = 0, outside = 0;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 240; ++x) {
      const uint32_t p = pixel(picture, x, y);
      const bool light = (p >> 16 & 0xFF) > 120 && (p >> 8 & 0xFF) > 120 && (p & 0xFF) > 110;
      if (!light) continue;
      (x > 20 && x < 220 && y > 20 && y < 60 ? lettered : outside) += 1;
    }
  EXPECT_GT(lettered, 40) << "no name inside the box";
  EXPECT_EQ(outside, 0) << "letters outside the box";
  const PanelPlacement* box = view.layout().box_at(100, 40);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->line->module + "!" + box->line->name, "Cessna!Attitude_Indicator");
  EXPECT_EQ(view.layout().box_at(300, 60), nullptr);  // the airspeed indicator
  EXPECT_EQ(view.layout().box_at(100, 200), nullptr);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace q58

// The window's own gauge texts against every panel the aircraft ships: wherever a pilot points
// at a gauge, the window has something to say.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "aircraft/gauges.h"
#include "host/panel.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/gauge_texts.h"

namespace q58::panel {
namespace {

namespace fs = std::filesystem;

// aircraft/panel/panel.cfg and any variant beside it (aircraft/panel.wide/panel.cfg, ...).
std::vector<fs::path> shipped_panels() {
  std::vector<fs::path> out;
  for (const fs::directory_entry& e : fs::directory_iterator(Q58_AIRCRAFT_FOLDER))
    if (e.is_directory() && e.path().filename().string().starts_with("panel") && fs::exists(e.path() / "panel.cfg"))
      out.push_back(e.path() / "panel.cfg");
  std::sort(out.begin(), out.end());
  return out;
}

// Every gauge of every shipped panel, at points across its box: the module's text or ours.
// Where ours is shown the module's is absent, so the host's texts stay the module's alone.
TEST(GaugeTexts, EveryPointOfEveryShippedGaugeSaysSomething) {
  const std::vector<fs::path> panels = shipped_panels();
  ASSERT_FALSE(panels.empty());
  std::set<std::string> used, silent;
  for (const fs::path& file : panels) {
    SCOPED_TRACE(file.string());
    FSSoundReset();
    Host host(Q58_MODULE_PATH);
    const std::vector<std::string> names = aircraft_gauge_names();
    Panel panel(host, read_panel_config(file, module_catalog(host, Q58_MODULE_PATH, &names)));
    for (size_t s = 0; s < panel.section_count(); ++s)
      for (const PanelPlacement& p : panel.placements(s)) {
        if (p.id == 0) continue;
        const std::string name = p.line->name;
        constexpr int kSteps = 12;
        for (int i = 0; i < kSteps; ++i)
          for (int j = 0; j < kSteps; ++j) {
            const double x = p.own_width * (i + 0.5) / kSteps, y = p.own_height * (j + 0.5) / kSteps;
            const auto text = shown_text(host, p.id, x, y);
            if (!text || text->empty()) silent.insert(name);
            else if (!host.pointer_text(p.id, x, y)) {
              EXPECT_EQ(*text, gauge_text(name).value_or("")) << name;
              used.insert(name);
            }
          }
      }
  }
  for (const std::string& name : silent) ADD_FAILURE() << name << " says nothing at some point of its box";
  // A row no shipped gauge needs is a text nobody reads (or a misspelt name).
  for (const GaugeText& row : gauge_texts()) EXPECT_TRUE(used.count(std::string(row.gauge))) << row.gauge;
}

// The table is looked up by halving: its rows must run in order, each gauge once, each an
// aircraft gauge, each text a sentence that starts with what the gauge is.
TEST(GaugeTexts, RowsAreOrderedAircraftGaugesWithTexts) {
  const std::vector<std::string> names = aircraft_gauge_names();
  const auto rows = gauge_texts();
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_NE(std::find(names.begin(), names.end(), rows[i].gauge), names.end()) << rows[i].gauge;
    if (i > 0) {
      EXPECT_LT(rows[i - 1].gauge, rows[i].gauge);
    }
    EXPECT_GE(rows[i].text.size(), 8u) << rows[i].gauge;
    EXPECT_EQ(gauge_text(rows[i].gauge), rows[i].text);
  }
  EXPECT_FALSE(gauge_text("Rychlomer_x"));
  EXPECT_FALSE(gauge_text(""));
}

}  // namespace
}  // namespace q58::panel

// A panel configuration placed on a host: every gauge the module offers created at its place
// in its window, which windows are open, and which gauge lies under a point of a window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel_config.h"

namespace q58 {

// The catalogue of a loaded module: its own gauges are offered; `pending` names the gauges of
// the aircraft that this build does not offer yet (none: every other name is unknown).
GaugeCatalog module_catalog(const Host& host, const std::filesystem::path& module_path,
                            const std::vector<std::string>* pending = nullptr);

struct PanelPlacement {
  const PanelGauge* line = nullptr;  // in the panel's configuration
  InstanceId id = 0;                 // 0: not placed (another file's gauge, or one this build lacks)
  // The box on its window, in the window's panel units.
  double x = 0, y = 0, width = 0, height = 0;
  // The gauge's own size (its root picture): the units of its mouse areas.
  double own_width = 0, own_height = 0;
};

struct PanelHit {
  InstanceId id = 0;
  double x = 0, y = 0;  // in the gauge's own units
};

class Panel {
 public:
  // Creates the offered gauges, window by window in drawing order, then the virtual cockpits';
  // opens the windows the file shows at start.
  Panel(Host& host, PanelConfig config);
  // The same, each gauge created by `create` (a scenario runner placing it under an alias) from
  // its line of the configuration.
  using GaugeCreator = std::function<InstanceId(const PanelGauge& gauge, const Placement& placement)>;
  Panel(Host& host, PanelConfig config, const GaugeCreator& create);
  Panel(const Panel&) = delete;
  Panel& operator=(const Panel&) = delete;

  // Takes an edited configuration as the simulator takes a saved panel.cfg: a gauge on a line
  // that still names the same gauge in the same window keeps its instance and its state and
  // only moves or resizes; the gauges of no line of the new file are removed (service code 12)
  // and the new ones created. Windows keep the open state the user left them in.
  void reload(PanelConfig config);
  uint64_t reloads() const { return reloads_; }  // for those that keep what they drew of a panel

  const PanelConfig& config() const { return config_; }
  // Windows in file order, then the virtual cockpits: one list of sections.
  size_t section_count() const { return sections_.size(); }
  const PanelWindow& section(size_t index) const { return *sections_[index]; }
  const std::vector<PanelPlacement>& placements(size_t section) const { return placements_[section]; }

  // A window the module's events address (by ident) is open as the host's aircraft says;
  // the others as the user left them. Virtual cockpits are always "open".
  bool is_open(size_t section) const;
  void set_open(size_t section, bool open);

  // The topmost placed gauge under a point of a section, in its panel units.
  std::optional<PanelHit> gauge_at(size_t section, double x, double y) const;
  // The first placement of a gauge by name, or null.
  const PanelPlacement* find(const std::string& name) const;
  size_t section_of(InstanceId id) const;

  // Gauges the file places that the module does not offer (another file's, or one this build
  // lacks), as "FILE!NAME", each once.
  std::vector<std::string> pending() const;

 private:
  struct KeptGauge;
  void place(std::map<KeptGauge, InstanceId> reusable);

  Host& host_;
  PanelConfig config_;
  GaugeCreator create_;
  uint64_t reloads_ = 0;
  std::vector<const PanelWindow*> sections_;
  std::vector<std::vector<PanelPlacement>> placements_;
  std::vector<bool> own_open_;
};

}  // namespace q58

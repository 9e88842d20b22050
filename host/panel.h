// A panel configuration placed on a host: every gauge the module offers created at its place
// in its window, which windows are open, and which gauge lies under a point of a window.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel_config.h"

namespace q58 {

// The catalogue of a loaded module: its own gauges are offered; `pending` names the gauges of
// the aircraft that this build does not offer yet (none: every other name is unknown).
GaugeCatalog module_catalog(const Host& host, const std::filesystem::path& module_path,
                            const std::vector<std::string>* pending = nullptr);

// A gauge's own size on the host (its root picture's), or none for a name the module lacks or a
// gauge without a picture.
std::optional<GaugeSize> own_size(const Host& host, std::string_view name);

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
  // When a gauge cannot be created the panel stays as it was, and the error goes on.
  void reload(PanelConfig config);
  // The same in two steps, for a caller that tries the new panel (draws it) before it keeps it:
  // try_reload() places the new panel, keeping the gauges of no line of it aside (not placed,
  // still alive); keep() then removes them, and roll_back() puts the panel back as it was before
  // the trial, with those gauges and their state, and removes the ones the trial created. A
  // try_reload() that fails leaves the panel as it was and no trial open.
  void try_reload(PanelConfig config);
  bool on_trial() const { return trial_.has_value(); }
  void keep();
  void roll_back();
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
  // Places config_, reusing the instances of `reusable` where a line still names them; returns
  // the instances it created and leaves the ones it did not reuse in `reusable`.
  std::vector<InstanceId> place(std::map<KeptGauge, InstanceId>& reusable);

  // What a trial reload replaced, to be put back.
  struct Trial {
    PanelConfig config;
    std::vector<const PanelWindow*> sections;
    std::vector<std::vector<PanelPlacement>> placements;
    std::vector<bool> own_open;
    std::set<uint32_t> aircraft_open;
    std::vector<InstanceId> created, set_aside;
    std::vector<std::pair<InstanceId, Placement>> moved;  // the kept gauges' places before it
  };
  void put_back();
  std::optional<Trial> trial_;

  Host& host_;
  PanelConfig config_;
  GaugeCreator create_;
  uint64_t reloads_ = 0;
  std::vector<const PanelWindow*> sections_;
  std::vector<std::vector<PanelPlacement>> placements_;
  std::vector<bool> own_open_;
};

}  // namespace q58

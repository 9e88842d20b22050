// Watches a panel.cfg, the files its aliases pass through and its windows' pictures while a
// designer edits them: a save is seen by its file's time and size, the panel read again, and
// the new panel or the edit's error handed to the caller. The pictures are read as they are
// on disk.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/panel_config.h"

namespace q58::panel {

class PanelWatch {
 public:
  // `read` reads the panel as the window opens it, throwing PanelConfigError.
  PanelWatch(std::function<PanelConfig()> read, const PanelConfig& opened);

  struct Unchanged {};
  // Nothing saved since the last look; or the panel as saved; or why the saved panel cannot
  // be opened (each failed save once).
  std::variant<Unchanged, PanelConfig, PanelConfigError> look();

 private:
  struct Stamp {
    std::filesystem::path file;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  static std::vector<Stamp> stamps_of(const PanelConfig& config);
  static std::vector<Stamp> stamps_now(std::vector<Stamp> files);

  std::function<PanelConfig()> read_;
  std::vector<Stamp> stamps_;
};

}  // namespace q58::panel

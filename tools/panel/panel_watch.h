// Watches a panel.cfg, the files its aliases pass through and its windows' pictures while a
// designer edits them: a save is seen by its file's time and size, the panel read again, and
// the new panel or the edit's error handed to the caller. The pictures are read as they are
// on disk.
//
// What is watched: the files of the last panel the window kept, and of every save since that
// failed (the pictures and aliased files it names, found or not), so that a picture first named
// in a failed save is seen when it is added; a picture not found also has its folder watched,
// since it may come under another case of its name.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "host/panel_config.h"

namespace q58::panel {

// Why a saved panel cannot be shown: the first error, as printed, and how many there are.
struct SaveError {
  std::string first;
  size_t count = 1;
};

class PanelWatch {
 public:
  // `read` reads the panel as the window opens it, every error kept in it (read_for_window(),
  // tools/panel/check.h); a panel with errors is a failed save.
  PanelWatch(std::function<PanelConfig()> read, const PanelConfig& opened);

  struct Unchanged {};
  // Nothing saved since the last look; or the panel as saved; or why the saved panel cannot
  // be opened (each failed save once).
  std::variant<Unchanged, PanelConfig, SaveError> look();
  // The panel a look gave is now shown: its files alone are watched from now on. (A panel the
  // window could not show is not kept: the last kept one's files stay watched with its own.)
  void kept(const PanelConfig& config);

  // The files of a panel: its panel.cfg files and the pictures it names (a picture not found:
  // the name in the panel's folder, and the folder).
  static std::vector<std::filesystem::path> files_of(const PanelConfig& config);
  std::vector<std::filesystem::path> watched() const;

 private:
  struct Stamp {
    std::filesystem::path file;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const Stamp&) const = default;
  };
  void watch(const std::vector<std::filesystem::path>& files);
  static std::vector<Stamp> stamps_now(std::vector<Stamp> files);

  std::function<PanelConfig()> read_;
  std::vector<std::filesystem::path> kept_files_;  // of the panel shown
  std::vector<Stamp> stamps_;
};

}  // namespace q58::panel

#include "tools/panel/panel_watch.h"

#include <system_error>

namespace q58::panel {

PanelWatch::PanelWatch(std::function<PanelConfig()> read, const PanelConfig& opened)
    : read_(std::move(read)), stamps_(stamps_of(opened)) {}

// The files a panel was read from, with their time and size now (a file gone: none of either).
std::vector<PanelWatch::Stamp> PanelWatch::stamps_of(const PanelConfig& config) {
  std::vector<Stamp> files;
  for (const auto& from : config.aliased_from) files.push_back({from});
  files.push_back({config.file});
  for (const PanelWindow& w : config.windows)
    for (const auto* picture : {&w.picture, &w.picture_1024})
      if (!picture->empty()) files.push_back({*picture});
  return stamps_now(std::move(files));
}

std::vector<PanelWatch::Stamp> PanelWatch::stamps_now(std::vector<Stamp> files) {
  for (Stamp& s : files) {
    std::error_code ec;
    s.time = std::filesystem::last_write_time(s.file, ec);
    if (ec) s.time = {};
    s.size = std::filesystem::file_size(s.file, ec);
    if (ec) s.size = 0;
  }
  return files;
}

std::variant<PanelWatch::Unchanged, PanelConfig, PanelConfigError> PanelWatch::look() {
  std::vector<Stamp> now = stamps_now(stamps_);
  if (now == stamps_) return Unchanged{};
  stamps_ = std::move(now);  // a save that fails is told once, not at every look
  try {
    PanelConfig config = read_();
    stamps_ = stamps_of(config);
    return config;
  } catch (const PanelConfigError& e) {
    return e;
  }
}

}  // namespace q58::panel

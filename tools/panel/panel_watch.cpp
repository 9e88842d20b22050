#include "tools/panel/panel_watch.h"

#include <algorithm>
#include <system_error>

namespace q58::panel {

PanelWatch::PanelWatch(std::function<PanelConfig()> read, const PanelConfig& opened) : read_(std::move(read)) {
  kept(opened);
}

std::vector<std::filesystem::path> PanelWatch::files_of(const PanelConfig& config) {
  std::vector<std::filesystem::path> files = config.aliased_from;
  files.push_back(config.file);
  const std::filesystem::path folder = config.file.parent_path();
  bool missing = false;
  for (const PanelWindow& w : config.windows)
    for (const auto& [name, found] : {std::pair{&w.file, &w.picture}, std::pair{&w.file_1024, &w.picture_1024}}) {
      if (name->empty()) continue;
      if (!found->empty()) {
        files.push_back(*found);
      } else if (const auto there = find_ignoring_case(folder, *name)) {
        files.push_back(*there);
      } else {
        files.push_back(folder / *name);
        missing = true;
      }
    }
  if (missing) files.push_back(folder.empty() ? std::filesystem::path(".") : folder);
  return files;
}

void PanelWatch::kept(const PanelConfig& config) {
  kept_files_ = files_of(config);
  watch(kept_files_);
}

void PanelWatch::watch(const std::vector<std::filesystem::path>& files) {
  std::vector<Stamp> stamps;
  for (const auto& f : files)
    if (std::none_of(stamps.begin(), stamps.end(), [&](const Stamp& s) { return s.file == f; })) stamps.push_back({f});
  stamps_ = stamps_now(std::move(stamps));
}

std::vector<std::filesystem::path> PanelWatch::watched() const {
  std::vector<std::filesystem::path> files;
  for (const Stamp& s : stamps_) files.push_back(s.file);
  return files;
}

// The files with their time and size now (a file gone: none of either).
std::vector<PanelWatch::Stamp> PanelWatch::stamps_now(std::vector<Stamp> files) {
  for (Stamp& s : files) {
    std::error_code ec;
    s.time = std::filesystem::last_write_time(s.file, ec);
    if (ec) s.time = {};
    s.size = std::filesystem::is_directory(s.file, ec) ? 0 : std::filesystem::file_size(s.file, ec);
    if (ec) s.size = 0;
  }
  return files;
}

std::variant<PanelWatch::Unchanged, PanelConfig, SaveError> PanelWatch::look() {
  std::vector<Stamp> now = stamps_now(stamps_);
  if (now == stamps_) return Unchanged{};
  stamps_ = std::move(now);  // a save that fails is told once, not at every look
  PanelConfig config = read_();
  // The kept panel's files and the save's (a failed one's as far as it was read), so that a
  // picture the save names is seen when it comes.
  std::vector<std::filesystem::path> files = kept_files_;
  for (auto& f : files_of(config)) files.push_back(std::move(f));
  watch(files);
  if (!config.errors.empty()) return SaveError{config.errors.front().what(), config.error_count};
  return config;
}

}  // namespace q58::panel

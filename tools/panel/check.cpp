/*
 * Reads a panel configuration with its problems collected, prints those problems merged into one
 * list, and computes the screen box of a placed gauge. read_for_window leaves the errors and
 * warnings in the order that the merge in report_problems relies on. The box comes from building a
 * Panel and laying it out at the given size, and where takes its config by value because the Panel
 * consumes it.
 */
#include "tools/panel/check.h"

#include <vector>

#include "base/command_line.h"
#include "base/text.h"
#include "host/panel.h"
#include "host/panel_listing.h"
#include "screen/screen_layout.h"

namespace q58::panel {

PanelConfig read_for_window(const std::filesystem::path& file, const GaugeCatalog& catalog, bool strict) {
  PanelConfig config = read_panel_config(file, catalog, PanelErrors::Collect);
  check_panel_pictures(config, PanelErrors::Collect);
  if (strict) {
    // Moved warnings land behind the errors already listed, so the list must be sorted again
    // afterwards or report_problems would print it out of order. error_count is a separate number
    // and has to grow with each one.
    for (const Warning& w : config.warnings) {
      config.errors.push_back(PanelConfigError{w.place, warning_as_error(w, Error::Kind::Input).text()});
      ++config.error_count;
    }
    config.warnings.clear();
    sort_as_told(config.errors);
  }
  return config;
}

size_t report_problems(const PanelConfig& config, std::ostream& out) {
  constexpr size_t kMostShown = 100;
  // Errors and warnings merged in the order they are told (host/panel_config.h).
  size_t e = 0, w = 0, shown = 0;
  while (e < config.errors.size() || w < config.warnings.size()) {
    // On a tie the error goes first. If told_at gives 3 and 9 for the errors and 3 and 5 for the
    // warnings, the order is error 3, warning 3, warning 5, error 9. Testing for exhausted
    // warnings first keeps the index w in range.
    const bool error =
        w == config.warnings.size() ||
        (e < config.errors.size() && told_at(config.errors[e]) <= told_at(config.warnings[w].place.line));
    if (shown++ < kMostShown)
      out << (error ? std::string(config.errors[e].what()) : warning_message(config.warnings[w])) << "\n";
    ++(error ? e : w);
  }
  const size_t all = config.error_count + config.warnings.size();
  if (all > kMostShown) out << "... and " << all - kMostShown << " more\n";
  if (config.error_count > 0)
    out << config.file.string() << ": " << count_of(config.error_count, "error")
        << (config.warnings.empty() ? "" : " and " + count_of(config.warnings.size(), "warning")) << "\n";
  return config.error_count;
}

std::string where(Host& host, PanelConfig config, const std::string& gauge, int width, int height) {
  Panel panel(host, std::move(config));
  screen::ScreenLayout layout(panel);
  layout.lay_out(width, height);
  std::vector<std::string> placed;
  for (size_t s = 0; s < panel.section_count(); ++s) {
    const auto& list = panel.placements(s);
    for (size_t i = 0; i < list.size(); ++i) {
      const PanelGauge& g = *list[i].line;
      const size_t bang = gauge.find('!');
      const bool named = bang == std::string::npos
                             ? g.name == gauge
                             : g.name == gauge.substr(bang + 1) && lower(g.module) == lower(gauge.substr(0, bang));
      // Collected before the match is tested, so that a failed search has every placed name to
      // suggest from.
      placed.push_back(g.name);
      if (!named) continue;
      if (list[i].width <= 0 || list[i].height <= 0)
        throw UsageError{"the panel places " + quote_text(gauge) + " (" + g.key + ", line " + std::to_string(g.line) +
                         ") with no size: a logic gauge, drawn nowhere"};
      const screen::ScreenBox& b = layout.gauge_boxes(s)[i];
      return std::to_string(b.x0) + " " + std::to_string(b.y0) + " " + std::to_string(b.x1 - b.x0) + " " +
             std::to_string(b.y1 - b.y0) + "\n";
    }
  }
  throw UsageError{"the panel places no gauge " + quote_text(gauge) + did_you_mean(gauge, placed)};
}

}  // namespace q58::panel

#include "tools/panel/check.h"

#include <vector>

#include "base/text.h"
#include "host/panel.h"
#include "screen/screen_layout.h"

namespace q58::panel {

std::pair<int, int> screen_size(const std::string& text) {
  const auto size = width_by_height(text);
  if (!size || size->first < 320 || size->second < 240 || size->first > 8192 || size->second > 8192)
    throw UsageError{"--size wants WIDTHxHEIGHT from 320x240 to 8192x8192, not " + quote_text(text)};
  return *size;
}

void check_for_window(PanelConfig& config, bool strict, std::ostream& warnings) {
  check_panel_pictures(config);
  for (const Warning& w : config.warnings) {
    if (strict) throw warning_as_error(w, Error::Kind::Input);
    warnings << warning_message(w) << "\n";
  }
}

std::string where(Host& host, PanelConfig config, const std::string& gauge, int width, int height) {
  Panel panel(host, std::move(config));
  ScreenLayout layout(host, panel);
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
      placed.push_back(g.name);
      if (!named) continue;
      if (list[i].width <= 0 || list[i].height <= 0)
        throw UsageError{"the panel places " + quote_text(gauge) + " (" + g.key + ", line " + std::to_string(g.line) +
                         ") with no size: a logic gauge, drawn nowhere"};
      const ScreenBox& b = layout.gauge_boxes(s)[i];
      return std::to_string(b.x0) + " " + std::to_string(b.y0) + " " + std::to_string(b.x1 - b.x0) + " " +
             std::to_string(b.y1 - b.y0) + "\n";
    }
  }
  throw UsageError{"the panel places no gauge " + quote_text(gauge) + did_you_mean(gauge, placed)};
}

}  // namespace q58::panel

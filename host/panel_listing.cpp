#include "host/panel_listing.h"

#include <cmath>
#include <sstream>

namespace q58 {

namespace {

std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string rgb(uint32_t c) {
  return std::to_string(c >> 16) + "," + std::to_string(c >> 8 & 0xFF) + "," + std::to_string(c & 0xFF);
}

std::string whole(double v) { return std::to_string(std::lround(v)); }

void gauge_line(std::ostream& out, const PanelGauge& g) {
  const GaugeSize size = drawn_size(g);
  out << "  " << g.key << " " << (g.ours ? quote_text(g.name) : quote_text(g.module + "!" + g.name)) << " at " << g.x
      << "," << g.y << " size " << whole(size.width) << "x" << whole(size.height);
  if (!g.width || !g.height)
    out << (g.own ? (g.width || g.height ? " (its own proportions)" : " (its own size)")
                  : (g.width || g.height ? " (square: its own size is not known here)"
                                         : " (a stand-in: its own size is not known here)"));
  if (!g.parameter.empty()) out << " parameter " << quote_text(g.parameter);
  if (!g.ours) out << "  (another gauge file's: drawn as a labelled box)";
  else if (!g.offered) out << "  (not in this build of the module: drawn as a labelled box)";
  out << "\n";
}

void window_lines(std::ostream& out, const PanelWindow& w) {
  out << "[Window" << two_digits(w.number) << "] " << quote_text(w.title) << " " << whole(w.width) << "x"
      << whole(w.height.value_or(w.width));
  if (w.window_pos || w.window_size) {
    if (w.window_pos) out << ", at " << (*w.window_pos)[0] << "," << (*w.window_pos)[1];
    if (w.window_size) out << ", size " << (*w.window_size)[0] << "," << (*w.window_size)[1];
    out << " of the screen";
  }
  if (!w.window_pos) out << ", " << position_name(w.position) << ", ratio " << w.size_ratio;
  out << (w.visible ? ", open" : ", closed") << " at start";
  if (w.ident) out << ", ident " << *w.ident;
  if (!w.ident_name.empty()) out << ", ident " << quote_text(w.ident_name);
  if (!w.file.empty()) out << ", picture " << quote_text(w.file);
  if (!w.file_1024.empty()) out << ", picture from 1024 wide " << quote_text(w.file_1024);
  out << "\n";
  for (const PanelGauge& g : w.gauges) gauge_line(out, g);
}

}  // namespace

size_t labelled_boxes(const PanelConfig& c) {
  size_t boxes = 0;
  for (const auto* list : {&c.windows, &c.virtual_cockpits})
    for (const PanelWindow& w : *list)
      for (const PanelGauge& g : w.gauges) {
        const GaugeSize size = drawn_size(g);
        boxes += !g.offered && size.width > 0 && size.height > 0 ? 1 : 0;
      }
  return boxes;
}

std::string count_of(size_t n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string panel_listing(const PanelConfig& c) {
  std::ostringstream out;
  size_t gauges = 0;
  for (const auto* list : {&c.windows, &c.virtual_cockpits})
    for (const PanelWindow& w : *list) gauges += w.gauges.size();
  const size_t boxes = labelled_boxes(c);
  for (const auto& from : c.aliased_from) out << from.string() << ": an alias of " << c.file.string() << "\n";
  out << c.file.string() << ": " << count_of(c.windows.size(), "window") << ", "
      << count_of(c.virtual_cockpits.size(), "virtual cockpit texture") << ", " << count_of(gauges, "gauge");
  if (boxes > 0) out << " (" << boxes << " drawn as labelled " << (boxes == 1 ? "box" : "boxes") << ")";
  out << "\n";
  for (const PanelWindow& w : c.windows) window_lines(out, w);
  for (const PanelWindow& w : c.virtual_cockpits) {
    out << "[VCockpit" << two_digits(w.number) << "] texture " << quote_text(w.texture) << ", " << whole(w.width) << "x"
        << whole(w.height.value_or(w.width)) << "\n";
    for (const PanelGauge& g : w.gauges) gauge_line(out, g);
  }
  if (!c.forward_windows.empty()) {
    out << "[Views] forward:";
    for (const std::string& ident : c.forward_windows) out << " " << quote_text(ident);
    out << "\n";
  }
  if (c.default_view) {
    const auto& v = *c.default_view;
    out << "[Default View] " << v[0] << "," << v[1] << " size " << v[2] << "x" << v[3] << " of 8192x6144\n";
  }
  if (c.day_colour || c.night_colour || c.luminous_colour) {
    out << "[Color]";
    if (c.day_colour) out << " day " << rgb(*c.day_colour);
    if (c.night_colour) out << " night " << rgb(*c.night_colour);
    if (c.luminous_colour) out << " luminous " << rgb(*c.luminous_colour);
    out << "\n";
  }
  return out.str();
}

}  // namespace q58

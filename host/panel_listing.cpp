/*
 * Turns a PanelConfig that has already been read into the text of its listing, without changing
 * it. panel_listing() first walks the windows and the virtual-cockpit textures to total their
 * gauges, because the summary line comes before the sections it sums up. It then writes each
 * section through the helpers into one string stream. The totals and the remark after each gauge
 * rest on the same two tests, has_area() for the window and drawn() for the gauge, so a change to
 * either rule must keep both in step.
 */
#include "host/panel_listing.h"

#include <cmath>
#include <sstream>

namespace q58 {

namespace {

// Expects 0xRRGGBB with the top byte clear, since red is not masked: 0xFFC896 gives "255,200,150".
// The shift binds tighter than &, so green is (c >> 8) & 0xFF.
std::string rgb(uint32_t c) {
  return std::to_string(c >> 16) + "," + std::to_string(c >> 8 & 0xFF) + "," + std::to_string(c & 0xFF);
}

// Halves round away from zero, so 149.5 prints as "150"; std::to_string on the double itself would
// print six decimals.
std::string whole(double v) { return std::to_string(std::lround(v)); }

// Tests the size after line_size() has filled in what the gauge line leaves out, so one side of 0
// is enough to make it a logic gauge.
bool drawn(const PanelGauge& g) {
  const GaugeSize size = line_size(g);
  return size.width > 0 && size.height > 0;
}

void gauge_line(std::ostream& out, const PanelGauge& g, bool window_drawn) {
  const GaugeSize size = line_size(g);
  out << "  " << g.key << " " << (g.ours ? quote_text(g.name) : quote_text(g.module + "!" + g.name)) << " at " << g.x
      << "," << g.y << " size " << whole(size.width) << "x" << whole(size.height);
  // Tells where a size came from that the line does not give in full; a line with both width and
  // height gets no remark. With one of them given, the other follows from the gauge's own size if
  // that is known, else the box is square.
  if (!drawn(g)) out << " (a logic gauge: not drawn)";
  else if (!g.width || !g.height)
    out << (g.own ? (g.width || g.height ? " (its own proportions)" : " (its own size)")
                  : (g.width || g.height ? " (square: its own size is not known here)"
                                         : " (a stand-in: its own size is not known here)"));
  if (!g.parameter.empty()) out << " parameter " << quote_text(g.parameter);
  // At most one remark is added, and the order decides which: an undrawn window outranks
  // everything about the gauge. `ours` is tested before `offered` because `offered` is false for
  // another module's gauge too, which would otherwise be reported as lacking from this build.
  if (!window_drawn) out << "  (in a window not drawn)";
  else if (drawn(g) && !g.ours) out << "  (another gauge file's: drawn as a labelled box)";
  else if (drawn(g) && !g.offered) out << "  (not in this build of the module: drawn as a labelled box)";
  out << "\n";
}

void later_gauge_lines(std::ostream& out, const PanelWindow& w) {
  for (const PanelWindow::LaterGauge& g : w.later_gauges)
    out << "  " << g.key << " " << quote_text(g.value) << "  (a later simulator's gauge: not drawn)\n";
}

std::string size_text(const PanelWindow& w) {
  // size_line tells the two cases apart: 0 means the section has no size_mm, any other value that
  // a size was written and leaves no area.
  if (!has_area(w)) return w.size_line == 0 ? "no size: an empty window, not drawn" : "size 0: not drawn";
  // A missing height repeats the width, the same fallback has_area() uses, so a lone 512 is listed
  // as 512x512.
  return whole(w.width) + "x" + whole(w.height.value_or(w.width));
}

void window_lines(std::ostream& out, const PanelWindow& w) {
  out << section_name(w) << " " << quote_text(w.title) << " " << size_text(w);
  if (w.window_pos || w.window_size) {
    if (w.window_pos) out << ", at " << (*w.window_pos)[0] << "," << (*w.window_pos)[1];
    if (w.window_size) {
      out << ", size " << (*w.window_size)[0];
      // With only a width given, the height comes from the window's proportions, so the second
      // number is left out of the listing.
      if (!w.window_size_width_only) out << "," << (*w.window_size)[1];
    }
    out << " of the screen";
  }
  // window_pos wins over the position code, so the code and the ratio are listed only when there
  // is no window_pos.
  if (!w.window_pos) out << ", " << position_name(w.position) << ", ratio " << w.size_ratio;
  out << (w.visible ? ", open" : ", closed") << " at start";
  if (w.ident) out << ", ident " << *w.ident;
  if (!w.ident_name.empty()) out << ", ident " << quote_text(w.ident_name);
  if (!w.file.empty()) out << ", picture " << quote_text(w.file);
  if (!w.file_1024.empty()) out << ", picture from 1024 wide " << quote_text(w.file_1024);
  out << "\n";
  for (const PanelGauge& g : w.gauges) gauge_line(out, g, has_area(w));
  later_gauge_lines(out, w);
}

void texture_lines(std::ostream& out, const PanelWindow& w) {
  out << section_name(w) << " texture " << quote_text(w.texture) << ", " << size_text(w);
  // Only the width is tested, so the reader must set pixel_height whenever it sets pixel_width.
  if (w.pixel_width) out << ", " << *w.pixel_width << "x" << *w.pixel_height << " pixels";
  if (!w.file.empty()) out << ", picture " << quote_text(w.file);
  if (!w.visible) out << ", visible=0";
  out << "\n";
  for (const PanelGauge& g : w.gauges) gauge_line(out, g, has_area(w));
  later_gauge_lines(out, w);
}

}  // namespace

size_t labelled_boxes(const PanelConfig& c) {
  size_t boxes = 0;
  // `!g.offered` alone covers both kinds of box, another file's gauge and one of ours that this
  // build lacks. The area and size tests keep out gauges that gauge_line() lists as not drawn.
  for (const auto* list : {&c.windows, &c.virtual_cockpits})
    for (const PanelWindow& w : *list)
      for (const PanelGauge& g : w.gauges) boxes += has_area(w) && !g.offered && drawn(g) ? 1 : 0;
  return boxes;
}

// Just adds an "s", for zero as well ("0 windows"), so it suits regular plurals only; "box" and
// "boxes" are therefore chosen by hand in panel_listing().
std::string count_of(size_t n, const std::string& thing) {
  return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

std::string panel_listing(const PanelConfig& c) {
  std::ostringstream out;
  size_t gauges = 0, not_drawn = 0, later = 0;
  for (const auto* list : {&c.windows, &c.virtual_cockpits})
    for (const PanelWindow& w : *list) {
      gauges += w.gauges.size();
      later += w.later_gauges.size();
      // A gauge counts here if its window has no area or it has no size itself. A labelled box
      // needs both, so no gauge is in both counts: a window of size 0 with three gauges adds 3
      // here and 0 to the boxes.
      for (const PanelGauge& g : w.gauges) not_drawn += has_area(w) && drawn(g) ? 0 : 1;
    }
  const size_t boxes = labelled_boxes(c);
  for (const auto& from : c.aliased_from) out << from.string() << ": an alias of " << c.file.string() << "\n";
  out << c.file.string() << ": " << count_of(c.windows.size(), "window") << ", "
      << count_of(c.virtual_cockpits.size(), "virtual cockpit texture") << ", " << count_of(gauges, "gauge");
  if (boxes > 0 || not_drawn > 0) {
    out << " (";
    if (boxes > 0) out << boxes << " drawn as labelled " << (boxes == 1 ? "box" : "boxes");
    if (boxes > 0 && not_drawn > 0) out << ", ";
    if (not_drawn > 0) out << not_drawn << " not drawn";
    out << ")";
  }
  if (later > 0) out << ", " << later << " of a later simulator (not drawn)";
  out << "\n";
  for (const PanelWindow& w : c.windows) window_lines(out, w);
  for (const PanelWindow& w : c.virtual_cockpits) texture_lines(out, w);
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

// The panel.cfg reader on arbitrary bytes: a panel, or one error naming the file and a line of
// it; never a crash or a read past the text. What `q58panel --check` lists of a panel that
// reads, and the screen boxes `--where` works out, are made for every window and gauge too:
// every number in them comes from a range-checked one.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/panel_config.h"
#include "host/panel_listing.h"
#include "screen/screen.h"

namespace {

q58::GaugeAvailability lookup(std::string_view name) {
  if (name == "Rychlomer" || name == "Vario" || name == "Spinac_hlavni" || name == "Panel_spinace")
    return q58::GaugeAvailability::Offered;
  if (name == "Vyskomer" || name == "Kontrola pitot") return q58::GaugeAvailability::Pending;
  return q58::GaugeAvailability::Unknown;
}

// The box --where prints for a gauge, at the default window size and at the largest.
void where_boxes(const q58::PanelWindow& w, const q58::PanelGauge& g) {
  for (const auto& [width, height] : {std::pair{1024, 768}, std::pair{8192, 8192}}) {
    const q58::screen::WindowRect r = q58::screen::window_rect(w, width, height);
    const auto [gw, gh] = q58::line_size(g);
    char line[128];
    std::snprintf(line, sizeof line, "%d %d %d %d", int(r.x + g.x * r.scale), int(r.y + g.y * r.scale),
                  int(gw * r.scale), int(gh * r.scale));
  }
}

// Each error names the file and a line that is there, and shows none of its control bytes raw.
void check_error(const q58::PanelConfigError& e, std::string_view text) {
  const std::string_view message = e.what();
  if (!e.place() || e.place()->file != "fuzz.cfg" || !message.starts_with("fuzz.cfg:")) std::abort();
  size_t lines = 1;
  for (char c : text) lines += c == '\n';
  if (e.place()->line < 0 || size_t(e.place()->line) > lines) std::abort();
  for (char c : message)
    if ((unsigned char)c < 0x20) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const q58::GaugeCatalog catalog{"ruk_Q58_v1_0", lookup, {"Rychlomer", "Vario", "Spinac_hlavni", "Panel_spinace"}};
  // Every error of the file, read on after each: all of them well formed, in line order.
  const q58::PanelConfig all = q58::parse_panel_config(text, "fuzz.cfg", catalog, q58::PanelErrors::Collect);
  if (all.error_count < all.errors.size()) std::abort();
  for (size_t i = 0; i < all.errors.size(); ++i) {
    check_error(all.errors[i], text);
    const auto line = [&](size_t at) {
      return all.errors[at].place()->line == 0 ? 1 << 30 : all.errors[at].place()->line;
    };
    if (i > 0 && line(i - 1) > line(i)) std::abort();
  }
  try {
    const q58::PanelConfig config = q58::parse_panel_config(text, "fuzz.cfg", catalog);
    if (!all.errors.empty()) std::abort();  // read with errors kept, the same file had some
    if (!config.alias.empty()) return 0;
    for (const auto* list : {&config.windows, &config.virtual_cockpits})
      for (const auto& w : *list)
        for (const auto& g : w.gauges) {
          if (g.ours && lookup(g.name) == q58::GaugeAvailability::Unknown) std::abort();  // an unknown name got through
          if (q58::has_area(w)) where_boxes(w, g);  // a window of no area is laid out nowhere
        }
    const std::string listing = q58::panel_listing(config);
    for (char c : listing)
      if ((unsigned char)c < 0x20 && c != '\n') std::abort();  // a control byte of the file reached the terminal
  } catch (const q58::PanelConfigError& e) {
    check_error(e, text);
    // The first error thrown is the first of those kept.
    if (all.errors.empty() || std::string_view(all.errors.front().what()) != e.what()) std::abort();
  }
  return 0;
}

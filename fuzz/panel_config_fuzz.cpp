// The panel.cfg reader on arbitrary bytes: a panel, or one error naming the file and a line of
// it; never a crash or a read past the text.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/panel_config.h"

namespace {

q58::GaugeAvailability lookup(std::string_view name) {
  if (name == "Rychlomer" || name == "Vario" || name == "Spinac_hlavni" || name == "Panel_spinace")
    return q58::GaugeAvailability::Offered;
  if (name == "Vyskomer" || name == "Kontrola pitot") return q58::GaugeAvailability::Pending;
  return q58::GaugeAvailability::Unknown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const q58::GaugeCatalog catalog{"ruk_Q58_v1_0", lookup, {"Rychlomer", "Vario", "Spinac_hlavni", "Panel_spinace"}};
  try {
    const q58::PanelConfig config = q58::parse_panel_config(text, "fuzz.cfg", catalog);
    for (const auto* list : {&config.windows, &config.virtual_cockpits})
      for (const auto& w : *list)
        for (const auto& g : w.gauges)
          if (lookup(g.name) == q58::GaugeAvailability::Unknown) std::abort();  // an unknown name got through
  } catch (const q58::PanelConfigError& e) {
    if (e.message.rfind("fuzz.cfg:", 0) != 0) std::abort();  // every error names the file
    size_t lines = 1;
    for (char c : text) lines += c == '\n';
    if (e.line < 0 || size_t(e.line) > lines) std::abort();  // and a line that is there
  }
  return 0;
}

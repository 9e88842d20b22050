// The window's own words for the gauges the module leaves without a tooltip or a help id: what
// the gauge is and, for a control, how it moves. The window shows them where the module's own
// text (host.h's pointer_text) gives nothing; the host and the module never see them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/host.h"

namespace q58::panel {

struct GaugeText {
  std::string_view gauge;  // the gauge's name in the module
  std::string_view text;
};

// Every row, in order of gauge name (byte order).
std::span<const GaugeText> gauge_texts();
// Our text for a gauge, or none for a gauge the table does not have.
std::optional<std::string_view> gauge_text(std::string_view gauge);

// What the window shows with the pointer at a point of a gauge (in its own units): the
// module's text there, else ours for the gauge, else nothing.
std::optional<std::string> shown_text(Host& host, InstanceId id, double x, double y);

}  // namespace q58::panel

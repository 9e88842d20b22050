// What `q58panel --check` prints of a panel configuration: a summary line, then each window
// and virtual-cockpit texture with its gauges, and the views; every text of the file quoted
// (quote_text(), base/text.h) and every number as the reader range-checked it.
#pragma once

#include <string>

#include "host/panel_config.h"

namespace q58 {

std::string panel_listing(const PanelConfig& config);

}  // namespace q58

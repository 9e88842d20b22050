// What `q58panel --check` prints of a panel configuration: a summary line, then each window
// and virtual-cockpit texture with its gauges, and the views; every text of the file quoted
// (quote_text(), base/text.h), every number as the reader range-checked it, every size in whole
// panel units as the window draws it.
#pragma once

#include <cstddef>
#include <string>

#include "host/panel_config.h"

namespace q58 {

std::string panel_listing(const PanelConfig& config);

// The gauges the window draws as labelled boxes: each gauge line of another file, or of one of
// ours this build lacks, that has a size.
size_t labelled_boxes(const PanelConfig& config);

// "1 window", "2 windows".
std::string count_of(size_t n, const std::string& thing);

}  // namespace q58

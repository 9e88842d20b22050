// The size a gauge is drawn at, in its window's panel units, from what its gauge line writes:
// both sides as written; one side written, the other kept to the gauge's own picture's
// proportions; neither, the gauge's own size. A gauge whose own picture is not known where the
// size is wanted (another gauge file's, one the loaded module lacks, or any gauge to a tool that
// loads no module) stands in as a square of kGaugeBoxWithoutSize units. A side written as 0 (a
// logic gauge of later simulators, drawn nowhere) stays 0.
//
// The panel reader, the placement on a host, the screen, the renderer, the window-picture painter
// and the fuzzer all size a gauge through gauge_size().
#pragma once

#include <optional>

namespace q58 {

constexpr double kGaugeBoxWithoutSize = 64;

struct GaugeSize {
  double width = 0, height = 0;
  bool operator==(const GaugeSize&) const = default;
};

GaugeSize gauge_size(std::optional<double> width, std::optional<double> height, std::optional<GaugeSize> own);

}  // namespace q58

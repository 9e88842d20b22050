#include "base/gauge_size.h"

namespace q58 {

GaugeSize gauge_size(std::optional<double> width, std::optional<double> height, std::optional<GaugeSize> own) {
  // An own picture without area has no proportions to keep: the stand-in square's are used.
  const GaugeSize o =
      own && own->width > 0 && own->height > 0 ? *own : GaugeSize{kGaugeBoxWithoutSize, kGaugeBoxWithoutSize};
  if (width && height) return {*width, *height};
  if (width) return {*width, *width * o.height / o.width};
  if (height) return {*height * o.width / o.height, *height};
  return o;
}

}  // namespace q58

// Every failure of the renderer: what is wrong and, where it helps, what to do about it.
#pragma once

#include <string>

#include "base/cairo_handles.h"

namespace q58::render {

class RenderError : public DrawingError {
 public:
  explicit RenderError(const std::string& message) : DrawingError(message) {}
};

}  // namespace q58::render

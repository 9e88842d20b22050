// Every failure of the renderer: what is wrong and, where it helps, what to do about it.
#pragma once

#include <stdexcept>
#include <string>

namespace q58::render {

class RenderError : public std::runtime_error {
 public:
  explicit RenderError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace q58::render

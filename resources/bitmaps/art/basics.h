// Small value types shared by the whole artwork program.
#pragma once

#include "base/error.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace q58art {

// Resource languages: the panel is Czech; thirteen pictures also exist in English.
enum class Language : uint16_t {
  Czech = 1029,
  English = 1033,
};

struct Point {
  double x = 0, y = 0;
};

struct Size {
  int width = 0, height = 0;
};

// Colours as painted, 0..1 per channel.
struct Colour {
  double r = 0, g = 0, b = 0, a = 1.0;
};

// Every failure of the program: the message says what went wrong and what to do about it.
class ArtError : public q58::Error {
 public:
  explicit ArtError(const std::string& message) : q58::Error(Kind::Drawing, message) {}
};

}  // namespace q58art

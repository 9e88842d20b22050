// Every failure of the stand-in simulator itself: a module or its resources that cannot be
// loaded or read, a module that asks for what the host does not have, a host set up wrong.
#pragma once

#include <string>

#include "base/error.h"

namespace q58 {

struct HostError : Error {
  explicit HostError(const std::string& message) : Error(Kind::Host, message) {}
};

}  // namespace q58

// Every failure of the stand-in simulator itself: a module or its resources that cannot be
// loaded or read, a module that asks for what the host does not have, a host set up wrong.
#pragma once

#include <stdexcept>

namespace q58 {

struct HostError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace q58

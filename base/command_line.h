// The exit status of a command line that CLI11 refused, for report_failure() (base/error.h):
// CLI11's own message (or the help asked for, which is no failure: 0) printed, 2 otherwise.
// Called while an exception is being handled; anything but CLI11's goes on.
// (Header only: the programs that parse their command line with CLI11 include it.)
#pragma once

#include <CLI/CLI.hpp>

namespace q58 {

inline int command_line_status(const CLI::App& app) {
  try {
    throw;
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
}

}  // namespace q58

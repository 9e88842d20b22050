// What the programs that parse their command line with CLI11 share: the error of a bad option
// or argument found after CLI11's parse, the screen's size option, the generators' exit
// statuses, and the exit status of a command line that CLI11 refused, for report_failure()
// (base/error.h).
// (Header only: the programs that parse their command line with CLI11 include it.)
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/text.h"

namespace q58 {

// A bad option or argument: every program's exit status 2.
struct UsageError : Error {
  explicit UsageError(const std::string& message) : Error(Kind::Usage, message) {}
};

// The most a screen may be across or down, in pixels.
inline constexpr int kMostScreenPixels = 8192;

// The value of a --size option, "WIDTHxHEIGHT", from `least` (width, height) to
// kMostScreenPixels each way; throws UsageError otherwise.
inline std::pair<int, int> screen_size_option(std::string_view text, std::pair<int, int> least) {
  const auto size = width_by_height(text);
  if (!size || size->first < least.first || size->second < least.second || size->first > kMostScreenPixels ||
      size->second > kMostScreenPixels)
    throw UsageError{"--size wants WIDTHxHEIGHT from " + std::to_string(least.first) + "x" +
                     std::to_string(least.second) + " to " + std::to_string(kMostScreenPixels) + "x" +
                     std::to_string(kMostScreenPixels) + ", not " + quote_text(text)};
  return *size;
}

// The exit statuses of the build's generators (the bitmaps, the sounds, the window pictures):
// 2 a bad option or argument, 1 any other failure.
inline ExitStatuses generator_statuses() {
  return ExitStatuses{[](Error::Kind kind) { return kind == Error::Kind::Usage ? 2 : 1; }, 1};
}

// CLI11's own message printed (or the help asked for, which is no failure: 0), 2 otherwise.
// Called while an exception is being handled; anything but CLI11's goes on.
inline int command_line_status(const CLI::App& app) {
  try {
    throw;
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  }
}

}  // namespace q58

/*
 * Builds the messages of errors and warnings and turns an escaped exception into a printed line
 * and an exit status. Warnings, printed or raised as errors, share with_suggestion() and
 * placed_message(), so their wording stays alike.
 */
#include "base/error.h"

#include <cstdio>
#include <exception>
#include <new>

namespace q58 {

namespace {

// The precision bounds each text because a string_view need not end in a NUL.
void print(std::string_view program, std::string_view message, bool located) noexcept {
  if (located) std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
  else std::fprintf(stderr, "%.*s: %.*s\n", int(program.size()), program.data(), int(message.size()), message.data());
}

std::string with_suggestion(const Warning& warning) {
  return warning.suggestion.empty() ? warning.text : warning.text + ": " + warning.suggestion;
}

}  // namespace

std::string place_text(const Place& place) {
  return place.line > 0 ? place.file + ":" + std::to_string(place.line) : place.file;
}

std::string placed_message(const Place& place, std::string_view text) {
  std::string out = place_text(place);
  out += ": ";
  out += text;
  return out;
}

std::string warning_message(const Warning& warning) {
  return placed_message(warning.place, "warning: " + with_suggestion(warning));
}

Error warning_as_error(const Warning& warning, Error::Kind kind) {
  return Error(kind, warning.place, with_suggestion(warning));
}

int report_failure(std::string_view program, const ExitStatuses& statuses,
                   const std::function<int()>& foreign) noexcept {
  // Output already written goes out before the message on standard error.
  std::fflush(stdout);
  try {
    try {
      // With no exception in flight, `throw;` would terminate the program, so call this only from
      // a handler. What `foreign` rethrows lands in the catches below; what it returns is the
      // status.
      if (foreign) return foreign();
      throw;
    } catch (const Error& e) {
      print(program, e.what(), e.place().has_value());
      return statuses.of_kind(e.kind());
    } catch (const std::bad_alloc&) {
      print(program, "out of memory", false);
    } catch (const std::exception& e) {
      print(program, e.what(), false);
    } catch (...) {
      print(program, "failed in an unknown way", false);
    }
  } catch (...) {
    // Printing itself failed (no memory for the message's copy): the status still goes out.
  }
  return statuses.other;
}

}  // namespace q58

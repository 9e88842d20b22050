#include "base/error.h"

#include <cstdio>
#include <exception>
#include <new>

namespace q58 {

namespace {

void print(std::string_view program, std::string_view message, bool located) noexcept {
  if (located) std::fprintf(stderr, "%.*s\n", int(message.size()), message.data());
  else std::fprintf(stderr, "%.*s: %.*s\n", int(program.size()), program.data(), int(message.size()), message.data());
}

}  // namespace

int report_failure(std::string_view program, const ExitStatuses& statuses,
                   const std::function<int()>& foreign) noexcept {
  std::fflush(stdout);
  try {
    try {
      if (foreign) return foreign();
      throw;
    } catch (const Error& e) {
      print(program, e.what(), e.located());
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

// The Windows host's resources of a loaded module, found as the simulator finds them: by number
// and by name, in the language asked for or Czech, bitmaps listed by their numbers only. Run
// under Wine on a library of resources of its own (resource_fixture.rc); prints each failure
// as "FAILED: ..." and ends with 1 when there was one.
#include <windows.h>

#include <cstdio>
#include <string>

#include "host/module_resources.h"

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what);
    ++failures;
  }
}

std::string text(const std::optional<std::span<const uint8_t>>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("(none)");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: q58_module_resources_test LIBRARY\n");
    return 2;
  }
  HMODULE library = LoadLibraryA(argv[1]);
  if (library == nullptr) {
    std::printf("FAILED: cannot load %s (error %lu)\n", argv[1], GetLastError());
    return 1;
  }
  const q58::ModuleResources r = q58::ModuleResources::from_module(library);

  check(text(r.find("SOUND", "NAMED")) == "named, Czech", "a named resource, Czech first");
  check(text(r.find("SOUND", "NAMED", q58::kLangEnglish)) == "named, English", "a named resource in English");
  check(text(r.find("SOUND", "NAMED", 1031)) == "named, Czech", "a language the module lacks gives the Czech one");
  check(text(r.find("SOUND", 7)) == "seven", "a numbered resource");
  check(text(r.find("SOUND", "7")) == "seven", "a number given as its digits");
  check(!r.find("SOUND", "OTHER"), "a name the module lacks");
  check(!r.find("SOUND", 65536 + 7), "an id past 65535 is not taken for its low 16 bits");
  check(!r.find("BITMAP", 7), "a SOUND is not found as a BITMAP");

  check(r.has_bitmap(4099), "the bitmap is listed");
  check(!r.has_bitmap(7), "a numbered SOUND is not a bitmap");
  check(!r.has_bitmap(1), "the version record is not a bitmap");
  const auto size = r.bitmap_size(4099);
  check(size && size->width == 1 && size->height == 1, "the bitmap's size is read from its header");

  std::printf("%s: %s\n", argv[1], failures == 0 ? "all resource lookups as expected" : "resource lookups FAILED");
  return failures == 0 ? 0 : 1;
}

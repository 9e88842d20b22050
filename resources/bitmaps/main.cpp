// q58_bitmaps: paints every bitmap resource of the gauge module and writes the BMP files,
// their resource-script fragment and a contact sheet of them all.
//
//   q58_bitmaps --out DIR [--sheet FILE.png] [--previews DIR]
//
// DIR/bitmaps/*.bmp and DIR/bitmaps.rc are what the module embeds; the sheet and the
// previews (one PNG per bitmap as its palette renders it, and each built gauge put together
// with its needles at every point of their tables) are for people to look at.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"
#include "resources/bitmaps/art/assembly.h"
#include "resources/bitmaps/art/basics.h"
#include "resources/bitmaps/art/output.h"

namespace {

struct Options {
  std::filesystem::path out;
  std::optional<std::filesystem::path> sheet, previews;
};

const char* kUsage = "usage: q58_bitmaps --out DIR [--sheet FILE.png] [--previews DIR]";

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (i + 1 >= argc) throw q58art::ArtError(std::string(arg) + " needs a value; " + kUsage);
    const char* value = argv[++i];
    if (arg == "--out") o.out = value;
    else if (arg == "--sheet") o.sheet = value;
    else if (arg == "--previews") o.previews = value;
    else throw q58art::ArtError("unknown option " + std::string(arg) + "; " + kUsage);
  }
  if (o.out.empty()) throw q58art::ArtError(std::string("no output folder given; ") + kUsage);
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options o = parse(argc, argv);
    const q58art::WriteReport report = q58art::write_bitmaps(o.out, o.previews);
    if (o.sheet) q58art::write_contact_sheet(*o.sheet);
    if (o.previews) q58art::write_assemblies(*o.previews);
    std::printf("q58_bitmaps: %zu bitmaps in %s\n", report.written, (o.out / "bitmaps").c_str());
    return 0;
  } catch (...) {  // a bad option too
    return q58::report_failure("q58_bitmaps", q58::ExitStatuses{[](q58::Error::Kind) { return 1; }, 1});
  }
}

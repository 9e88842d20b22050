// q58_bitmaps: paints every bitmap resource of the gauge module and writes the BMP files,
// their resource-script fragment and a contact sheet of them all.
//
//   q58_bitmaps --out DIR [--sheet FILE.png] [--previews DIR]
//
// DIR/bitmaps/*.bmp and DIR/bitmaps.rc are what the module embeds; the sheet and the
// previews (one PNG per bitmap as its palette renders it, and each built gauge put together
// with its needles at every point of their tables) are for people to look at.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "base/command_line.h"
#include "base/error.h"
#include "resources/bitmaps/art/assembly.h"
#include "resources/bitmaps/art/output.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Paints every bitmap resource of the gauge module: DIR/bitmaps/*.bmp and DIR/bitmaps.rc.\n"
      "Exit status: 0 written, 1 a picture cannot be made or written, 2 a bad option."};
  std::filesystem::path out;
  std::optional<std::filesystem::path> sheet, previews;
  app.add_option("--out", out, "the folder to write bitmaps/ and bitmaps.rc into")->required();
  app.add_option("--sheet", sheet, "also write a contact sheet of every bitmap as this PNG");
  app.add_option("--previews", previews,
                 "also write each bitmap, and each built gauge at every point of its needles' tables, as PNGs here");
  try {
    app.parse(argc, argv);
    const q58art::WriteReport report = q58art::write_bitmaps(out, previews);
    if (sheet) q58art::write_contact_sheet(*sheet);
    if (previews) q58art::write_assemblies(*previews);
    std::printf("q58_bitmaps: %zu bitmaps in %s\n", report.written, (out / "bitmaps").c_str());
    return 0;
  } catch (...) {
    return q58::report_failure("q58_bitmaps", q58::generator_statuses(),
                               [&app] { return q58::command_line_status(app); });
  }
}

// Writes the module's SOUND resources as <out>/sounds/<id>.wav and the resource script
// fragment <out>/sounds.rc naming them.
//   usage: q58_sound_synth <output folder>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "base/command_line.h"
#include "base/error.h"
#include "base/file.h"
#include "resources/sounds/sound_table.h"
#include "soundlib/wav.h"

namespace fs = std::filesystem;
using q58::synth::SoundEntry;

namespace {

std::vector<uint8_t> render(const SoundEntry& entry) {
  q58::synth::Signal signal(entry.samples());
  // The unsigned product wraps, and the odd multiplier gives different ids different seeds. The
  // seed depends on the id alone, so a sound's noise repeats from run to run.
  q58::synth::Noise noise(entry.id * 2654435761u);
  entry.recipe(signal, noise);
  const std::vector<uint8_t> data = q58::synth::quantise(signal, entry.bits);
  const auto header = q58::wav::canonical_header({1, entry.bits, 22050}, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> file(header.begin(), header.end());
  file.insert(file.end(), data.begin(), data.end());
  // Ties the table to what was really produced: a header of another length, or a depth for which
  // samples() and quantise disagree on bytes per sample, stops here. At 24 bits, for example,
  // samples() divides by 3 but quantise writes 2 bytes.
  if (file.size() != entry.bytes)
    throw q58::Error(q58::Error::Kind::Output, "sound " + std::to_string(entry.id) + " came out " +
                                                   std::to_string(file.size()) + " bytes instead of " +
                                                   std::to_string(entry.bytes));
  return file;
}

void write_all(const fs::path& out) {
  fs::create_directories(out / "sounds");
  std::string script;  // one line per sound and nothing else: the native host reads it too
  for (const SoundEntry& entry : q58::synth::sound_table()) {
    // Serves both as the path below the output folder and as the path in the script, which is
    // therefore relative: 8192 SOUND "sounds/8192.wav".
    const std::string name = "sounds/" + std::to_string(entry.id) + ".wav";
    const std::vector<uint8_t> file = render(entry);
    q58::write_file(out / name, file);  // a failed run leaves no half file
    script += std::to_string(entry.id) + " SOUND \"" + name + "\"\n";
  }
  // Written last, so an exception from an earlier sound leaves the script unwritten by this run.
  q58::write_file(out / "sounds.rc", std::string_view(script));
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Synthesises the gauge module's SOUND resources: FOLDER/sounds/ID.wav and FOLDER/sounds.rc.\n"
      "Exit status: 0 written, 1 a file cannot be made or written, 2 a bad argument."};
  std::string out;
  app.add_option("folder", out, "the folder to write into")->required();
  // CLI11 reports a help request by throwing, just as it does bad arguments, so parsing and
  // writing share one handler; app lives outside the try because the handler still needs it.
  try {
    app.parse(argc, argv);
    write_all(out);
  } catch (...) {
    return q58::report_failure("q58_sound_synth", q58::generator_statuses(),
                               [&app] { return q58::command_line_status(app); });
  }
  return 0;
}

// Writes the module's SOUND resources as <out>/sounds/<id>.wav and the resource script
// fragment <out>/sounds.rc naming them.
//   usage: q58_sound_synth <output folder>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "base/error.h"
#include "resources/sounds/sound_table.h"
#include "soundlib/wav.h"

namespace fs = std::filesystem;
using q58::synth::SoundEntry;

namespace {

std::vector<uint8_t> render(const SoundEntry& entry) {
  q58::synth::Signal signal(entry.samples());
  q58::synth::Noise noise(entry.id * 2654435761u);
  entry.recipe(signal, noise);
  const std::vector<uint8_t> data = q58::synth::quantise(signal, entry.bits);
  const auto header = q58::wav::canonical_header({1, entry.bits, 22050}, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> file(header.begin(), header.end());
  file.insert(file.end(), data.begin(), data.end());
  if (file.size() != entry.bytes)
    throw std::runtime_error("sound " + std::to_string(entry.id) + " came out " + std::to_string(file.size()) +
                             " bytes instead of " + std::to_string(entry.bytes));
  return file;
}

// Written beside the target and renamed into place, so a failed run leaves no half file.
void write_file(const fs::path& path, const void* data, size_t size) {
  const fs::path partial = path.string() + ".part";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, path);
}

void write_all(const fs::path& out) {
  fs::create_directories(out / "sounds");
  std::string script;  // one line per sound and nothing else: the native host reads it too
  for (const SoundEntry& entry : q58::synth::sound_table()) {
    const std::string name = "sounds/" + std::to_string(entry.id) + ".wav";
    const std::vector<uint8_t> file = render(entry);
    write_file(out / name, file.data(), file.size());
    script += std::to_string(entry.id) + " SOUND \"" + name + "\"\n";
  }
  write_file(out / "sounds.rc", script.data(), script.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  try {
    write_all(argv[1]);
  } catch (...) {
    return q58::report_failure("q58_sound_synth", q58::ExitStatuses{[](q58::Error::Kind) { return 1; }, 1});
  }
  return 0;
}

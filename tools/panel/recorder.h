// Recordings of scenarios flown on the whole panel, for documentation and review: the bench's
// scenario runner drives the gauges of a panel.cfg (each placed under its own name as alias),
// the screen of panel windows is written as a PNG every few updates, and every sound played
// is mixed into one WAV on the simulator's timeline.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/panel_config.h"
#include "tools/bench/scenario.h"

namespace q58::panel {

struct RecordOptions {
  std::filesystem::path frames;  // folder for frame_NNNNNN.png (NNNNNN: the update); empty: no frames
  uint32_t every = 1;            // a frame every this many updates
  std::filesystem::path wav;     // empty: no WAV
  int width = 1024, height = 768;
  bool night = false;
  std::filesystem::path snapshots;  // a picture of the screen after each script, named as it
  bool summary = false;             // a line per script: what it did and what the panel shows
  ScenarioOptions scenario;
};

struct RecordResult {
  uint64_t updates = 0;
  std::vector<std::filesystem::path> frames;
  std::vector<std::string> skipped;  // scripts skipped, with what they lacked
};

// A script's first comment line is its title; a comment line "# needs: WORD..." names the
// gauges and tokens it uses: a script whose needs the module lacks is skipped (and said so), so
// a flight runs as far as the module built so far allows. A gauge the module has but the panel
// does not place is no reason to skip: the script stops at its first line that works it.
//
// Runs the scripts in order on `host` with the panel's gauges placed; throws ScenarioError,
// HostError, render::RenderError as the bench would fail.
RecordResult record(Host& host, PanelConfig config, const std::filesystem::path& panel_folder,
                    const std::vector<std::filesystem::path>& scripts, const RecordOptions& options, std::ostream& out);

}  // namespace q58::panel

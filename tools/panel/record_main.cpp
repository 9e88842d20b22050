// q58record: flies scenario scripts on the whole panel of a panel.cfg and records them as PNG
// frames of the screen of panel windows and one WAV of every sound played.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "aircraft/gauges.h"
#include "base/command_line.h"
#include "base/error.h"
#include "base/text.h"
#include "host/panel.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/recorder.h"

// Parses the options, loads the module, reads the panel.cfg against it and hands everything to
// record(), which runs all the scripts on one host and one panel: each script starts from the
// state the one before it left.
int main(int argc, char** argv) {
  CLI::App app{
      "Runs scenario scripts (the bench's language) on the gauges of a panel.cfg, each gauge placed under its own\n"
      "name, and records the screen of panel windows as PNG frames and the sounds as one WAV.\n"
      "Exit status: 0 all passed, 1 an expectation failed or the panel.cfg is wrong, 2 a bad script line or option,\n"
      "3 the host or the drawing failed."};
  std::string module, panel_cfg, size = "1024x768";
  std::vector<std::string> scripts;
  // Numbers and flags are bound straight to its fields; the paths and the size are parsed as
  // strings and copied in after the parse.
  q58::panel::RecordOptions o;
  std::string frames, wav;
  app.add_option("module", module, "the native gauge module, with its resource script beside it")->required();
  app.add_option("panel", panel_cfg, "the panel.cfg whose windows are drawn (their pictures beside it)")->required();
  // The last positional takes all the remaining ones, so module and panel must come before the
  // scripts.
  app.add_option("scripts", scripts, "scenario scripts, run in order")->required();
  app.add_option("--frames", frames, "write the screen as frame_NNNNNN.png into this folder");
  // Updates are counted from the start of the recording: with 5, update 10 is written as
  // frame_000010.png and update 12 is not. The lower bound keeps the divisor from being zero.
  // Without --frames it has no effect.
  app.add_option("--every", o.every, "a frame every this many updates")
      ->capture_default_str()
      ->check(CLI::Range(1u, 100000u));
  // When left empty, record() drops finished plays at each update instead of keeping them for the
  // mix.
  app.add_option("--wav", wav, "mix every sound played into this WAV file");
  app.add_option("--size", size, "the screen's size")->capture_default_str();
  app.add_flag("--night", o.night, "draw the panel at night");
  std::string snapshots;
  app.add_option("--snapshots", snapshots, "write the screen as SCRIPT.png into this folder after each script");
  app.add_flag("--summary", o.summary,
               "print a line for each script: its time, events, sounds and what the panel shows");
  app.add_flag("--quiet,-q", o.scenario.quiet, "print only tooltips and failures");
  app.add_flag("--trace,-t", o.scenario.trace, "print every gauge after every update");
  // 1 an expectation failed or the panel.cfg is wrong, 2 a bad script line or option, 3 the
  // host, the drawing or anything else failed.
  const q58::ExitStatuses statuses{[](q58::Error::Kind k) {
    using Kind = q58::Error::Kind;
    // Unlike q58panel, this program has script errors: a failed expectation shares 1 with a wrong
    // panel.cfg, and a bad script line shares 2 with a bad option.
    return k == Kind::Expectation || k == Kind::Input ? 1 : k == Kind::Script || k == Kind::Usage ? 2 : 3;
  }};
  try {
    app.parse(argc, argv);
    // Done before the module loads, so a bad size is refused early. No side may be under 64.
    std::tie(o.width, o.height) = q58::screen_size_option(size, {64, 64});
    o.frames = frames;
    o.snapshots = snapshots;
    o.wav = wav;
    q58::Host host(module);
    const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
    q58::PanelConfig config = q58::read_panel_config(panel_cfg, q58::module_catalog(host, module, &aircraft));
    q58::check_panel_pictures(config);
    // Warnings go to standard error and leave the exit status alone.
    for (const q58::Warning& w : config.warnings) std::cerr << q58::warning_message(w) << "\n";
    const std::vector<std::filesystem::path> paths(scripts.begin(), scripts.end());
    // The picture folder comes from panel_cfg, not from config.file, because config is moved in
    // the same call and the order in which arguments are evaluated is not fixed.
    const auto result = q58::panel::record(host, std::move(config), std::filesystem::path(panel_cfg).parent_path(),
                                           paths, o, std::cout);
    // Names only the outputs asked for: with no output option the line ends after the count of
    // updates.
    std::cout << "q58record: " << result.updates << " updates"
              << (frames.empty() ? "" : ", " + std::to_string(result.frames.size()) + " frames in " + frames)
              << (snapshots.empty() ? "" : ", the screen after each script in " + snapshots)
              << (wav.empty() ? "" : ", sound in " + wav) << "\n";
  } catch (...) {
    return q58::report_failure("q58record", statuses, [&app] { return q58::command_line_status(app); });
  }
  // Reached only when nothing was thrown. A script skipped for a gauge the module lacks does not
  // change it.
  return 0;
}

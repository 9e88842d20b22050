#include "tools/panel/recorder.h"

#include <cstdio>
#include <ostream>

#include "host/panel.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/screen.h"

namespace q58::panel {

namespace {

std::filesystem::path frame_file(const std::filesystem::path& folder, uint64_t update) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(update));
  return folder / name;
}

}  // namespace

RecordResult record(Host& host, PanelConfig config, const std::filesystem::path& panel_folder,
                    const std::vector<std::filesystem::path>& scripts, const RecordOptions& options, std::ostream& out) {
  ScenarioRunner runner(host, out, options.scenario);
  // Each gauge goes on the panel as the script's own "gauge" line would place it, so the
  // scripts address it by its name.
  const auto place = [&](const std::string& name, const Placement& placement) {
    runner.run_text("gauge \"" + name + "\"", config.file.string());
    const InstanceId id = host.instances().back();
    host.instance(id).placement = placement;
    return id;
  };
  Panel panel(host, std::move(config), place);
  Screen screen(host, panel, panel_folder);
  screen.set_size(options.width, options.height);
  RecordResult result;
  const uint64_t first = host.frame();
  if (!options.frames.empty()) std::filesystem::create_directories(options.frames);
  const render::DrawOptions draw{options.night, false};
  host.set_update_observer([&](uint64_t frame) {
    const uint64_t update = frame - first;
    result.updates = update;
    if (options.frames.empty() || update % std::max<uint32_t>(options.every, 1) != 0) return;
    const std::filesystem::path file = frame_file(options.frames, update);
    write_png(screen.draw(draw), file);
    result.frames.push_back(file);
  });
  try {
    for (const auto& script : scripts) runner.run_file(script);
  } catch (...) {
    host.set_update_observer(nullptr);
    throw;
  }
  host.set_update_observer(nullptr);
  if (!options.wav.empty() && FSSoundMixToWav(options.wav.string().c_str()) == 0)
    throw HostError("cannot write " + options.wav.string() + ": " + FSSoundLastError());
  return result;
}

}  // namespace q58::panel

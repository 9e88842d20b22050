#include "tools/panel/recorder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <sstream>

#include "base/cairo_handles.h"
#include "host/panel.h"
#include "module/sim_ids.h"
#include "screen/screen.h"
#include "soundlib/fssound_control.h"
#include "tools/panel/flight.h"

namespace q58::panel {

namespace {

std::filesystem::path frame_file(const std::filesystem::path& folder, uint64_t update) {
  char name[32];
  // Update 42 becomes frame_000042.png, so names sort in flight order up to 999999. The longest
  // 64-bit number has 20 digits and needs 31 bytes with the terminator, which fits.
  std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(update));
  return folder / name;
}

struct ScriptHead {
  std::string title;
  std::vector<std::string> needs;
};

// Scans the whole script, so several needs lines add up wherever they stand. The title is the
// first other comment line with text before its colon; without one, or if the file cannot be
// opened, the file's stem serves.
ScriptHead read_head(const std::filesystem::path& script) {
  ScriptHead head;
  std::ifstream in(script);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("# ", 0) != 0) continue;
    const std::string text = line.substr(2);
    if (text.rfind("needs:", 0) == 0) {
      std::istringstream words(text.substr(6));
      for (std::string w; words >> w;) head.needs.push_back(w);
    } else if (head.title.empty()) {
      head.title = text.substr(0, text.find(':'));  // "Taxi: what it does" is titled "Taxi"
    }
  }
  if (head.title.empty()) head.title = script.stem().string();
  return head;
}

std::string lacking(const Host& host, const ScriptHead& head) {
  std::string out;
  for (const std::string& need : head.needs)
    if (host.find_gauge(need) == nullptr && find_token(std::string_view(need)) == nullptr)
      out += (out.empty() ? "" : " ") + need;
  return out;
}

// Whether a script checks the sound-library calls ("expect sounds"): only then are they kept.
bool checks_sound_calls(const std::filesystem::path& script) {
  std::ifstream in(script);
  for (std::string line; std::getline(in, line);) {
    try {
      const std::vector<std::string> w = split_script_line(line);
      if (w.size() >= 2 && w[0] == "expect" && w[1] == "sounds") return true;
    } catch (const ScenarioError&) {
      // the runner reports the bad line when it reaches it
    }
  }
  return false;
}

std::string readings(Host& host, const Panel& panel) {
  std::string open;
  for (size_t s = 0; s < panel.section_count(); ++s)
    if (panel.section(s).kind == PanelSectionKind::Window && panel.is_open(s))
      open += (open.empty() ? "" : ", ") + cp1250_to_utf8(panel.section(s).title);
  const FlightReadings r = flight_readings(host.variables(), host.aircraft());
  char text[200];
  std::snprintf(text, sizeof text, "%4.0f rpm, %3.0f kt, %+4.1f m/s, %5.0f ft, heading %03.0f, bus %2.0f V; open: %s",
                r.rpm, r.airspeed_knots, r.climb_mps, r.altimeter, r.heading_degrees, r.bus_volts, open.c_str());
  return text;
}

// Places each gauge of the panel through the host, at its panel.cfg place, for the scripts to
// address by its name (a gauge the file places again by NAME_2, NAME_3, ...); an error names the
// panel.cfg line. The panel holds it to the end: no script may remove it.
Panel::GaugeCreator placer(Host& host, ScenarioRunner& runner, const std::string& panel_file) {
  return [&host, &runner, panel_file, placed = std::map<std::string, int>{}](const PanelGauge& gauge,
                                                                             const Placement& placement) mutable {
    const int n = ++placed[gauge.name];
    const std::string alias = n == 1 ? gauge.name : gauge.name + "_" + std::to_string(n);
    const Place at{panel_file, gauge.line};
    InstanceId id = 0;
    try {
      id = host.create(gauge.name, placement);
    } catch (const HostError& e) {
      throw ScenarioError{Error::Kind::Host, at, e.what()};
    }
    for (const std::string& error : host.take_errors()) throw ScenarioError{Error::Kind::Host, at, error};
    runner.adopt(alias, id, at);
    return id;
  };
}

// A script's line of the summary: when it ran (from the recording's first update), the events
// it sent and the sounds it played, and what the panel shows after it.
std::string summary_line(Host& host, const Panel& panel, const std::string& title, uint64_t first, uint64_t start,
                         size_t sent, uint64_t plays) {
  char line[160];
  const size_t played = size_t(plays);
  std::snprintf(line, sizeof line, "  %-14s %4.1f-%4.1f s, %2zu %-6s %2zu %-6s ", title.c_str(),
                double(start - first) / host.updates_per_second(),
                double(host.frame() - first) / host.updates_per_second(), sent, sent == 1 ? "event," : "events,",
                played, played == 1 ? "sound;" : "sounds;");
  return line + readings(host, panel) + "\n";
}

// The host's update observer for as long as it lives.
class ObserverScope {
 public:
  ObserverScope(Host& host, std::function<void(uint64_t)> observer) : host_(host) {
    host_.set_update_observer(std::move(observer));
  }
  ~ObserverScope() { host_.set_update_observer(nullptr); }
  ObserverScope(const ObserverScope&) = delete;
  ObserverScope& operator=(const ObserverScope&) = delete;

 private:
  Host& host_;
};

}  // namespace

RecordResult record(Host& host, PanelConfig config, const std::filesystem::path& panel_folder,
                    const std::vector<std::filesystem::path>& scripts, const RecordOptions& options,
                    std::ostream& out) {
  // The summary counts the plays; the calls themselves are kept only for a script that checks
  // them, and the plays on the timeline only for the WAV.
  ScenarioOptions scenario = options.scenario;
  scenario.sound_calls = std::any_of(scripts.begin(), scripts.end(), checks_sound_calls);
  ScenarioRunner runner(host, out, scenario);
  const std::string panel_file = config.file.string();  // the panel takes the configuration
  Panel panel(host, std::move(config), placer(host, runner, panel_file));
  screen::Screen screen(host, panel, panel_folder);
  screen.set_size(options.width, options.height);
  RecordResult result;
  const uint64_t first = host.frame();
  if (!options.frames.empty()) std::filesystem::create_directories(options.frames);
  const render::DrawOptions draw{options.night, false};
  {
    const ObserverScope observing(host, [&](uint64_t frame) {
      const uint64_t update = frame - first;
      result.updates = update;
      if (options.wav.empty()) FSSoundForgetPlays(FSSoundClock());
      if (options.frames.empty() || update % std::max<uint32_t>(options.every, 1) != 0) return;
      const std::filesystem::path file = frame_file(options.frames, update);
      q58::write_png(screen.draw(draw), file);
      result.frames.push_back(file);
    });
    if (!options.snapshots.empty()) std::filesystem::create_directories(options.snapshots);
    for (const auto& script : scripts) {
      const ScriptHead head = read_head(script);
      if (const std::string missing = lacking(host, head); !missing.empty()) {
        result.skipped.push_back(head.title + " (needs " + missing + ")");
        char title[64];
        std::snprintf(title, sizeof title, "  %-14s ", head.title.c_str());
        if (options.summary) out << title << "skipped: the module does not offer " << missing << " yet\n";
        continue;
      }
      const uint64_t start = host.frame();
      const size_t events = host.events().size();
      const ScenarioSummary done = runner.run_file(script);
      if (!options.snapshots.empty())
        q58::write_png(screen.draw(draw), options.snapshots / (script.stem().string() + ".png"));
      if (options.summary)
        out << summary_line(host, panel, head.title, first, start, host.events().size() - events, done.plays);
    }
  }
  if (!options.wav.empty() && FSSoundMixToWav(options.wav.string().c_str()) == 0)
    throw HostError("cannot write " + options.wav.string() + ": " + FSSoundLastError());
  return result;
}

}  // namespace q58::panel

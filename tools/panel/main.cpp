// q58panel: the Q-58's whole cockpit in a window, flown and clicked without the simulator;
// or, with --check, a panel.cfg read against the built module.
#include <FL/Fl.H>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "aircraft/checklist/checklist.h"
#include "aircraft/gauges.h"
#include "base/command_line.h"
#include "base/error.h"
#include "base/text.h"
#include "host/panel.h"
#include "host/panel_listing.h"
#include "screen/screen.h"
#include "tools/panel/flight.h"
#include "tools/panel/fltk_draw.h"
#include "tools/panel/live_sound.h"
#include "tools/panel/window.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string module;
  std::string panel;
  std::string check;
  std::string where;
  std::string size = "1024x768";
  bool night = false;
  bool silent = false;
  bool strict = false;
  bool checklist = false;
};

struct UsageError : q58::Error {
  explicit UsageError(const std::string& message) : Error(Kind::Usage, message) {}
};

struct DisplayError : q58::Error {
  DisplayError() : Error(Kind::Host, "cannot open the display (is DISPLAY set?)") {}
};

fs::path program_folder(const char* argv0) {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::absolute(argv0).parent_path() : self.parent_path();
}

std::pair<int, int> screen_size(const std::string& text) {
  const auto size = q58::width_by_height(text);
  if (!size || size->first < 320 || size->second < 240 || size->first > 8192 || size->second > 8192)
    throw UsageError{"--size wants WIDTHxHEIGHT from 320x240 to 8192x8192, not \"" + text + "\""};
  return *size;
}

// The file's warnings on the terminal; under --strict each is an error, and the first ends the run.
void report_warnings(const q58::PanelConfig& config, bool strict) {
  for (const q58::PanelWarning& w : config.warnings) {
    if (!strict) {
      std::cerr << w.message << "\n";
      continue;
    }
    std::string message = w.message;
    if (const size_t at = message.find(": warning: "); at != std::string::npos) message.erase(at, 9);
    throw q58::PanelConfigError{message, w.line};
  }
}

int run(const Options& o, const fs::path& folder) {
  const fs::path module = o.module.empty() ? folder / "ruk_Q58_v1_0.so" : fs::path(o.module);
  const fs::path config_file = !o.check.empty()  ? fs::path(o.check)
                               : o.panel.empty() ? folder / "panel" / "panel.cfg"
                                                 : fs::path(o.panel);
  q58::Host host(module);
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  const q58::GaugeCatalog catalog = q58::module_catalog(host, module, &aircraft);
  q58::PanelConfig config = q58::read_panel_config(config_file, catalog);
  q58::check_panel_pictures(config);
  report_warnings(config, o.strict);
  if (!o.check.empty()) {
    std::cout << q58::panel_listing(config);
    return 0;
  }
  const auto [width, height] = screen_size(o.size);
  const fs::path panel_folder = config.file.parent_path();
  q58::Panel panel(host, std::move(config));
  q58::panel::Screen screen(host, panel, panel_folder);
  screen.set_size(width, height);
  if (!o.where.empty()) {
    const q58::PanelPlacement* p = panel.find(o.where);
    if (p == nullptr || p->id == 0)
      throw UsageError{"the panel places no gauge \"" + o.where + "\" that the module offers"};
    const auto a = screen.screen_point(o.where, 0, 0), b = screen.screen_point(o.where, p->own_width, p->own_height);
    if (!a || !b) throw UsageError{"\"" + o.where + "\" is not in a panel window"};
    std::cout << int(a->first) << " " << int(a->second) << " " << int(b->first - a->first) << " "
              << int(b->second - a->second) << "\n";
    return 0;
  }
  if (const auto pending = panel.pending(); !pending.empty())
    std::cout << "q58panel: " << pending.size() << (pending.size() == 1 ? " gauge" : " gauges")
              << " of the panel not in this module show as labelled boxes\n";
  if (!q58::panel::display_opens()) throw DisplayError{};
  q58::panel::LiveSound sound(!o.silent, std::cout);
  q58::panel::CockpitWindow window(host, panel, screen, sound, width, height);
  window.watch(q58::panel::PanelWatch(
      [&] {
        q58::PanelConfig saved = q58::read_panel_config(config_file, catalog);
        q58::check_panel_pictures(saved);
        report_warnings(saved, o.strict);
        return saved;
      },
      panel.config()));
  window.set_night(o.night);
  window.show();
  std::cout << "q58panel: F1 lists the keys; Esc or closing the window quits\n" << std::flush;
  return Fl::run();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "The Q-58's cockpit in a window: every panel window of panel.cfg with its gauges, clickable and audible,\n"
      "flown with the keys below. With --check, reads a panel.cfg against the module and lists it.\n"
      "Exit status: 0 done, 1 the panel.cfg is wrong (FILE:LINE: what), 2 a bad option, 3 the host failed."};
  app.footer(std::string("Keys in the window:\n") + q58::panel::flight_key_help());
  Options o;
  app.add_option("panel,--panel", o.panel,
                 "the panel.cfg to open (default: panel/panel.cfg beside this program; panel.wide/panel.cfg is the "
                 "wide-screen one)");
  app.add_option("--module,-m", o.module, "the gauge module (default: ruk_Q58_v1_0.so beside this program)");
  app.add_option("--check", o.check, "read this panel.cfg, list its windows and gauges or its first error, and exit");
  app.add_flag("--strict", o.strict, "every warning about the panel.cfg is an error (exit 1)");
  app.add_option("--where", o.where, "print the screen box (x y width height) of a gauge and exit");
  app.add_option("--size", o.size, "the window's size")->capture_default_str();
  app.add_flag("--night", o.night, "start with night lighting");
  app.add_flag("--silent", o.silent, "play no sound");
  app.add_flag("--checklist", o.checklist, "print the checklist (cold and dark to shut-down, as F2 shows it) and exit");
  // 1 the panel.cfg is wrong, 2 a bad option, 3 the host, the drawing or the display failed.
  const q58::ExitStatuses statuses{[](q58::Error::Kind k) {
    using Kind = q58::Error::Kind;
    return k == Kind::Input ? 1 : k == Kind::Usage ? 2 : 3;
  }};
  try {
    app.parse(argc, argv);
    if (o.checklist) {
      std::cout << q58::checklist_text() << std::flush;
      return 0;
    }
    return run(o, program_folder(argv[0]));
  } catch (...) {
    return q58::report_failure("q58panel", statuses, [&app] { return q58::command_line_status(app); });
  }
}

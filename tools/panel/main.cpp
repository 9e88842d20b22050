// q58panel: the Q-58's whole cockpit in a window, flown and clicked without the simulator;
// or, with --check, a panel.cfg read against the built module.
#include <CLI/CLI.hpp>
#include <FL/Fl.H>

#include <cstdio>
#include <iostream>

#include "base/text.h"
#include "host/panel.h"
#include "aircraft/gauges.h"
#include "tools/panel/flight.h"
#include "tools/panel/live_sound.h"
#include "screen/screen.h"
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
};

struct UsageError {
  std::string message;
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

void print_gauge(const q58::PanelGauge& g) {
  std::cout << "  " << g.key << " " << g.name << " at " << g.x << "," << g.y;
  if (g.width) std::cout << " size " << *g.width << "x" << (g.height ? std::to_string(int(*g.height)) : "?");
  if (!g.offered) std::cout << "  (not in this module yet)";
  std::cout << "\n";
}

void print_config(const q58::PanelConfig& c) {
  size_t gauges = 0, pending = 0;
  for (const auto* list : {&c.windows, &c.virtual_cockpits})
    for (const q58::PanelWindow& w : *list)
      for (const q58::PanelGauge& g : w.gauges) ++gauges, pending += g.offered ? 0 : 1;
  std::cout << c.file.string() << ": " << c.windows.size() << " windows, " << c.virtual_cockpits.size()
            << (c.virtual_cockpits.size() == 1 ? " virtual cockpit texture, " : " virtual cockpit textures, ") << gauges << " gauges";
  if (pending > 0) std::cout << " (" << pending << " not in this module yet)";
  std::cout << "\n";
  for (const q58::PanelWindow& w : c.windows) {
    std::cout << "[Window" << (w.number < 10 ? "0" : "") << w.number << "] \"" << q58::cp1250_to_utf8(w.title) << "\" "
              << w.width << "x" << w.height.value_or(w.width) << ", " << q58::position_name(w.position) << ", ratio "
              << w.size_ratio << (w.visible ? ", open" : ", closed") << " at start";
    if (w.ident) std::cout << ", ident " << *w.ident;
    if (!w.file.empty()) std::cout << ", picture " << w.file;
    std::cout << "\n";
    for (const q58::PanelGauge& g : w.gauges) print_gauge(g);
  }
  for (const q58::PanelWindow& w : c.virtual_cockpits) {
    std::cout << "[VCockpit" << (w.number < 10 ? "0" : "") << w.number << "] texture " << w.texture << ", "
              << w.width << "x" << w.height.value_or(w.width) << "\n";
    for (const q58::PanelGauge& g : w.gauges) print_gauge(g);
  }
}

int run(const Options& o, const fs::path& folder) {
  const fs::path module = o.module.empty() ? folder / "ruk_Q58_v1_0.so" : fs::path(o.module);
  const fs::path config_file = !o.check.empty() ? fs::path(o.check) : o.panel.empty() ? folder / "panel" / "panel.cfg" : fs::path(o.panel);
  q58::Host host(module);
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  const q58::GaugeCatalog catalog = q58::module_catalog(host, module, o.strict ? nullptr : &aircraft);
  q58::PanelConfig config = q58::read_panel_config(config_file, catalog);
  if (!o.check.empty()) {
    print_config(config);
    return 0;
  }
  const auto [width, height] = screen_size(o.size);
  q58::Panel panel(host, std::move(config));
  q58::panel::Screen screen(host, panel, config_file.parent_path());
  screen.set_size(width, height);
  if (!o.where.empty()) {
    const q58::PanelPlacement* p = panel.find(o.where);
    if (p == nullptr || p->id == 0) throw UsageError{"the panel places no gauge \"" + o.where + "\" that the module offers"};
    const auto a = screen.screen_point(o.where, 0, 0), b = screen.screen_point(o.where, p->own_width, p->own_height);
    if (!a || !b) throw UsageError{"\"" + o.where + "\" is not in a panel window"};
    std::cout << int(a->first) << " " << int(a->second) << " " << int(b->first - a->first) << " " << int(b->second - a->second) << "\n";
    return 0;
  }
  if (const auto pending = panel.pending(); !pending.empty())
    std::cout << "q58panel: " << pending.size() << " gauges of the panel are not in this module yet; they show as labelled boxes\n";
  q58::panel::LiveSound sound(!o.silent, std::cout);
  const std::string title = "Q-58 panel - " + q58::cp1250_to_utf8(panel.config().windows.empty() ? "" : panel.config().windows[0].title);
  q58::panel::CockpitWindow window(host, panel, screen, sound, width, height, title);
  window.set_night(o.night);
  window.show();
  std::cout << "q58panel: F1 lists the keys; Esc or closing the window quits\n" << std::flush;
  return Fl::run();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"The Q-58's cockpit in a window: every panel window of panel.cfg with its gauges, clickable and audible,\n"
               "flown with the keys below. With --check, reads a panel.cfg against the module and lists it.\n"
               "Exit status: 0 done, 1 the panel.cfg is wrong (FILE:LINE: what), 2 a bad option, 3 the host failed."};
  app.footer(std::string("Keys in the window:\n") + q58::panel::flight_key_help());
  Options o;
  app.add_option("panel", o.panel, "the panel.cfg to open (default: panel/panel.cfg beside this program)");
  app.add_option("--module,-m", o.module, "the gauge module (default: ruk_Q58_v1_0.so beside this program)");
  app.add_option("--check", o.check, "read this panel.cfg, list its windows and gauges or its first error, and exit");
  app.add_flag("--strict", o.strict, "with --check: a gauge the module does not offer is an error, even one of the Q-58's own");
  app.add_option("--where", o.where, "print the screen box (x y width height) of a gauge and exit");
  app.add_option("--size", o.size, "the window's size")->capture_default_str();
  app.add_flag("--night", o.night, "start with night lighting");
  app.add_flag("--silent", o.silent, "play no sound");
  try {
    app.parse(argc, argv);
    return run(o, program_folder(argv[0]));
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 2;
  } catch (const q58::PanelConfigError& e) {
    std::cout.flush();
    std::cerr << e.message << "\n";
    return 1;
  } catch (const UsageError& e) {
    std::cerr << "q58panel: " << e.message << "\n";
    return 2;
  } catch (const q58::HostError& e) {
    std::cerr << "q58panel: " << e.what() << "\n";
    return 3;
  } catch (const q58::render::RenderError& e) {
    std::cerr << "q58panel: " << e.what() << "\n";
    return 3;
  }
}

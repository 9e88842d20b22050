// q58panel: the Q-58's whole cockpit in a window, flown and clicked without the simulator;
// or, with --check, a panel.cfg read against the built module; or, with --where, the screen box
// of one of its gauges. The Windows build, q58panel.exe, offers --check, --where and --strict
// alone: the window is a Linux program for now.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#ifndef _WIN32
#include "aircraft/checklist/checklist.h"
#endif
#include "base/command_line.h"
#include "base/error.h"
#include "base/text.h"
#include "host/panel.h"
#include "host/panel_listing.h"
#include "tools/panel/check.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <FL/Fl.H>

#include "aircraft/gauges.h"
#include "screen/screen.h"
#include "tools/panel/flight.h"
#include "tools/panel/fltk_draw.h"
#include "tools/panel/live_sound.h"
#include "tools/panel/window.h"
#endif

namespace {

namespace fs = std::filesystem;
using q58::UsageError;

#ifdef _WIN32
constexpr const char* kModuleName = "ruk_Q58_v1_0.gau";
#else
// The file looked for in the program's own folder when --module is not given; the help text of
// --module quotes it too.
constexpr const char* kModuleName = "ruk_Q58_v1_0.so";
#endif

// CLI11 writes into these fields through references taken in main(), so the object has to outlive
// the parse. An empty string means the option was not given, and run() picks its mode and its
// default paths by that.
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

// Asks the system for the running program's path, since argv[0] may be a bare name found through
// PATH. Only when that fails is argv[0] taken, made absolute from the current folder. run() looks
// here for the default module and panel.
fs::path program_folder(const char* argv0) {
#ifdef _WIN32
  wchar_t self[32768];
  const DWORD n = GetModuleFileNameW(nullptr, self, DWORD(std::size(self)));
  // GetModuleFileNameW returns 0 on failure and the full buffer size when the path was cut short,
  // so only a count strictly between the two is a whole path.
  if (n > 0 && n < std::size(self)) return fs::path(std::wstring(self, n)).parent_path();
  return fs::absolute(argv0).parent_path();
#else
  std::error_code ec;
  // The link leads to the real executable, so a program started through a symlink elsewhere still
  // finds the files beside the real one. The error_code form reports failure in ec instead of
  // throwing.
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::absolute(argv0).parent_path() : self.parent_path();
#endif
}

#ifndef _WIN32
// Kind::Host makes main() end with status 3, as for a module that fails.
struct DisplayError : q58::Error {
  DisplayError() : Error(Kind::Host, "cannot open the display (is DISPLAY set?)") {}
};

// Runs the window until it closes. The watch keeps references to config_file and catalog, so both
// must live until Fl::run() returns; run() holds them. The locals here refer to one another and
// are destroyed in reverse order, the window before the sound, screen and panel it uses.
int open_window(const Options& o, int width, int height, q58::Host& host, const fs::path& config_file,
                const q58::GaugeCatalog& catalog, q58::PanelConfig config) {
  // Taken before config is moved into the panel on the next line; after that, panel.config() is
  // the one to read.
  const fs::path panel_folder = config.file.parent_path();
  q58::Panel panel(host, std::move(config));
  q58::screen::Screen screen(host, panel, panel_folder);
  screen.set_size(width, height);
  if (const size_t boxes = q58::labelled_boxes(panel.config()); boxes > 0)
    std::cout << "q58panel: " << q58::count_of(boxes, "gauge") << " of the panel not in this module "
              << (boxes == 1 ? "shows as a labelled box" : "show as labelled boxes") << "\n";
  // Tried before the sound card is opened and the window built, so a missing display ends here
  // with its own message.
  if (!q58::panel::display_opens()) throw DisplayError{};
  q58::panel::LiveSound sound(!o.silent, std::cout);
  q58::panel::CockpitWindow window(host, panel, screen, sound, width, height);
  const bool strict = o.strict;
  window.watch(q58::panel::PanelWatch(
      [&config_file, &catalog, strict] { return q58::panel::read_for_window(config_file, catalog, strict); },
      panel.config()));
  window.set_night(o.night);
  window.show();
  // Flushed because Fl::run() holds the program from here on, and piped output would otherwise sit
  // in the buffer until the end.
  std::cout << "q58panel: F1 lists the keys; Esc or closing the window quits\n" << std::flush;
  return Fl::run();
}
#endif

// Goes from cheap to costly: paths and size, then the module, then the panel.cfg, then the one
// mode asked for. The value returned is the exit status; thrown errors get theirs in main().
int run(const Options& o, const fs::path& folder) {
#ifdef _WIN32
  if (o.check.empty() && o.where.empty())
    throw UsageError{
        "the cockpit window is a Linux program for now: q58panel.exe offers --check PANEL.CFG, "
        "PANEL.CFG --where GAUGE and --strict"};
#endif
  const fs::path module = o.module.empty() ? folder / kModuleName : fs::path(o.module);
  // The file of --check comes first, then the panel argument, then the default: "--where NAME"
  // alone searches panel/panel.cfg beside the program.
  const fs::path config_file = !o.check.empty()  ? fs::path(o.check)
                               : o.panel.empty() ? folder / "panel" / "panel.cfg"
                                                 : fs::path(o.panel);
  // The window's size is checked before the module loads: a bad option costs nothing.
  const auto [width, height] = q58::screen_size_option(o.size, q58::panel::kLeastWindowSize);
  q58::Host host(module);
#ifdef _WIN32
  // The loaded module alone: every gauge of the aircraft is in the released module.
  const q58::GaugeCatalog catalog = q58::module_catalog(host, module);
#else
  const std::vector<std::string> aircraft = q58::aircraft_gauge_names();
  const q58::GaugeCatalog catalog = q58::module_catalog(host, module, &aircraft);
#endif
  // Errors are kept in the config rather than ending the read at the first, so all can be reported
  // together. The window's watch reads saves through the same function with the same strictness.
  q58::PanelConfig config = q58::panel::read_for_window(config_file, catalog, o.strict);
  // Every error and warning, as a compiler reports them; a panel with errors goes no further.
  if (q58::panel::report_problems(config, std::cerr) > 0) return 1;
  // The listing goes to standard output and the problems to standard error, so the listing can be
  // redirected by itself.
  if (!o.check.empty()) {
    std::cout << q58::panel_listing(config);
    return 0;
  }
  // Needs the host and the size but no display: the box is worked out for a screen of width by
  // height, 1024x768 unless --size says otherwise.
  if (!o.where.empty()) {
    std::cout << q58::panel::where(host, std::move(config), o.where, width, height);
    return 0;
  }
#ifdef _WIN32
  return 2;  // refused above
#else
  return open_window(o, width, height, host, config_file, catalog, std::move(config));
#endif
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
#ifdef _WIN32
      "Reads a panel.cfg against the gauge module and lists its windows, gauges and views (--check), or prints\n"
      "where one of its gauges lies on the screen (--where). The cockpit window is a Linux program for now.\n"
#else
      "The Q-58's cockpit in a window: every panel window of panel.cfg with its gauges, clickable and audible,\n"
      "flown with the keys below. With --check, reads a panel.cfg against the module and lists it.\n"
#endif
      "Exit status: 0 done, 1 the panel.cfg is wrong (FILE:LINE: what), 2 a bad option, 3 the host failed."};
#ifndef _WIN32
  app.footer(std::string("Keys in the window:\n") + q58::panel::flight_key_help());
#endif
  Options o;
  // One option under two spellings, by position or as --panel, so the exclusion below covers both.
  auto* panel = app.add_option("panel,--panel", o.panel,
                               "the panel.cfg to open (default: panel/panel.cfg beside this program; "
                               "panel.wide/panel.cfg is the wide-screen one)");
  app.add_option("--module,-m", o.module,
                 std::string("the gauge module (default: ") + kModuleName + " beside this program)");
  auto* check = app.add_option(
      "--check", o.check, "read this panel.cfg, list its windows and gauges with every warning and error, and exit");
  app.add_flag("--strict", o.strict, "every warning about the panel.cfg is an error (exit 1)");
  auto* where = app.add_option("--where", o.where,
                               "print the screen box (x y width height) of a gauge (NAME or FILE!NAME) and exit");
  // The exclusions count only options given on the command line, so the default size does not
  // clash with --check.
  auto* size = app.add_option("--size", o.size, "the window's size")->capture_default_str();
  auto* night = app.add_flag("--night", o.night, "start with night lighting");
  auto* silent = app.add_flag("--silent", o.silent, "play no sound");
  // What cannot go together: --check reads its own file and opens nothing; --where prints a box.
  check->excludes(where)->excludes(panel)->excludes(size)->excludes(night)->excludes(silent);
  where->excludes(night)->excludes(silent);
#ifndef _WIN32
  auto* checklist = app.add_flag("--checklist", o.checklist,
                                 "print the checklist (cold and dark to shut-down, as F2 shows it) and exit");
  checklist->excludes(check)->excludes(where);
#endif
  // 1 the panel.cfg is wrong, 2 a bad option, 3 the host, the drawing or the display failed.
  const q58::ExitStatuses statuses{[](q58::Error::Kind k) {
    using Kind = q58::Error::Kind;
    // An Input error gives 1 and a Usage error 2; every other kind, DisplayError's Host among
    // them, gives 3.
    return k == Kind::Input ? 1 : k == Kind::Usage ? 2 : 3;
  }};
  try {
    app.parse(argc, argv);
#ifndef _WIN32
    // Answered before run(), so the checklist prints without a module, a panel.cfg or a display.
    if (o.checklist) {
      std::cout << q58::checklist_text() << std::flush;
      return 0;
    }
#endif
    return run(o, program_folder(argv[0]));
  } catch (...) {
    // CLI11 throws for --help as well as for bad options, so both arrive here. report_failure() is
    // handed no exception and must be called inside the handler, while the current one can still
    // be reached.
    return q58::report_failure("q58panel", statuses, [&app] { return q58::command_line_status(app); });
  }
}

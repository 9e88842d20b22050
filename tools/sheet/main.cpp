// q58sheet: pictures of a module's gauges as the host draws them, at chosen token values:
// one gauge, a few side by side, or a contact sheet of every gauge with its name under it; or
// the gauges a scenario script places, as they stand at its end or at one of its moments.
#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "base/command_line.h"
#include "base/error.h"
#include "base/file.h"
#include "base/text.h"
#include "host/host.h"
#include "render/renderer.h"
#include "tools/bench/scenario.h"
#include "tools/sheet/sheet.h"

namespace {

using q58::UsageError;

struct Options {
  std::string module;
  std::string out;
  std::vector<std::string> gauges;  // none: every gauge of the module
  std::vector<std::string> settings;
  std::string script;  // a scenario script run before the updates: its gauges are drawn
  std::string moment;  // ... only up to its line "# moment: NAME"
  uint32_t updates = 60;
  double scale = 1.0;
  int width = 1400;
  uint16_t language = q58::kLangCzech;  // of the bilingual bitmaps; the others have one language
  q58::render::DrawOptions draw;
};

struct Setting {
  const q58::TokenInfo* token;
  double value;
};

// "airspeed=100" or "61=100": the whole value a number (nan and inf allowed, as a script's).
Setting setting(const std::string& text) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos) throw UsageError{"--set wants TOKEN=VALUE, not \"" + text + "\""};
  const std::string name = text.substr(0, eq), number_text = text.substr(eq + 1);
  const q58::TokenInfo* token = q58::find_token(std::string_view(name));
  uint32_t number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (token == nullptr && error == std::errc() && end == name.data() + name.size()) token = q58::find_token(number);
  if (token == nullptr) {
    std::vector<std::string> names;
    for (const q58::TokenInfo& t : q58::token_table()) names.push_back(t.name);
    throw UsageError{"no token named " + name + " in the host's variable table" + q58::did_you_mean(name, names) +
                     " (q58bench --list-tokens shows them all)"};
  }
  // Decimal, or hexadecimal after 0x (com_frequency=0x2345), with an optional minus.
  const std::optional<double> value = q58::decimal_or_hex(number_text);
  if (!value) throw UsageError{"--set " + text + ": the value is not a number"};
  return {token, *value};
}

// Whole numbers are decimal: the command-line parser would read "010" as octal 8, so leading
// zeros go before it sees them.
std::string decimal(std::string text) {
  const size_t digits = text.find_first_not_of('0');
  if (text.size() > 1 && text[0] == '0' && digits != std::string::npos &&
      text.find_first_not_of("0123456789") == std::string::npos)
    text.erase(0, digits);
  return text;
}

q58::Placement scaled(const q58::Host& host, const GaugeDefinition& g, double scale) {
  const auto own = host.resources().bitmap_size(g.elements[0]->bitmap_id);
  if (scale == 1.0 || !own) return {};
  return q58::Placement{0, 0, own->width * scale, own->height * scale};
}

// The script's text, up to (not including) the line "# moment: NAME" when a moment is named.
std::string script_text(const Options& o) {
  const std::optional<std::string> whole = q58::read_text(o.script);
  if (!whole) throw UsageError{"cannot read the script " + o.script};
  if (o.moment.empty()) return *whole;
  std::istringstream text(*whole);
  const std::string mark = "# moment: " + o.moment;
  std::string kept, line;
  while (std::getline(text, line)) {
    if (line == mark) return kept;
    kept += line + "\n";
  }
  throw UsageError{"the script " + o.script + " has no line \"" + mark + "\""};
}

// Runs the script quietly; its failures are the user's to see.
std::vector<q58::InstanceId> run_script(q58::Host& host, const Options& o) {
  const std::string text = script_text(o);
  std::ostringstream ignored;
  q58::ScenarioRunner runner(host, ignored, q58::ScenarioOptions{.quiet = true});
  try {
    runner.run_text(text, o.script);
  } catch (const q58::ScenarioError& e) {
    throw UsageError(e.what());
  }
  return host.instances();
}

std::vector<q58::InstanceId> place(q58::Host& host, const Options& o) {
  std::vector<q58::InstanceId> ids;
  if (o.gauges.empty())
    for (GaugeDefinition* g : host.gauges()) ids.push_back(host.create(g->name, scaled(host, *g, o.scale)));
  for (const std::string& name : o.gauges) {
    GaugeDefinition* g = host.find_gauge(name);
    if (g == nullptr) {
      std::vector<std::string> names;
      for (GaugeDefinition* known : host.gauges()) names.push_back(known->name);
      throw UsageError{"the module has no gauge named \"" + name + "\"" + q58::did_you_mean(name, names)};
    }
    ids.push_back(host.create(name, scaled(host, *g, o.scale)));
  }
  return ids;
}

void run(const Options& o) {
  q58::Host host(o.module);
  // Set before the gauges are placed: a gauge that reads its start at install (the directional
  // gyro) starts from them too.
  for (const std::string& s : o.settings) {
    const auto [token, value] = setting(s);
    // A token the aircraft derives is held at the value, or the first update would undo it.
    if (token->derived_by != nullptr) host.variables().pin(token->token, value);
    else host.variables().set(token->token, value);
  }
  std::vector<q58::InstanceId> ids = o.script.empty() ? place(host, o) : run_script(host, o);
  if (ids.empty()) throw UsageError{"the script places no gauge"};
  host.step(o.updates);
  q58::render::ResourceBitmaps bitmaps(host.resources(), o.language);
  q58::render::Renderer renderer(bitmaps);
  std::vector<q58::sheet::Tile> tiles;
  for (q58::InstanceId id : ids)
    tiles.push_back({renderer.draw(host.instance(id), o.draw), host.instance(id).definition->name});
  if (tiles.size() == 1) return q58::write_png(tiles.front().picture, o.out);
  q58::write_png(q58::sheet::compose(tiles, o.width).get(), o.out);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Draws a module's gauges as the host shows them and writes a PNG: one gauge, several side by side,\n"
      "or (with no --gauge) a contact sheet of every gauge with its name under it.\n"
      "Exit status: 0 written, 2 a bad option, 3 the host or the drawing failed."};
  Options o;
  app.add_option("module", o.module, "the gauge module (the native .so, with its resource script beside it)")
      ->required();
  app.add_option("--out,-o", o.out, "the PNG file to write")->required();
  app.add_option("--gauge,-g", o.gauges, "a gauge to draw (repeat for several); none: every gauge");
  app.add_option("--set,-s", o.settings,
                 "TOKEN=VALUE before the gauges are placed and updated, a token by name or number (repeatable); "
                 "a derived token is held there");
  app.add_option("--script", o.script, "a scenario script to run first; its gauges are drawn (with no --gauge)")
      ->excludes(app.get_option("--gauge"));
  app.add_option("--moment", o.moment, "stop the script at its line \"# moment: NAME\"")
      ->needs(app.get_option("--script"));
  app.add_option("--updates,-u", o.updates, "updates to run before drawing, so needles settle")
      ->capture_default_str()
      ->transform(decimal, "", "decimal")
      ->check(CLI::Range(0u, 1000000u));
  app.add_option("--scale", o.scale, "size of each gauge relative to its own picture")
      ->capture_default_str()
      ->check(CLI::Range(0.05, 8.0));
  app.add_option("--width", o.width, "widest row of a sheet, in pixels")
      ->capture_default_str()
      ->transform(decimal, "", "decimal")
      ->check(CLI::Range(100, 20000));
  app.add_option("--language", o.language, "legends of the bilingual bitmaps: czech or english")
      ->transform(CLI::CheckedTransformer(
          std::map<std::string, uint16_t>{{"czech", q58::kLangCzech}, {"english", q58::kLangEnglish}}))
      ->default_str("czech");
  app.add_flag("--night", o.draw.night, "panel darkness: only the bright elements stay lit");
  app.add_flag("--overlay", o.draw.overlay, "outline every mouse area, marked with its cursor");
  // 2 a bad option, an unknown gauge or token; 3 the host, the drawing or anything else.
  const q58::ExitStatuses statuses{[](q58::Error::Kind k) { return k == q58::Error::Kind::Usage ? 2 : 3; }};
  try {
    app.parse(argc, argv);
    run(o);
  } catch (...) {
    return q58::report_failure("q58sheet", statuses, [&app] { return q58::command_line_status(app); });
  }
  return 0;
}

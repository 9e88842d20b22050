// q58bench: runs scenario scripts on a gauge module in the stand-in simulator. The language and
// every option are described at the top of tools/bench/scenario.h.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "base/command_line.h"
#include "base/error.h"
#include "host/host_error.h"
#include "soundlib/fssound_control.h"
#include "tools/bench/scenario.h"

namespace {

#if defined(_WIN32)
// Parses the command line into Options, prints the lists asked for, then runs the scripts in order
// and finally mixes the sounds played into a WAV file. Failures travel as exceptions from run() to
// main(), where one handler turns them into a message and an exit status. Host and runner live
// only inside run() and depend on each other, so the order in which they are dropped matters.
constexpr const char* kModuleHelp = "the gauge module, ruk_Q58_v1_0.gau (a Windows path: Z:/... under Wine)";
#else
constexpr const char* kModuleHelp = "the native gauge module, ruk_Q58_v1_0.so, with its resource script beside it";
#endif

// CLI11 writes into these fields through references taken in main(), so the object must stay alive
// until parsing is done.
struct Options {
  std::string module;
  std::vector<std::string> scripts;
  q58::ScenarioOptions scenario;
  std::string wav;
  bool shared_host = false;
  bool list_gauges = false;
  bool list_tokens = false;
};

void list_gauges(const q58::Host& host) {
  size_t index = 0;
  for (const GaugeDefinition* g : host.gauges())
    std::cout << index++ << " " << (g->name ? g->name : "(unnamed)") << "\n";
}

void list_tokens() {
  std::printf("%-6s %-20s %-10s %-8s %-8s %s\n", "token", "name", "unit", "start", "type", "set by");
  for (const q58::TokenInfo& t : q58::token_table()) {
    // A token without `derived_by` is one a script can set directly; a derived one has to be
    // pinned.
    const std::string by = t.derived_by ? std::string("derived by ") + t.derived_by + " (pin it)" : "settable";
    std::printf("%-6u %-20s %-10s %-8s %-8s %s\n", unsigned(t.token), t.name, t.unit,
                q58::token_value_text(t, t.start).c_str(), t.type == q58::TokenType::Integer ? "integer" : "float",
                by.c_str());
  }
}

// Prints "passed" for whatever it is given, so a failed script has to leave run_file as an
// exception before this is reached.
void summary(const std::string& script, const q58::ScenarioSummary& s) {
  std::cout << script << ": passed, " << s.expectations << (s.expectations == 1 ? " expectation" : " expectations")
            << " met, " << s.updates << (s.updates == 1 ? " update" : " updates") << " run\n";
}

int run(const Options& o) {
  if (o.list_tokens) list_tokens();
  // The host is a temporary that ends with this statement, so the module is not loaded twice when
  // scripts follow.
  if (o.list_gauges) list_gauges(q58::Host(o.module));
  std::unique_ptr<q58::Host> host;
  std::unique_ptr<q58::ScenarioRunner> runner;
  for (const std::string& script : o.scripts) {
    // With --shared-host only the first script gets here; without it, each script does.
    if (!host || !o.shared_host) {
      // The runner was built on a reference to the host, so it has to go first.
      runner.reset();
      host.reset();  // one host at a time: the old one goes before the new one loads the module
      host = std::make_unique<q58::Host>(o.module);
      runner = std::make_unique<q58::ScenarioRunner>(*host, std::cout, o.scenario);
    }
    summary(script, runner->run_file(script));
  }
  // Both go before the mix is written, so sound calls made during teardown are already recorded by
  // then.
  runner.reset();
  host.reset();
  if (!o.wav.empty() && FSSoundMixToWav(o.wav.c_str()) == 0)
    throw q58::HostError("cannot write " + o.wav + " (check that its folder exists and is writable)");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Runs scenario scripts on a gauge module in the stand-in simulator, each on a fresh host.\n"
      "The script language is described at the top of tools/bench/scenario.h.\n"
      "Exit status: 0 all passed, 1 an expectation failed, 2 a bad script line or option, 3 the host failed."};
  Options o;
  app.add_option("module", o.module, kModuleHelp)->required();
  app.add_option("scripts", o.scripts, "scenario scripts, each run on a fresh host unless --shared-host");
  app.add_flag("--quiet,-q", o.scenario.quiet, "print only tooltips asked for, the summary lines and failures");
  app.add_flag("--trace,-t", o.scenario.trace,
               "after every update, print what changed since the previous one, with the script line");
  app.add_flag("--shared-host", o.shared_host, "run the scripts one after another on one host, keeping its gauges");
  app.add_option("--wav", o.wav, "mix every sound played into this WAV file");
  app.add_flag("--list-gauges", o.list_gauges, "print the module's gauges in registry order");
  app.add_flag("--list-tokens", o.list_tokens,
               "print the host's tokens: number, name, unit, start value, type, settable or derived");
  // 1 an expectation failed, 2 a bad script line or option, 3 the host or anything else failed.
  const q58::ExitStatuses statuses{[](q58::Error::Kind k) {
    using Kind = q58::Error::Kind;
    // Kinds not named here fall to 3, so a newly added kind counts as a host failure until it is
    // listed.
    return k == Kind::Expectation ? 1 : k == Kind::Script || k == Kind::Usage ? 2 : 3;
  }};
  try {
    app.parse(argc, argv);
    // Scripts cannot be marked as required, because a list option alone is a complete command.
    // Throwing CLI11's own error type sends this down the same path as a bad option.
    if (o.scripts.empty() && !o.list_gauges && !o.list_tokens)
      throw CLI::ValidationError("scripts", "give at least one scenario script (or --list-gauges, --list-tokens)");
#if defined(_WIN32)
    // Line ends as on Linux, so both builds print the very same bytes.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    return run(o);
  } catch (...) {
    // The exception is still being handled during this call, so the functions called can rethrow
    // it to learn its type.
    return q58::report_failure("q58bench", statuses, [&app] { return q58::command_line_status(app); });
  }
}

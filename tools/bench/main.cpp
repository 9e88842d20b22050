// q58bench: runs scenario scripts on a gauge module in the stand-in simulator.
#include <CLI/CLI.hpp>

#include <iostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

#include "soundlib/fssound_control.h"
#include "tools/bench/scenario.h"

int main(int argc, char** argv) {
  CLI::App app{"Runs scenario scripts on a gauge module in the stand-in simulator.\n"
               "Exit status: 0 all passed, 1 an expectation failed, 2 a bad script line, 3 the host failed."};
  std::string module;
  std::vector<std::string> scripts;
  q58::ScenarioOptions options;
  std::string wav;
  app.add_option("module", module, "the gauge module (.gau, or the native .so)")->required();
  app.add_option("scripts", scripts, "scenario scripts, run in order on one host")->required();
  app.add_flag("--quiet,-q", options.quiet, "print only tooltips and failures");
  app.add_flag("--trace,-t", options.trace, "print every gauge after every update");
  app.add_option("--wav", wav, "mix every sound played into this WAV file");
  CLI11_PARSE(app, argc, argv);
#if defined(_WIN32)
  // Line ends as on Linux, so both builds print the very same bytes.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  try {
    q58::Host host(module);
    q58::ScenarioRunner runner(host, std::cout, options);
    for (const auto& script : scripts) runner.run_file(script);
    if (!wav.empty() && FSSoundMixToWav(wav.c_str()) == 0) {
      std::cerr << "q58bench: cannot write " << wav << "\n";
      return 3;
    }
  } catch (const q58::ScenarioError& e) {
    std::cout.flush();
    std::cerr << e.message << "\n";
    return e.kind == q58::ScenarioError::Kind::Expectation ? 1 : e.kind == q58::ScenarioError::Kind::Script ? 2 : 3;
  } catch (const q58::HostError& e) {
    std::cerr << "q58bench: " << e.what() << "\n";
    return 3;
  }
  return 0;
}

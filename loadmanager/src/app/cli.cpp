#include "cli.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

#include "save.h"

namespace q58lm {

int RunCommandLine(int argc, char** argv) {
  CLI::App app{
      "Q-58 Load Manager: sets the payload of the Q-58 in aircraft.cfg.\n"
      "Without arguments it opens its window. With arguments it does the window's Save without\n"
      "a window, on aircraft.cfg in the current directory: it replaces the five\n"
      "station_load.0 .. station_load.4 lines (weights in kilograms, written in pounds) and the\n"
      "eyepoint line, prints \"Over Weight!\" to standard error when the weights plus 730 kg\n"
      "exceed 1350 kg (the file is saved all the same), and on a failure prints the error's\n"
      "text to standard error and exits with status 1, leaving the file as it was.\n"
      "Weights are whole numbers (as in the window: leading blanks, a sign, decimal, or\n"
      "hexadecimal after $ or 0x); a weight not given takes the window's default.\n"
      "Example: Q58LoadManager --pilot 80 --copilot 80 --left 0 --right 0 --baggage 5 --view starboard",
      "Q58LoadManager"};
  ValuesForm form;
  std::string view = "portside";
  const char* names[kStationCount] = {"--pilot", "--copilot", "--left", "--right", "--baggage"};
  const char* helps[kStationCount] = {"pilot's weight, kg (default 80)", "copilot's weight, kg (default 80)",
                                      "left passenger's weight, kg (default 0)",
                                      "right passenger's weight, kg (default 0)", "baggage weight, kg (default 5)"};
  for (int i = 0; i < kStationCount; ++i) {
    app.add_option(names[i], form.weights[static_cast<size_t>(i)], helps[i])->type_name("KG");
  }
  app.add_option("--view", view, "seat the cockpit is viewed from: portside (default) or starboard")
      ->type_name("SEAT")
      ->transform(CLI::IsMember({"portside", "starboard"}, CLI::ignore_case));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  form.portside = view == "portside";

  ConfigLines table;
  SaveResult result = Save(table, form);
  if (!form.warning.empty()) std::cerr << form.warning << '\n';
  if (!result.ok) {
    std::cerr << result.message << '\n';
    return 1;
  }
  return 0;
}

}  // namespace q58lm

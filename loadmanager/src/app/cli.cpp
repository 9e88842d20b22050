/*
 * Turns the command-line arguments into a ValuesForm, hands it to Save and turns the SaveResult
 * into text and an exit status. Parsing comes first, so a bad argument returns before Save is
 * called. FileNameForMessages serves the messages alone; Save is not given its result. Exceptions
 * that are not parse errors leave RunCommandLine, and main's catch passes them to
 * ReportUnexpectedFailure.
 */
#include "loadmanager/src/app/cli.h"

#include <exception>
#include <new>

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "loadmanager/src/core/save.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace q58lm {

namespace {

// The current directory's aircraft.cfg with its folder, as the messages name it (on Windows in
// the system's 8-bit code page, as every text of the program).
std::string FileNameForMessages() {
#ifdef _WIN32
  wchar_t dir[32768];
  const DWORD n = ::GetCurrentDirectoryW(32768, dir);
  // 0 means the call failed, and a count of 32768 or more that the buffer was too small. The bare
  // file name then stands in, so the message still goes out.
  if (n == 0 || n >= 32768) return std::string(kFileName);
  std::wstring wide(dir, n);
  if (wide.back() != L'\\') wide += L'\\';
  wide += L"aircraft.cfg";
  // The length is passed explicitly, so the size counts no terminating zero and the string gets
  // exactly the converted bytes.
  const int size =
      ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string name(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.c_str(), static_cast<int>(wide.size()), name.data(), size, nullptr, nullptr);
  return name;
#else
  // With an error_code, current_path reports a failure, such as a deleted folder, without
  // throwing.
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::current_path(ec);
  if (ec) return std::string(kFileName);
  return (dir / std::string(kFileName)).string();
#endif
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app{
      "Q-58 Load Manager: sets the payload of the Q-58 in aircraft.cfg.\n"
      "Without arguments it opens its window. With arguments it does the window's Save without\n"
      "a window, on aircraft.cfg in the current directory: it replaces the five\n"
      "station_load.0 .. station_load.4 lines (weights in kilograms, written in pounds) and the\n"
      "eyepoint line, prints \"Over Weight!\" to standard error when the weights plus 730 kg\n"
      "exceed 1350 kg (the file is saved all the same), and prints one line naming the file\n"
      "and the lines it wrote. On a failure it prints the file's name and the error's text to\n"
      "standard error.\n"
      "Exit status: 0 saved; 1 the Save failed and the file is as it was; 2 bad arguments\n"
      "(nothing done); 3 the Save failed while the file was being rewritten in place, so the\n"
      "file may be incomplete.\n"
      "Weights are whole numbers (as in the window: leading blanks, a sign, decimal, or\n"
      "hexadecimal after $ or 0x); a weight not given takes the window's default.\n"
      "Example: Q58LoadManager --pilot 80 --copilot 80 --left 0 --right 0 --baggage 5 --view starboard",
      "Q58LoadManager"};
  ValuesForm form;
  std::string view = "portside";
  // The index is the station number, in the same order as Edit1 .. Edit5 in the window; names,
  // helps and form.weights must keep in step.
  const char* names[kStationCount] = {"--pilot", "--copilot", "--left", "--right", "--baggage"};
  const char* helps[kStationCount] = {"pilot's weight, kg (default 80)", "copilot's weight, kg (default 80)",
                                      "left passenger's weight, kg (default 0)",
                                      "right passenger's weight, kg (default 0)", "baggage weight, kg (default 5)"};
  for (int i = 0; i < kStationCount; ++i) {
    // Bound straight to the form's element, so an option not given leaves the value ValuesForm
    // started with.
    app.add_option(names[i], form.weights[static_cast<size_t>(i)], helps[i])->type_name("KG");
  }
  // The transform replaces the input with the matching member: "Starboard" becomes "starboard",
  // which the exact comparison after parsing relies on.
  app.add_option("--view", view, "seat the cockpit is viewed from: portside (default) or starboard")
      ->type_name("SEAT")
      ->transform(CLI::IsMember({"portside", "starboard"}, CLI::ignore_case));

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help prints the text above and ends with 0; every bad argument with 2.
    return app.exit(e, out, err) == 0 ? kExitSaved : kExitBadArguments;
  }
  form.portside = view == "portside";

  ConfigLines table;
  SaveResult result = Save(table, form);
  const std::string file = FileNameForMessages();
  // Printed before the result is looked at, so a warning shows even when the Save failed.
  if (!form.warning.empty()) err << form.warning << '\n';
  if (!result.ok) {
    err << file << ": " << result.message << '\n';
    return result.file_may_be_incomplete ? kExitFileMayBeIncomplete : kExitSaveFailed;
  }
  std::string line = file + " saved:";
  for (size_t i = 0; i < result.written.size(); ++i) line += (i == 0 ? " " : " | ") + result.written[i];
  out << line << '\n';
  return kExitSaved;
}

int ReportUnexpectedFailure(std::ostream& err) noexcept {
  try {
    try {
      // Rethrows the exception being handled to find its type; with none in flight this would end
      // the program, so call it only from a catch block.
      throw;
    } catch (const std::bad_alloc&) {
      err << "Q58LoadManager: out of memory\n";
    } catch (const std::exception& e) {
      err << "Q58LoadManager: " << e.what() << "\n";
    } catch (...) {
      err << "Q58LoadManager: failed in an unknown way\n";
    }
  } catch (...) {
    // Writing the message failed too: the status still goes out.
  }
  return kExitFileMayBeIncomplete;
}

}  // namespace q58lm

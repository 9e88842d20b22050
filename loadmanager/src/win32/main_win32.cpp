// Q58LoadManager.exe: without arguments the payload window; with arguments the same Save
// without a window (see --help), its messages on the console or the redirected streams.
#include <sstream>
#include <string>
#include <vector>

#include "loadmanager/src/app/cli.h"
#include "loadmanager/src/win32/text_win32.h"
#include "loadmanager/src/win32/tform1_win32.h"

#include <shellapi.h>

// The window or the command line; what escapes both is said in a message box (a Windows
// program has no console to write to when started from Explorer) and on standard error.
static int Run(HINSTANCE instance, int show_command) {
  int argc = 0;
  LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &argc);
  if (wide && argc > 1) {
    std::vector<std::string> args;
    for (int i = 0; i < argc; ++i) args.push_back(q58lm::Narrow(wide[i]));
    ::LocalFree(wide);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::ostringstream out, err;
    const int status = q58lm::RunCommandLine(argc, argv.data(), out, err);
    const q58lm::ConsoleStreams streams;
    streams.Out(out.str());
    streams.Err(err.str());
    return status;
  }
  if (wide) ::LocalFree(wide);

  q58lm::TForm1 Form1(instance);
  if (!Form1.Create()) {
    ::MessageBoxW(nullptr, L"The window could not be created.", L"Q58LoadManager", MB_OK | MB_ICONERROR);
    return 1;
  }
  Form1.Show(show_command);
  return Form1.Run();
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE /*previous*/, LPSTR /*command_line*/, int show_command) {
  try {
    return Run(instance, show_command);
  } catch (...) {
    std::ostringstream err;
    const int status = q58lm::ReportUnexpectedFailure(err);
    const q58lm::ConsoleStreams streams;
    streams.Err(err.str());
    ::MessageBoxW(nullptr, q58lm::WideFromNarrow(err.str()).c_str(), L"Q58LoadManager", MB_OK | MB_ICONERROR);
    return status;
  }
}

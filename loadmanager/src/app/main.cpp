// Q58LoadManager: without arguments the payload window; with arguments the same Save
// without a window (see --help).
#include <FL/Fl.H>

#include <csignal>

#include "loadmanager/src/app/cli.h"
#include "loadmanager/src/app/tform1.h"

int main(int argc, char** argv) {
  // A file-size limit makes writes fail with an error (reported, file kept) instead of a signal.
  std::signal(SIGXFSZ, SIG_IGN);
  try {
    if (argc > 1) return q58lm::RunCommandLine(argc, argv);
    q58lm::TForm1 Form1;
    Form1.show();
    return Fl::run();
  } catch (...) {
    return q58lm::ReportUnexpectedFailure();
  }
}

// Helpers shared by the load manager's tests: temporary folders, files, child processes, Xvfb.
#pragma once

#include <gtest/gtest.h>

#include <sys/types.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace q58lm::test {

// The folders and programs the build tells the tests (compile definitions).
std::string CasesDir();                               // loadmanager/tests/cases
std::string FixturesDir();                            // ../shared/fixtures/aircraft-cfg beside the repository
std::string OutputDir(const std::string& test_name);  // build/.../test-output/<name>, created
std::string ProgramPath();                            // the built Q58LoadManager
std::string WindowsProgramPath();                     // Q58LoadManager.exe of the Windows build (empty: none)
// WINEPREFIX (a prefix of the load manager's tests) and WINEDEBUG=-all; no display unless
// one is given.
std::map<std::string, std::string> WineEnvironment(const std::string& display = "");

// Empty when the fixtures folder holds at least one .cfg file; otherwise what is missing,
// naming the folder.
std::string FixturesMissing();
// Q58_REQUIRE_FIXTURES=1 in the environment (CI): a test that needs the real files then fails
// without them instead of skipping.
bool FixturesRequired();

// Keeps the Wine server of that prefix running between the programs a test starts (each
// start then takes a tenth of a second, not one or two), and ends it and all its programs.
// Wine's desktop keeps the display it was started with: the one the test's windows go to.
class WineServer {
 public:
  explicit WineServer(const std::string& display = "");
  ~WineServer();
  WineServer(const WineServer&) = delete;
  WineServer& operator=(const WineServer&) = delete;
};

// A fresh folder under $TMPDIR (or /tmp), removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string ReadFile(const std::string& path);  // whole file, bytes; throws when unreadable
void WriteFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);
bool Exists(const std::string& path);
std::vector<std::string> Entries(const std::string& dir);  // names in a folder, sorted

// A small aircraft.cfg with the five station lines and the eyepoint, CR LF throughout.
std::string SmallConfig();

// Changes the current directory for the life of the object.
class ScopedCwd {
 public:
  explicit ScopedCwd(const std::string& dir);
  ~ScopedCwd();

 private:
  std::string old_;
};

struct ProcessResult {
  int exit_code = -1;  // the exit status, or 128 + signal
  std::string out;
  std::string err;
};
// Runs a program (argv[0] a path or a name looked up in PATH) in the folder cwd with extra
// environment variables, waiting at most timeout_s seconds (then it is killed).
ProcessResult Run(const std::vector<std::string>& argv, const std::string& cwd = ".",
                  const std::map<std::string, std::string>& env = {}, double timeout_s = 60);

// Starts a program without waiting; returns its process id.
pid_t Spawn(const std::vector<std::string>& argv, const std::string& cwd, const std::map<std::string, std::string>& env,
            const std::string& log_path);
// Ends a process started by Spawn (SIGTERM, then SIGKILL after a grace time); returns the exit code.
int Stop(pid_t pid, double grace_s = 5);
// Waits for a process started by Spawn to end by itself; returns its exit code, or -1 on timeout.
int WaitExit(pid_t pid, double timeout_s);

// Runs fn in a child process (for process-wide changes: user id, limits, mount namespace) and
// returns the text it returned: empty for success, a failure description otherwise, or
// "SKIP: reason".
std::string InChild(const std::function<std::string()>& fn);

// An X server of its own (Xvfb on a free display, found with -displayfd), for the life of
// the object. DISPLAY is set for this process while it runs.
class Xvfb {
 public:
  explicit Xvfb(const std::string& screen = "800x600x24");
  ~Xvfb();
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;
  const std::string& display() const { return display_; }  // ":N"
  bool ok() const { return !display_.empty(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
  std::string old_display_;
  bool had_display_ = false;
};

// A screenshot of a window (or "root") on the display, with ImageMagick's import.
bool Screenshot(const std::string& display, const std::string& window, const std::string& path);

// A binary PPM (P6) read into RGB bytes.
struct Rgb {
  int w = 0, h = 0;
  std::vector<unsigned char> px;  // w * h * 3
};
bool ReadPpm(const std::string& path, Rgb& image);

}  // namespace q58lm::test

// At the start of a test (or its SetUp) over the real aircraft.cfg files: skips the test when
// they are not there, or fails it when they are required.
#define Q58LM_NEED_FIXTURES()                                                            \
  do {                                                                                   \
    const std::string q58lm_missing = ::q58lm::test::FixturesMissing();                  \
    if (!q58lm_missing.empty()) {                                                        \
      if (::q58lm::test::FixturesRequired()) GTEST_FAIL() << q58lm_missing;              \
      GTEST_SKIP() << q58lm_missing << " (Q58_REQUIRE_FIXTURES=1 makes this a failure)"; \
    }                                                                                    \
  } while (0)

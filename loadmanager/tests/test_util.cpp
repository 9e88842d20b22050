/*
 * Gives the tests scratch folders, file access, child processes and a virtual display. Commands go
 * either through Run, which collects both output streams and waits for the end, or through Spawn,
 * whose caller must collect the child later with WaitExit or Stop; one helper starts both kinds
 * and another turns the wait status into an exit code. TempDir, ScopedCwd, WineServer and Xvfb
 * hold a resource for as long as the object lives. ScopedCwd and Xvfb change the working directory
 * and DISPLAY of the whole test process, so nested ones must end in reverse order.
 */
#include "loadmanager/tests/test_util.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace q58lm::test {

namespace fs = std::filesystem;

std::string CasesDir() { return Q58LM_CASES_DIR; }
std::string FixturesDir() { return Q58LM_FIXTURES_DIR; }

// Empty as soon as one .cfg is found, otherwise the reason. With an error code the iterator does
// not throw on an unreadable folder: the loop is skipped, and ec tells that case from a folder
// without .cfg files.
std::string FixturesMissing() {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(FixturesDir(), ec))
    if (e.path().extension() == ".cfg") return "";
  if (ec) return "the folder of real aircraft.cfg files, " + FixturesDir() + ", cannot be read: " + ec.message();
  return "the folder of real aircraft.cfg files, " + FixturesDir() + ", holds no .cfg file";
}

// Only the exact value "1" counts; unset, empty or "true" all mean not required.
bool FixturesRequired() {
  const char* v = std::getenv("Q58_REQUIRE_FIXTURES");
  return v != nullptr && std::string_view(v) == "1";
}
std::string ProgramPath() { return Q58LM_PROGRAM; }
std::string WindowsProgramPath() { return Q58LM_WINDOWS_PROGRAM; }

std::map<std::string, std::string> WineEnvironment(const std::string& display) {
  return {{"WINEPREFIX", Q58LM_WINEPREFIX}, {"WINEDEBUG", "-all"}, {"DISPLAY", display}};
}

// The server, and the services Wine's start-up leaves running beside it, go on in the
// background with the streams they were given: here not the pipes of a Run, which would wait
// for them to close.
WineServer::WineServer(const std::string& display) {
  // With -p60 the server stays for 60 seconds after its last client leaves, so programs a test
  // starts one after another find it still running.
  WaitExit(Spawn({"wineserver", "-p60"}, ".", WineEnvironment(display), "/dev/null"), 120);
  WaitExit(Spawn({"wineboot"}, ".", WineEnvironment(display), "/dev/null"), 120);
}
WineServer::~WineServer() { WaitExit(Spawn({"wineserver", "-k"}, ".", WineEnvironment(), "/dev/null"), 60); }

std::string OutputDir(const std::string& test_name) {
  std::string dir = std::string(Q58LM_TEST_OUTPUT_DIR) + "/" + test_name;
  fs::create_directories(dir);
  return dir;
}

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp writes the final name over the X's, so it needs this string's own writable buffer. An
  // empty TMPDIR counts as unset.
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/q58lm-test-XXXXXX";
  if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp: " + std::string(std::strerror(errno)));
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // Give back write permission where a test took it away, then remove everything.
  for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    // The folder is opened up before the iterator steps into it. Files need nothing, since
    // removing an entry takes write permission on its folder. Links are skipped because chmod
    // would follow them and change a folder outside the tree.
    if (it->is_directory(ec) && !it->is_symlink(ec)) ::chmod(it->path().c_str(), 0700);
  }
  ::chmod(path_.c_str(), 0700);
  fs::remove_all(path_, ec);
}

// Holds the six lines a Save rewrites. The line ends are CR LF already, but the space before each
// = is not how Save writes a station line, so saved bytes differ from these even for equal
// weights.
std::string SmallConfig() {
  return "[WEIGHT_AND_BALANCE]\r\n"
         "station_load.0 = 170, -0.32, 0, -0.72\r\n"
         "station_load.1 = 170, -0.32, 0, -0.72\r\n"
         "station_load.2 = 0, -2.78, 0, -0.94\r\n"
         "station_load.3 = 0, -2.78, 0, -0.94\r\n"
         "station_load.4 = 20, -4.18, 0, -1.05\r\n"
         "[Views]\r\n"
         "eyepoint = -0.9, -1.17, 1.23\r\n";
}

// Throws where the file cannot be opened, so a missing file is not taken for an empty one, which
// gives "".
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// An existing file is truncated, not replaced, so it keeps its inode and its hard links. The mode
// is set after the stream has closed, which makes it independent of the umask and lets a read-only
// mode be asked for.
void WriteFile(const std::string& path, const std::string& bytes, mode_t mode) {
  {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot write " + path);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path);
  }
  ::chmod(path.c_str(), mode);
}

// lstat does not follow links, so a dangling link exists too.
bool Exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

ScopedCwd::ScopedCwd(const std::string& dir) {
  old_ = fs::current_path().string();
  fs::current_path(dir);
}

ScopedCwd::~ScopedCwd() {
  std::error_code ec;
  fs::current_path(old_, ec);
}

namespace {

// Runs in the forked child and leaves it by _exit, so the test program's exit handlers and
// unflushed output are not run a second time there. 126 means the folder could not be entered, 127
// that the program could not be started.
[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const std::string& cwd,
                            const std::map<std::string, std::string>& env) {
  if (::chdir(cwd.c_str()) != 0) _exit(126);
  // Adds to the inherited environment and overwrites equal names; a PATH given here already counts
  // for execvp's search.
  for (const auto& [k, v] : env) ::setenv(k.c_str(), v.c_str(), 1);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ::execvp(args[0], args.data());
  _exit(127);
}

// A death by signal becomes 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProcessResult Run(const std::vector<std::string>& argv, const std::string& cwd,
                  const std::map<std::string, std::string>& env, double timeout_s) {
  int out[2], err[2];
  // dup2 clears close-on-exec on the copies, so the program keeps only streams 1 and 2. A pipe end
  // left open elsewhere would hold back the end of file that Run waits for.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull >= 0) ::dup2(devnull, 0);
    ExecChild(argv, cwd, env);
  }
  ::close(out[1]);
  ::close(err[1]);
  ProcessResult r;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_s);
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  int open_fds = 2;
  bool killed = false;
  // Both pipes are drained together, as a child blocked on one full pipe would never finish the
  // other. The loop ends when both streams close, not when the child exits, so a background
  // process that inherited them holds Run until the timeout.
  while (open_fds > 0) {
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) {
      ::kill(pid, SIGKILL);
      killed = true;
      break;
    }
    if (::poll(fds, 2, left) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n <= 0) {
        ::close(fds[i].fd);
        // poll ignores a negative descriptor, so the closed stream no longer wakes it.
        fds[i].fd = -1;
        --open_fds;
      } else {
        (i == 0 ? r.out : r.err).append(buf, static_cast<size_t>(n));
      }
    }
  }
  for (auto& f : fds)
    if (f.fd >= 0) ::close(f.fd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  r.exit_code = ExitCode(status);
  if (killed) r.err += "\n[killed after timeout]";
  return r;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& cwd, const std::map<std::string, std::string>& env,
            const std::string& log_path) {
  pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("fork");
  if (pid == 0) {
    // Opened before ExecChild changes folder: a relative log_path is resolved against the caller's
    // folder, not cwd.
    int log = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (log >= 0) {
      ::dup2(log, 1);
      ::dup2(log, 2);
    }
    int devnull = ::open("/dev/null", O_RDONLY);
    if (devnull >= 0) ::dup2(devnull, 0);
    ExecChild(argv, cwd, env);
  }
  return pid;
}

// Asks every 20 ms without blocking, and asks before looking at the clock, so a child that has
// already ended is collected even with a timeout of 0. On a timeout the result is -1 and the child
// runs on, still to be collected.
int WaitExit(pid_t pid, double timeout_s) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout_s);
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) return ExitCode(status);
    if (r < 0) return -1;
    if (std::chrono::steady_clock::now() > deadline) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int Stop(pid_t pid, double grace_s) {
  // kill would take 0 as the caller's whole process group and -1 as every process it may signal.
  if (pid <= 0) return -1;
  ::kill(pid, SIGTERM);
  int code = WaitExit(pid, grace_s);
  if (code == -1) {
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    code = ExitCode(status);
  }
  return code;
}

// Runs fn in a forked copy of the test, so what it changes in its process, such as the working
// directory, does not reach the caller; only the text comes back.
std::string InChild(const std::function<std::string()>& fn) {
  int p[2];
  if (::pipe2(p, O_CLOEXEC) != 0) return "pipe failed";
  pid_t pid = ::fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    ::close(p[0]);
    std::string text;
    try {
      text = fn();
    } catch (const std::exception& e) {
      text = std::string("exception: ") + e.what();
    }
    size_t done = 0;
    while (done < text.size()) {
      ssize_t n = ::write(p[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    _exit(0);
  }
  ::close(p[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(p[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  ::close(p[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The number is the raw wait status, not an exit code: an exit with 1 shows as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    text += " [child ended abnormally: " + std::to_string(status) + "]";
  return text;
}

Xvfb::Xvfb(const std::string& screen) {
  int p[2];
  // A plain pipe without close-on-exec, because Xvfb must inherit the write end to report its
  // display number.
  if (::pipe(p) != 0) return;
  pid_ = ::fork();
  if (pid_ < 0) return;
  if (pid_ == 0) {
    ::close(p[0]);
    int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      ::dup2(devnull, 0);
      ::dup2(devnull, 1);
      ::dup2(devnull, 2);
    }
    std::string fd = std::to_string(p[1]);
    ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp", "-noreset",
             static_cast<char*>(nullptr));
    _exit(127);
  }
  ::close(p[1]);
  std::string number;
  pollfd pfd{p[0], POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    if (::poll(&pfd, 1, 200) > 0) {
      char c;
      ssize_t n = ::read(p[0], &c, 1);
      // End of file before the newline means Xvfb has gone or never started, so there is no need
      // to wait out the 20 seconds.
      if (n <= 0) break;
      if (c == '\n') break;
      number += c;
    }
  }
  ::close(p[0]);
  if (number.empty()) {
    Stop(pid_, 2);
    pid_ = -1;
    return;
  }
  display_ = ":" + number;
  const char* old = std::getenv("DISPLAY");
  had_display_ = old != nullptr;
  if (old) old_display_ = old;
  ::setenv("DISPLAY", display_.c_str(), 1);
}

Xvfb::~Xvfb() {
  if (pid_ > 0) Stop(pid_, 5);
  if (had_display_) ::setenv("DISPLAY", old_display_.c_str(), 1);
  else ::unsetenv("DISPLAY");
}

bool Screenshot(const std::string& display, const std::string& window, const std::string& path) {
  ProcessResult r = Run({"import", "-display", display, "-window", window, "-depth", "8", path}, ".", {}, 30);
  return r.exit_code == 0 && Exists(path);
}

// Reads binary PPM with one byte per colour. On false, w and h may already be overwritten, while
// px is untouched.
bool ReadPpm(const std::string& path, Rgb& image) {
  std::string bytes;
  try {
    bytes = ReadFile(path);
  } catch (...) {
    return false;
  }
  std::istringstream in(bytes);
  std::string magic;
  int maxval = 0;
  in >> magic;
  auto skip_comments = [&in] {
    in >> std::ws;
    while (in.peek() == '#') {
      std::string line;
      std::getline(in, line);
      in >> std::ws;
    }
  };
  skip_comments();
  in >> image.w;
  skip_comments();
  in >> image.h;
  skip_comments();
  in >> maxval;
  // Exactly one whitespace byte ends the header; skipping more could swallow pixels whose value
  // looks like a space.
  in.get();
  if (magic != "P6" || image.w <= 0 || image.h <= 0 || maxval != 255) return false;
  // Three bytes a pixel: after the 11-byte header "P6 2 1 255" with its newline, a 2 by 1 image
  // needs 6 more, 17 in all. Bytes beyond that are ignored.
  const size_t size = static_cast<size_t>(image.w) * static_cast<size_t>(image.h) * 3;
  const auto start = static_cast<size_t>(in.tellg());
  if (bytes.size() < start + size) return false;
  image.px.assign(bytes.begin() + static_cast<std::ptrdiff_t>(start),
                  bytes.begin() + static_cast<std::ptrdiff_t>(start + size));
  return true;
}

}  // namespace q58lm::test

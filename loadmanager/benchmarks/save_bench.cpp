// Time of a Save on a 999-line aircraft.cfg against a plain copy of the same file with cp and
// sync, on the same disk. The folder is $Q58LM_BENCH_DIR, else the current directory.
//
//   Save        the whole Save sequence: read, check, build the lines, write a new file
//               beside the old one, fsync it, rename it over the old one, fsync the folder
//   CpSync      the programs cp (the file to a second name) and then sync, as a shell runs them
//   Cp          cp alone, without sync, for reference
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "loadmanager/src/core/save.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string g_dir;

// A realistic 999-line file: the station lines and eyepoint among ordinary configuration text.
std::string BigConfig() {
  std::string bytes;
  for (int k = 1; k <= 999; ++k) {
    if (k == 500) bytes += "station_load.0 = 170, -0.32, 0, -0.72\r\n";
    else if (k >= 501 && k <= 504) bytes += "station_load." + std::to_string(k - 500) + " = 0, -2.78, 0, -0.94\r\n";
    else if (k == 800) bytes += "eyepoint = -0.9, -1.17, 1.23\r\n";
    else if (k % 40 == 1) bytes += "[Section_" + std::to_string(k) + "]\r\n";
    else bytes += "key_" + std::to_string(k) + "\t\t\t= " + std::to_string(k * 7 % 1000) + ", 0.25, -1.5, text\r\n";
  }
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

int RunProgram(const std::vector<const char*>& argv) {
  pid_t pid;
  std::vector<char*> args;
  for (const char* a : argv) args.push_back(const_cast<char*>(a));
  args.push_back(nullptr);
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Save(benchmark::State& state) {
  const std::string path = g_dir + "/aircraft.cfg";
  WriteBytes(path, BigConfig());
  q58lm::ConfigLines table;
  q58lm::ValuesForm form;
  bool starboard = false;
  for (auto _ : state) {
    form.portside = starboard;  // alternate, so that every Save changes the file
    starboard = !starboard;
    q58lm::SaveResult r = q58lm::Save(table, form, path);
    if (!r.ok) {
      state.SkipWithError(r.message.c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(path)));
}

void CpSync(benchmark::State& state) {
  const std::string from = g_dir + "/aircraft.cfg";
  const std::string to = g_dir + "/aircraft-copy.cfg";
  WriteBytes(from, BigConfig());
  for (auto _ : state) {
    if (RunProgram({"cp", from.c_str(), to.c_str()}) != 0 || RunProgram({"sync"}) != 0) {
      state.SkipWithError("cp or sync failed");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(fs::file_size(from)));
}

void Cp(benchmark::State& state) {
  const std::string from = g_dir + "/aircraft.cfg";
  const std::string to = g_dir + "/aircraft-copy.cfg";
  WriteBytes(from, BigConfig());
  for (auto _ : state) {
    if (RunProgram({"cp", from.c_str(), to.c_str()}) != 0) {
      state.SkipWithError("cp failed");
      break;
    }
  }
}

BENCHMARK(Save)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CpSync)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Cp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps the mean real time of each run for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(isatty(1) ? OO_ColorTabular : OO_Tabular) {}
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs)
      if (!r.error_occurred && r.iterations > 0)
        seconds[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const char* base = std::getenv("Q58LM_BENCH_DIR");
  std::string tmpl = std::string(base && *base ? base : ".") + "/q58lm-bench-XXXXXX";
  if (!mkdtemp(tmpl.data())) {
    std::fprintf(stderr, "q58lm_save_bench: cannot make a folder in %s: %s\n", base ? base : ".", std::strerror(errno));
    return 1;
  }
  g_dir = tmpl;
  std::printf("folder: %s (file of 999 lines, %zu bytes)\n", g_dir.c_str(), BigConfig().size());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::error_code ec;
  fs::remove_all(g_dir, ec);
  auto save = reporter.seconds.find("Save");
  auto cpsync = reporter.seconds.find("CpSync");
  if (save != reporter.seconds.end() && cpsync != reporter.seconds.end() && cpsync->second > 0) {
    std::printf("Save: %.3f ms, cp + sync: %.3f ms, ratio Save / (cp + sync) = %.2f\n", save->second * 1e3,
                cpsync->second * 1e3, save->second / cpsync->second);
  }
  benchmark::Shutdown();
  return 0;
}

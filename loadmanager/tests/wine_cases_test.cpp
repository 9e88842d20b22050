// Q58LoadManager.exe under Wine against the Linux program: the table of Save cases through both
// command lines, with the same exit status, the same file afterwards and the same messages
// (each naming its own file); bad arguments and --help alike; the Windows file layer's own
// refusals (read-only, a folder) and a folder with a name beyond ASCII.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <optional>

#include "loadmanager/tests/cases_table.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Arguments(const Case& c) {
  static const char* const kOptions[5] = {"--pilot", "--copilot", "--left", "--right", "--baggage"};
  std::vector<std::string> args;
  for (size_t i = 0; i < 5; ++i) {
    args.push_back(kOptions[i]);
    args.push_back(c.weights[i]);
  }
  args.push_back("--view");
  args.push_back(c.portside ? "portside" : "starboard");
  return args;
}

// One run of a program in a folder of its own holding the given aircraft.cfg.
struct Outcome {
  int exit_code = -1;
  std::string out, err;  // with the program's name for the file replaced by "<file>"
  std::string file;      // aircraft.cfg afterwards
};

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); !from.empty() && at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

class WineAndLinux : public ::testing::Test {
 protected:
  // The Linux program in one folder.
  Outcome Linux(const std::optional<std::string>& input, const std::vector<std::string>& args,
                const std::string& folder = "linux") {
    const std::string dir = Folder(folder, input);
    std::vector<std::string> argv = {test::ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    return Collect(test::Run(argv, dir, {{"DISPLAY", ""}}), dir, dir + "/aircraft.cfg");
  }
  // Q58LoadManager.exe under Wine in another; Wine names the folder Z:\... .
  Outcome Windows(const std::optional<std::string>& input, const std::vector<std::string>& args,
                  const std::string& folder = "windows") {
    const std::string dir = Folder(folder, input);
    std::vector<std::string> argv = {"wine", test::WindowsProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::string name = "Z:" + dir + "/aircraft.cfg";
    std::replace(name.begin(), name.end(), '/', '\\');
    return Collect(test::Run(argv, dir, test::WineEnvironment(), 120), dir, name);
  }

  // A fresh folder holding the input as aircraft.cfg (none for std::nullopt).
  std::string Folder(const std::string& name, const std::optional<std::string>& input) {
    const std::string dir = fs::weakly_canonical(fs::path(root.path()) / name).string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    if (input) test::WriteFile(dir + "/aircraft.cfg", *input);
    return dir;
  }

  static Outcome Collect(const test::ProcessResult& r, const std::string& dir, const std::string& name) {
    Outcome o;
    o.exit_code = r.exit_code;
    o.out = r.out;
    o.err = r.err;
    ReplaceAll(o.out, name, "<file>");
    ReplaceAll(o.err, name, "<file>");
    const std::string path = dir + "/aircraft.cfg";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) o.file = test::ReadFile(path);
    return o;
  }

  test::TempDir root;
  test::WineServer server;
};

TEST_F(WineAndLinux, TheCaseTableGivesTheSameResults) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string input = test::ReadFile(test::CasesDir() + "/" + c.input + "/aircraft.cfg");
    const Outcome linux_run = Linux(input, Arguments(c));
    const Outcome windows_run = Windows(input, Arguments(c));

    // What the Linux program must do, from the table.
    std::string err = std::string(c.warning) == "Over Weight!" ? "Over Weight!\n" : "";
    if (c.error) err += std::string("<file>: ") + c.error + "\n";
    EXPECT_EQ(linux_run.exit_code, c.error ? 1 : 0);
    EXPECT_EQ(linux_run.err, err);
    EXPECT_EQ(linux_run.file, c.error ? input : test::ReadFile(test::CasesDir() + "/" + c.expected + "/expected.cfg"));
    if (!c.error) {
      EXPECT_EQ(linux_run.out.rfind("<file> saved: ", 0), 0u) << linux_run.out;
    }

    // The Windows program does the same.
    EXPECT_EQ(windows_run.exit_code, linux_run.exit_code);
    EXPECT_EQ(windows_run.err, linux_run.err);
    EXPECT_EQ(windows_run.out, linux_run.out);
    EXPECT_EQ(windows_run.file, linux_run.file);
  }
}

TEST_F(WineAndLinux, BadArgumentsAndHelpAlike) {
  const std::string input = test::SmallConfig();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--view", "sideways"}, {"--pilot"}, {"--passenger", "80"}, {"80"}, {"--help"}}) {
    SCOPED_TRACE(args[0]);
    const Outcome linux_run = Linux(input, args);
    const Outcome windows_run = Windows(input, args);
    EXPECT_EQ(linux_run.exit_code, args[0] == "--help" ? 0 : 2);
    EXPECT_EQ(windows_run.exit_code, linux_run.exit_code);
    EXPECT_EQ(windows_run.out, linux_run.out);
    EXPECT_EQ(windows_run.err, linux_run.err);
    EXPECT_EQ(windows_run.file, input);
  }
}

TEST_F(WineAndLinux, NoFileReadOnlyFileAndAFolderAreRefusedAlike) {
  const std::string input = test::SmallConfig();
  // No aircraft.cfg at all.
  Outcome linux_run = Linux(std::nullopt, {"--pilot", "90"});
  Outcome windows_run = Windows(std::nullopt, {"--pilot", "90"});
  EXPECT_EQ(linux_run.err, "<file>: File not found\n");
  EXPECT_EQ(windows_run.err, linux_run.err);
  EXPECT_EQ(windows_run.exit_code, 1);
  EXPECT_TRUE(test::Entries(root / "windows").empty());  // nothing created, nothing left

  // A read-only file (Wine shows the missing write bits as the read-only attribute).
  const std::string dir = Folder("windows", input);
  ::chmod((dir + "/aircraft.cfg").c_str(), 0444);
  std::vector<std::string> argv = {"wine", test::WindowsProgramPath(), "--pilot", "700"};
  test::ProcessResult r = test::Run(argv, dir, test::WineEnvironment(), 120);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("aircraft.cfg: File access denied\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.rfind("Over Weight!\n", 0), 0u) << r.err;
  EXPECT_EQ(test::ReadFile(dir + "/aircraft.cfg"), input);
  EXPECT_EQ(test::Entries(dir), std::vector<std::string>{"aircraft.cfg"});
  ::chmod((dir + "/aircraft.cfg").c_str(), 0644);

  // A folder named aircraft.cfg.
  fs::remove(dir + "/aircraft.cfg");
  fs::create_directory(dir + "/aircraft.cfg");
  r = test::Run(argv, dir, test::WineEnvironment(), 120);
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("aircraft.cfg: File access denied\n"), std::string::npos) << r.err;
}

// The file names go through the wide-character calls: a folder named beyond ASCII (and beyond
// the 8-bit code page) works, and the replace leaves nothing beside the file.
TEST_F(WineAndLinux, AFolderWithANameBeyondAscii) {
  const std::string input = test::SmallConfig();
  const Outcome linux_run =
      Linux(input, {"--pilot", "95", "--view", "starboard"}, "Letadla \xC4\x8C\xC3\xA9\xC5\xA1ka");
  const Outcome windows_run =
      Windows(input, {"--pilot", "95", "--view", "starboard"}, "Letadla \xC4\x8C\xC3\xA9\xC5\xA1ka");
  EXPECT_EQ(linux_run.exit_code, 0) << linux_run.err;
  EXPECT_EQ(windows_run.exit_code, 0) << windows_run.err;
  EXPECT_EQ(windows_run.file, linux_run.file);
  EXPECT_NE(windows_run.file.find("station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"), std::string::npos);
  EXPECT_EQ(test::Entries(root / "Letadla \xC4\x8C\xC3\xA9\xC5\xA1ka"), std::vector<std::string>{"aircraft.cfg"});
}

}  // namespace
}  // namespace q58lm

// Q58LoadManager with arguments: the Save without a window, run as a program.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>

#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

// Runs the built program as a child process in a temporary folder and checks its exit status, both
// output streams and the bytes of the file it leaves. Each test starts from kInput, written before
// the test body; Lm runs the program inside that folder, and Saved builds the bytes a successful
// run must leave there. The statuses form a contract for scripts: 0 for a saved file even with a
// weight warning, 1 for a failed Save that left the file as it was, 2 for bad arguments, 3 for a
// write broken off part way.
const std::string kInput = test::SmallConfig();

// The weights are the pound texts expected in the file, not the kilograms given on the command
// line: a run with 80 kg expects "176" here. The result is the whole file, so it fits only runs
// that started from kInput.
std::string Saved(const char* p0, const char* p1, const char* p2, const char* p3, const char* p4, bool portside) {
  return std::string("[WEIGHT_AND_BALANCE]\r\n") + "station_load.0= \"" + p0 + ", -0.32, 0, -0.72, Pilot\"\r\n" +
         "station_load.1= \"" + p1 + ", -0.32, 0, -0.72, CoPilot\"\r\n" + "station_load.2= \"" + p2 +
         ", -2.78, 0, -0.94, Left Passanger\"\r\n" + "station_load.3= \"" + p3 +
         ", -2.78, 0, -0.94, Right Passanger\"\r\n" + "station_load.4= \"" + p4 + ", -4.18, 0, -1.05, Baggage\"\r\n" +
         "[Views]\r\n" + (portside ? "eyepoint=-0.9,-1.17,1.23" : "eyepoint=-0.9,1.17,1.23") + "\r\n";
}

class CommandLine : public ::testing::Test {
 protected:
  test::TempDir dir;
  void SetUp() override { test::WriteFile(dir / "aircraft.cfg", kInput); }
  // How the program names the file in its messages: the folder and the name.
  std::string Named() { return std::filesystem::canonical(dir.path()).string() + "/aircraft.cfg"; }
  // The program gets no path to the file, so the working directory decides which aircraft.cfg it
  // saves. The vector is taken by value, so putting the program's path in front leaves the
  // caller's arguments as they were.
  test::ProcessResult Lm(std::vector<std::string> args) {
    args.insert(args.begin(), test::ProgramPath());
    // No display: the command line must never need one.
    return test::Run(args, dir.path(), {{"DISPLAY", ""}});
  }
  std::string File() { return test::ReadFile(dir / "aircraft.cfg"); }
};

// 80 kg x 2.204 is 176.32 and 5 kg is 11.02, written as 176 and 11.
TEST_F(CommandLine, AScriptedSetUp) {
  auto r =
      Lm({"--pilot", "80", "--copilot", "80", "--left", "0", "--right", "0", "--baggage", "5", "--view", "starboard"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(File(), Saved("176", "176", "0", "0", "11", false));
  // One line: the file and the six lines written.
  EXPECT_EQ(r.out, Named() +
                       " saved: station_load.0= \"176, -0.32, 0, -0.72, Pilot\" | "
                       "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\" | "
                       "station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\" | "
                       "station_load.3= \"0, -2.78, 0, -0.94, Right Passanger\" | "
                       "station_load.4= \"11, -4.18, 0, -1.05, Baggage\" | eyepoint=-0.9,1.17,1.23\n");
}

TEST_F(CommandLine, TheSuccessLineNamesOnlyTheLinesWritten) {
  // The key line second to last: two station lines and the eyepoint line.
  test::WriteFile(dir / "aircraft.cfg", "eyepoint = 1\nstation_load.0 = 1\nstation_load.1 = 2\n");
  auto r = Lm({"--pilot", "125"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, Named() +
                       " saved: eyepoint=-0.9,-1.17,1.23 | station_load.0= \"276, -0.32, 0, -0.72, Pilot\" | "
                       "station_load.1= \"176, -0.32, 0, -0.72, CoPilot\"\n");
}

TEST_F(CommandLine, MissingWeightsTakeTheWindowDefaults) {
  // The view is accepted with a capital letter too.
  auto r = Lm({"--view", "Portside"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(File(), Saved("176", "176", "0", "0", "11", true));
  // This run works on the file the first one saved; only the left passenger's line changes, 125 kg
  // giving 276.
  r = Lm({"--left", "125"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(File(), Saved("176", "176", "276", "0", "11", true));
}

TEST_F(CommandLine, OverWeightIsPrintedAndTheFileSaved) {
  // 621 kg + 730 = 1351, one over the limit of 1350. The warning goes to standard error, yet the
  // status stays 0 because the file was saved.
  auto r = Lm({"--pilot", "80", "--copilot", "80", "--left", "200", "--right", "200", "--baggage", "61"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "Over Weight!\n");
  EXPECT_EQ(File(), Saved("176", "176", "441", "441", "134", true));
  // 620 kg + 730 is exactly 1350, which is still allowed, so nothing is printed as a warning.
  r = Lm({"--pilot", "80", "--copilot", "80", "--left", "200", "--right", "200", "--baggage", "60"});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

TEST_F(CommandLine, WeightTextsAsTheWindowTakesThem) {
  // Values may follow as the next argument or after "=". A leading minus in a value must not be
  // taken for an option: -5 kg is saved as -11. $50 is hexadecimal for 80.
  auto r = Lm({"--pilot", " 80", "--copilot=$50", "--left=-5", "--right", "0x0"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(File(), Saved("176", "176", "-11", "0", "11", true));
}

TEST_F(CommandLine, FailuresNameTheFileAndExitWithOne) {
  auto r = Lm({"--copilot", "80kg"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, Named() + ": '80kg' is not a valid integer value\n");
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(File(), kInput);

  r = Lm({"--pilot", "80 "});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, Named() + ": '80 ' is not a valid integer value\n");
  EXPECT_EQ(File(), kInput);

  ::chmod((dir / "aircraft.cfg").c_str(), 0444);
  // 700 + 80 + 0 + 0 + 5 + 730 = 1515, so the warning is due. It is printed before the write is
  // tried, which is why it precedes the error.
  r = Lm({"--pilot", "700"});  // over weight, then the write is refused
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, "Over Weight!\n" + Named() + ": File access denied\n");
  EXPECT_EQ(File(), kInput);
  ::chmod((dir / "aircraft.cfg").c_str(), 0644);

  const std::string layout =
      "[WEIGHT_AND_BALANCE]\nstation_load.0 = 1\n// passengers\nstation_load.1 = 1\neyepoint = 1\n";
  test::WriteFile(dir / "aircraft.cfg", layout);
  r = Lm({"--view", "starboard"});
  EXPECT_EQ(r.exit_code, 1);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the rest to the table of cases.
  EXPECT_EQ(r.err.rfind(Named() + ": Line 3 of aircraft.cfg, \"// passengers\"", 0), 0u) << r.err;
  EXPECT_EQ(File(), layout);

  ::unlink((dir / "aircraft.cfg").c_str());
  r = Lm({"--pilot", "80"});
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_EQ(r.err, Named() + ": File not found\n");
  // A failed run must not create the missing file either.
  EXPECT_TRUE(test::Entries(dir.path()).empty());

  // Corrected, the next run saves.
  test::WriteFile(dir / "aircraft.cfg", kInput);
  r = Lm({"--pilot", "80"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(File(), Saved("176", "176", "0", "0", "11", true));
}

// A hard-linked file is written in place; a file-size limit stops that write part way: the
// message says the file may be incomplete and the status is 3.
TEST_F(CommandLine, AnInPlaceWriteFailingPartWayExitsWithThree) {
  std::string big = kInput;
  // The added lines come to 4790 bytes, well beyond the limit set below, which is 1024 or 2048
  // bytes depending on the shell's block size.
  for (int k = 0; k < 100; ++k) big += "comment_" + std::to_string(k) + " = some text to make the file longer\r\n";
  test::WriteFile(dir / "aircraft.cfg", big);
  // The second name is what makes the program write in place, since replacing the file would
  // separate the two names.
  ASSERT_EQ(::link((dir / "aircraft.cfg").c_str(), (dir / "second-name.cfg").c_str()), 0);
  // The argument after the script becomes $0, and exec puts the program in the shell's place, so
  // the limit applies to it and the status is its own. Going over the limit raises SIGXFSZ, which
  // by default ends the process; the program must survive it to report the error.
  auto r = test::Run({"sh", "-c", "ulimit -f 2 && exec \"$0\" --pilot 95", test::ProgramPath()}, dir.path(),
                     {{"DISPLAY", ""}});
  EXPECT_EQ(r.exit_code, 3) << r.err;
  EXPECT_EQ(r.err, Named() +
                       ": I/O error 27\n\naircraft.cfg may be incomplete: the error came while it was being "
                       "rewritten in place.\n");
  EXPECT_LT(File().size(), big.size());
}

// Started by a script with standard input closed: the first descriptor the Save opens is 0.
TEST_F(CommandLine, SavesWithStandardInputClosed) {
  // "<&-" closes descriptor 0, and open hands out the lowest free number, so 0 must count as a
  // valid descriptor. 95 kg give 209.38, saved as 209.
  auto r = test::Run({"sh", "-c", "exec \"$0\" --pilot 95 <&-", test::ProgramPath()}, dir.path(), {{"DISPLAY", ""}});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(File(), Saved("209", "176", "0", "0", "11", true));
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});
}

TEST_F(CommandLine, BadArgumentsChangeNothing) {
  // In turn: a value the option does not know, an option without its value, an unknown option, and
  // a bare word that is no option.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--view", "sideways"}, {"--pilot"}, {"--passenger", "80"}, {"80"}}) {
    auto r = Lm(args);
    EXPECT_EQ(r.exit_code, 2) << args[0];  // told apart from a failed Save
    EXPECT_NE(r.err, "");
    EXPECT_EQ(File(), kInput);
  }
}

TEST_F(CommandLine, HelpDocumentsIt) {
  auto r = Lm({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  for (const char* word : {"--pilot", "--copilot", "--left", "--right", "--baggage", "--view", "starboard",
                           "aircraft.cfg", "Over Weight!", "Without arguments", "Exit status", "may be incomplete"}) {
    EXPECT_NE(r.out.find(word), std::string::npos) << word;
  }
  // Asking for help must not save, even with an aircraft.cfg in the folder.
  EXPECT_EQ(File(), kInput);
}

}  // namespace
}  // namespace q58lm

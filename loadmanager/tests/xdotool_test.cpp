// The program for real, as a person uses it: Q58LoadManager started without arguments on an X
// server of the test's own (Xvfb), typed into and clicked with xdotool (the mouse and the
// keyboard of the X server), checked in the file and on the screen. Screenshots go to
// test-output/xdotool_test/ in the build folder.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sstream>
#include <thread>

#include <X11/Xlib.h>

#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

using namespace std::chrono_literals;

// What a window manager sends when the user clicks the window's close box.
bool SendDeleteWindow(const std::string& display, const std::string& window) {
  Display* d = XOpenDisplay(display.c_str());
  if (!d) return false;
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = static_cast<::Window>(std::stoul(window));
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  const bool sent = XSendEvent(d, e.xclient.window, False, NoEventMask, &e) != 0;
  XSync(d, False);
  XCloseDisplay(d);
  return sent;
}

class RealProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    Q58LM_NEED_FIXTURES();  // a real aircraft's file is the one typed into
    if (test::Run({"sh", "-c", "command -v xdotool && command -v import"}).exit_code != 0)
      GTEST_FAIL() << "xdotool and ImageMagick's import are needed (scripts/bootstrap.sh installs them)";
    xvfb = std::make_unique<test::Xvfb>("1024x768x24");
    ASSERT_TRUE(xvfb->ok()) << "Xvfb did not start";
    out = test::OutputDir("xdotool_test");
    // A real aircraft's file (four stations and a line after them, tabs, CR LF), writable.
    original = test::ReadFile(test::FixturesDir() + "/hampden.cfg");
    test::WriteFile(dir / "aircraft.cfg", original);
    pid = test::Spawn({test::ProgramPath()}, dir.path(), {{"DISPLAY", xvfb->display()}}, out + "/program.log");
    auto r = Xdo({"search", "--sync", "--onlyvisible", "--name", "^Q-58 Load Manager  $"}, 30);
    ASSERT_EQ(r.exit_code, 0) << "the window did not appear: " << r.err;
    std::istringstream ids(r.out);
    ids >> window;
    ASSERT_FALSE(window.empty());
    std::this_thread::sleep_for(300ms);
  }
  void TearDown() override {
    if (pid > 0) test::Stop(pid);
    xvfb.reset();
  }

  // The error box's window id once it shows ("" if it does not), with a picture of the screen
  // then as NAME.png in the output folder.
  std::string ErrorBox(const std::string& name) {
    auto r = Xdo({"search", "--sync", "--onlyvisible", "--name", "^Q58LoadManager$"}, 15);
    if (r.exit_code != 0) return "";
    std::string box;
    std::istringstream(r.out) >> box;
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(test::Screenshot(xvfb->display(), "root", out + "/" + name + ".png"));
    return box;
  }
  test::ProcessResult Xdo(std::vector<std::string> args, double timeout = 10) {
    args.insert(args.begin(), "xdotool");
    return test::Run(args, ".", {{"DISPLAY", xvfb->display()}}, timeout);
  }
  // Mouse click at a point of the window.
  void ClickAt(int x, int y) {
    auto r = Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::this_thread::sleep_for(150ms);
  }
  // Click into an edit box, select all, type.
  void TypeInto(int x, int y, const std::string& text) {
    ClickAt(x, y);
    auto r = Xdo({"key", "--clearmodifiers", "ctrl+a"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    r = Xdo({"type", "--delay", "30", text});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::this_thread::sleep_for(100ms);
  }
  void ClickSave() { ClickAt(72 + 37, 240 + 12); }

  // Waits until the file differs from the given bytes.
  bool WaitForChange(const std::string& from, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (test::ReadFile(dir / "aircraft.cfg") != from) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }

  int RedPixelsInLabel6() {
    const std::string ppm = out + "/label6-check.ppm";
    if (!test::Screenshot(xvfb->display(), window, ppm)) return -1;
    test::Rgb shot;
    if (!test::ReadPpm(ppm, shot) || shot.w != 226) return -1;
    int red = 0;
    for (int y = 168; y < 189; ++y)
      for (int x = 24; x < 201; ++x) {
        const unsigned char* p = &shot.px[(static_cast<size_t>(y) * 226 + static_cast<size_t>(x)) * 3];
        if (p[0] > 180 && p[1] < 80 && p[2] < 80) ++red;
      }
    return red;
  }

  // The warning shown (or not), allowing the program a few seconds to draw it.
  bool WarningShown(bool want) {
    const auto end = std::chrono::steady_clock::now() + 5s;
    for (;;) {
      const int red = RedPixelsInLabel6();
      if (red >= 0 && (red > 30) == want) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(100ms);
    }
  }

  std::string Lines(const std::string& bytes, const std::string& key) {
    std::string found;
    std::istringstream in(bytes);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind(key, 0) == 0) found += line + "\n";
    return found;
  }

  std::unique_ptr<test::Xvfb> xvfb;
  test::TempDir dir;
  std::string out;
  std::string original;
  pid_t pid = -1;
  std::string window;
};

TEST_F(RealProgram, TypeChooseStarboardClickSave) {
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/1-start.png"));
  TypeInto(60, 50, "95");                // Edit1
  TypeInto(156, 50, "102");              // Edit2
  TypeInto(60, 98, "177");               // Edit3
  TypeInto(156, 98, "164");              // Edit4
  TypeInto(108, 146, "90");              // Edit5: 628 kg in all, over the limit
  ClickAt(16 + 104 + 40, 192 + 16 + 8);  // RadioButton2, "Starboard"
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/2-typed.png"));
  ClickSave();
  ASSERT_TRUE(WaitForChange(original)) << "the file was not saved";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/3-saved-over-weight.png"));

  const std::string saved = test::ReadFile(dir / "aircraft.cfg");
  EXPECT_EQ(Lines(saved, "station_load."),
            "station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"
            "station_load.1= \"225, -0.32, 0, -0.72, CoPilot\"\r\n"
            "station_load.2= \"390, -2.78, 0, -0.94, Left Passanger\"\r\n"
            "station_load.3= \"361, -2.78, 0, -0.94, Right Passanger\"\r\n"
            "station_load.4= \"198, -4.18, 0, -1.05, Baggage\"\r\n");
  EXPECT_EQ(Lines(saved, "eyepoint"), "eyepoint=-0.9,1.17,1.23\r\n");
  EXPECT_TRUE(WarningShown(true)) << "no red \"Over Weight!\" in Label6";

  // The error box: a bad weight, the box with its text, OK, and the window goes on working.
  TypeInto(60, 50, "80kg");
  ClickSave();
  const std::string box = ErrorBox("4-error-box");
  ASSERT_FALSE(box.empty()) << "no error box";
  EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), saved);  // untouched
  auto r = Xdo({"mousemove", "--window", box, "20", "20", "key", "Return"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::this_thread::sleep_for(500ms);
  EXPECT_NE(Xdo({"search", "--onlyvisible", "--name", "^Q58LoadManager$"}).exit_code, 0) << "the box stayed";
  EXPECT_TRUE(WarningShown(true)) << "Label6 keeps its text after a bad weight";

  // Corrected: light again and Portside.
  TypeInto(60, 50, "80");
  TypeInto(156, 50, "80");
  TypeInto(60, 98, "0");
  TypeInto(156, 98, "0");
  TypeInto(108, 146, "5");
  ClickAt(16 + 8 + 30, 192 + 16 + 8);  // RadioButton1, "Portside"
  ClickSave();
  ASSERT_TRUE(WaitForChange(saved)) << "the corrected Save did not write";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/5-saved-defaults.png"));
  const std::string again = test::ReadFile(dir / "aircraft.cfg");
  EXPECT_EQ(Lines(again, "station_load.0"), "station_load.0= \"176, -0.32, 0, -0.72, Pilot\"\r\n");
  EXPECT_EQ(Lines(again, "eyepoint"), "eyepoint=-0.9,-1.17,1.23\r\n");
  EXPECT_TRUE(WarningShown(false)) << "the warning should be gone";
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});

  // Closing the window ends the program and saves nothing.
  TypeInto(60, 50, "120");
  ASSERT_TRUE(SendDeleteWindow(xvfb->display(), window));
  EXPECT_EQ(test::WaitExit(pid, 20), 0) << test::ReadFile(out + "/program.log");
  pid = -1;
  EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), again);
}

// A long message (a line among the stations that Save would overwrite, quoted) on a 1024x768
// screen: the box wraps it, so the whole box and its OK button are on the screen.
TEST_F(RealProgram, LongErrorFitsTheScreen) {
  test::WriteFile(dir / "aircraft.cfg", test::ReadFile(test::CasesDir() + "/comment_among_stations/aircraft.cfg"));
  ClickSave();
  const std::string box = ErrorBox("long-error-box");
  ASSERT_FALSE(box.empty()) << "no error box";
  auto r = Xdo({"getwindowgeometry", "--shell", box});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::map<std::string, int> g;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (const size_t eq = line.find('='); eq != std::string::npos)
      g[line.substr(0, eq)] = std::stoi(line.substr(eq + 1));
  EXPECT_GE(g["X"], 0) << r.out;
  EXPECT_GE(g["Y"], 0) << r.out;
  EXPECT_LE(g["X"] + g["WIDTH"], 1024) << r.out;
  EXPECT_LE(g["Y"] + g["HEIGHT"], 768) << r.out;
  EXPECT_GT(g["HEIGHT"], 100) << "the message is on more than one line: " << r.out;
  r = Xdo({"mousemove", "--window", box, "20", "20", "key", "Return"});
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::this_thread::sleep_for(500ms);
  EXPECT_NE(Xdo({"search", "--onlyvisible", "--name", "^Q58LoadManager$"}).exit_code, 0) << "the box stayed";
}

}  // namespace
}  // namespace q58lm

// Q58LoadManager.exe's window under Wine on an X server of the test's own (Xvfb), driven with
// xdotool as a person would: the keyboard through the tab order, the mouse on Save and the
// radio buttons; the file compared byte for byte with what the Linux program writes for the
// same weights; the error box for a bad weight. Screenshots go to
// test-output/wine_window_test/ in the build folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <sstream>
#include <thread>

#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

using namespace std::chrono_literals;

class WindowsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb = std::make_unique<test::Xvfb>("1024x768x24");
    ASSERT_TRUE(xvfb->ok()) << "Xvfb did not start";
    server = std::make_unique<test::WineServer>(xvfb->display());
    out = test::OutputDir("wine_window_test");
    original = test::ReadFile(test::CasesDir() + "/defaults/aircraft.cfg");
    test::WriteFile(dir / "aircraft.cfg", original);
    pid = test::Spawn({"wine", test::WindowsProgramPath()}, dir.path(), test::WineEnvironment(xvfb->display()),
                      out + "/program.log");
    window = Find("^Q-58 Load Manager  $", 60);
    ASSERT_FALSE(window.empty()) << "the window did not appear";
    std::this_thread::sleep_for(500ms);
  }
  void TearDown() override {
    if (pid > 0) test::Stop(pid);
    server.reset();
    xvfb.reset();
  }

  test::ProcessResult Xdo(std::vector<std::string> args, double timeout = 10) {
    args.insert(args.begin(), "xdotool");
    return test::Run(args, ".", {{"DISPLAY", xvfb->display()}}, timeout);
  }
  // The first visible window of that name, waiting for it at most the given time.
  std::string Find(const std::string& name, double timeout) {
    auto r = Xdo({"search", "--sync", "--onlyvisible", "--name", name}, timeout);
    std::string id;
    std::istringstream(r.out) >> id;
    return id;
  }
  bool Visible(const std::string& name) { return Xdo({"search", "--onlyvisible", "--name", name}).exit_code == 0; }
  void Keys(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) {
      ASSERT_EQ(Xdo({"key", k}).exit_code, 0) << k;
      std::this_thread::sleep_for(80ms);
    }
  }
  void Type(const std::string& text) {
    ASSERT_EQ(Xdo({"type", "--delay", "40", text}).exit_code, 0);
    std::this_thread::sleep_for(100ms);
  }
  void ClickAt(int x, int y) {
    ASSERT_EQ(Xdo({"mousemove", "--window", window, std::to_string(x), std::to_string(y), "click", "1"}).exit_code, 0);
    std::this_thread::sleep_for(200ms);
  }
  bool WaitForFile(const std::string& want, std::chrono::milliseconds limit = 10s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (test::ReadFile(dir / "aircraft.cfg") == want) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // Red pixels of Label6 ("Over Weight!" in red), from a screenshot of the window.
  int RedPixelsInLabel6(const std::string& name) {
    const std::string ppm = out + "/" + name + ".ppm";
    if (!test::Screenshot(xvfb->display(), window, ppm)) return -1;
    test::Rgb shot;
    if (!test::ReadPpm(ppm, shot) || shot.w != 226 || shot.h != 368) return -1;
    int red = 0;
    for (int y = 168; y < 189; ++y)
      for (int x = 24; x < 201; ++x) {
        const unsigned char* p = &shot.px[(static_cast<size_t>(y) * 226 + static_cast<size_t>(x)) * 3];
        if (p[0] > 180 && p[1] < 80 && p[2] < 80) ++red;
      }
    return red;
  }
  void CloseBoxWithReturn(const std::string& box) {
    Xdo({"mousemove", "--window", box, "20", "20"});
    Keys({"Return"});
    const auto end = std::chrono::steady_clock::now() + 10s;
    while (Visible("^Q58LoadManager$") && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(Visible("^Q58LoadManager$")) << "the box stayed after Return";
  }
  // Distinct colours in the picture's part of the window (the sky, the aircraft, the clouds).
  int ColoursInImage1(const std::string& name) {
    const std::string ppm = out + "/" + name + "-picture.ppm";
    if (!test::Screenshot(xvfb->display(), window, ppm)) return -1;
    test::Rgb shot;
    if (!test::ReadPpm(ppm, shot) || shot.w != 226 || shot.h != 368) return -1;
    std::set<uint32_t> colours;
    for (int y = 270; y < 368; ++y)
      for (int x = 0; x < 226; ++x) {
        const unsigned char* p = &shot.px[(static_cast<size_t>(y) * 226 + static_cast<size_t>(x)) * 3];
        colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
      }
    return static_cast<int>(colours.size());
  }
  // What the Linux program writes for the same arguments.
  std::string LinuxSaves(const std::vector<std::string>& args) {
    test::TempDir other;
    test::WriteFile(other / "aircraft.cfg", original);
    std::vector<std::string> argv = {test::ProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    EXPECT_EQ(test::Run(argv, other.path(), {{"DISPLAY", ""}}).exit_code, 0);
    return test::ReadFile(other / "aircraft.cfg");
  }

  std::unique_ptr<test::Xvfb> xvfb;
  std::unique_ptr<test::WineServer> server;
  test::TempDir dir;
  std::string out;
  std::string original;
  pid_t pid = -1;
  std::string window;
};

TEST_F(WindowsWindow, TypeChooseStarboardSaveThenABadWeight) {
  // The client area at its size, centred on the screen (Xvfb has no window manager: Wine's
  // window is the client area; its frame's centre is the screen's).
  auto geometry = Xdo({"getwindowgeometry", window});
  EXPECT_NE(geometry.out.find("Geometry: 226x368"), std::string::npos) << geometry.out;
  EXPECT_NE(geometry.out.find("Position: 399,"), std::string::npos) << geometry.out;
  // Fixed size, no maximise button, the 32 x 32 icon: what Wine tells the X server of the
  // window's frame (minimum and maximum size; Motif functions and decorations).
  auto hints = test::Run({"xprop", "-id", window, "WM_NORMAL_HINTS", "_MOTIF_WM_HINTS", "_NET_WM_ICON"}, ".",
                         {{"DISPLAY", xvfb->display()}});
  EXPECT_NE(hints.out.find("minimum size: 226 by 368"), std::string::npos) << hints.out.substr(0, 400);
  EXPECT_NE(hints.out.find("maximum size: 226 by 368"), std::string::npos) << hints.out.substr(0, 400);
  EXPECT_NE(hints.out.find("Icon (32 x 32)"), std::string::npos) << hints.out.substr(0, 400);
  const size_t motif = hints.out.find("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = ");
  ASSERT_NE(motif, std::string::npos) << hints.out.substr(0, 400);
  unsigned long flags = 0, functions = 0, decorations = 0;
  ASSERT_EQ(std::sscanf(hints.out.c_str() + motif, "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = %lx, %lx, %lx", &flags,
                        &functions, &decorations),
            3);
  EXPECT_EQ(functions & 0x12, 0u) << "resizable or maximisable";        // MWM_FUNC_RESIZE | MWM_FUNC_MAXIMIZE
  EXPECT_EQ(decorations & 0x44, 0u) << "resize frame or maximise box";  // MWM_DECOR_RESIZEH | MWM_DECOR_MAXIMIZE
  EXPECT_NE(decorations & 0x20, 0u) << "no minimise box";               // MWM_DECOR_MINIMIZE

  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/1-start.png"));
  EXPECT_EQ(RedPixelsInLabel6("start"), 0);
  EXPECT_GT(ColoursInImage1("start"), 100) << "no picture beneath the Save button";

  // The keyboard: Button1 has the focus at start; Tab goes to Edit1 .. Edit5 (each entered with
  // its text selected), then to the checked radio button, where the right arrow checks
  // Starboard; Tab goes round to Button1, and the space bar presses it.
  Xdo({"mousemove", "--window", window, "200", "300"});  // the pointer over the window: its keys
  Keys({"Tab"});
  Type("95");
  Keys({"Tab"});
  Type("102");
  Keys({"Tab"});
  Type("177");
  Keys({"Tab"});
  Type("164");
  Keys({"Tab"});
  Type("90");  // 628 kg in all: over the limit
  Keys({"Tab", "Right"});
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/2-typed.png"));
  Keys({"Tab", "space"});
  const std::string saved = LinuxSaves({"--pilot", "95", "--copilot", "102", "--left", "177", "--right", "164",
                                        "--baggage", "90", "--view", "starboard"});
  ASSERT_TRUE(WaitForFile(saved)) << "the file is not what the Linux program writes:\n"
                                  << test::ReadFile(dir / "aircraft.cfg");
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/3-saved-over-weight.png"));
  EXPECT_GT(RedPixelsInLabel6("over-weight"), 30) << "no red \"Over Weight!\" in Label6";
  EXPECT_EQ(test::Entries(dir.path()), std::vector<std::string>{"aircraft.cfg"});

  // A bad weight: the error box, the file untouched; Return closes the box.
  Keys({"Tab"});
  Type("80kg");
  ClickAt(72 + 37, 240 + 12);  // Button1
  const std::string box = Find("^Q58LoadManager$", 15);
  ASSERT_FALSE(box.empty()) << "no error box";
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(test::Screenshot(xvfb->display(), "root", out + "/4-error-box.png"));
  EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), saved);
  CloseBoxWithReturn(box);
  EXPECT_EQ(test::ReadFile(dir / "aircraft.cfg"), saved);
  // The keyboard is back on Button1: the space bar saves again, and fails again.
  Xdo({"mousemove", "--window", window, "200", "300"});
  Keys({"space"});
  const std::string second_box = Find("^Q58LoadManager$", 15);
  ASSERT_FALSE(second_box.empty()) << "the keyboard did not come back to Button1";
  CloseBoxWithReturn(second_box);

  // Corrected (the mouse this time: Portside), the next Save writes the file again.
  ClickAt(60, 50);
  Keys({"End", "shift+Home"});
  Type("80");
  ClickAt(16 + 8 + 30, 192 + 16 + 8);  // RadioButton1, "Portside"
  ClickAt(72 + 37, 240 + 12);
  const std::string again = LinuxSaves({"--pilot", "80", "--copilot", "102", "--left", "177", "--right", "164",
                                        "--baggage", "90", "--view", "portside"});
  EXPECT_TRUE(WaitForFile(again)) << test::ReadFile(dir / "aircraft.cfg");
  ASSERT_TRUE(test::Screenshot(xvfb->display(), window, out + "/5-saved-again.png"));
}

}  // namespace
}  // namespace q58lm

// The window TForm1 in this process, on an X server of the test's own (Xvfb): every control with
// its place, size and text, the window's frame hints, the picture, the tab order, and a Save driven by FLTK's
// own event injection (typing, choosing Starboard, clicking Save), with a screenshot.
#include <gtest/gtest.h>

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
// Xlib's <X11/X.h> defines Button1 .. Button5 as numbers; the window has a control of that name.
#undef Button1
#undef Button2

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <sstream>

#include "loadmanager/src/app/tform1.h"
#include "loadmanager/tests/test_util.h"

namespace q58lm {
namespace {

// The window with the error box replaced by a recorder (the real box is tested below).
class TestForm : public TForm1 {
 public:
  std::vector<std::string> errors;
  bool real_box = false;
  void ShowError(const std::string& text) override {
    errors.push_back(text);
    if (real_box) TForm1::ShowError(text);
  }
};

// One X server for the whole program: FLTK opens its display once and keeps it.
class XServer : public ::testing::Environment {
 public:
  static test::Xvfb* get() { return xvfb_.get(); }
  void SetUp() override {
    xvfb_ = std::make_unique<test::Xvfb>("800x600x24");
    if (!xvfb_->ok()) return;
    // A desktop with a 40-pixel panel at the top, as a window manager announces it: the work
    // area is not the desktop. Set before FLTK first reads it.
    if (Display* d = XOpenDisplay(xvfb_->display().c_str())) {
      const long workarea[4] = {0, 40, 800, 560};
      XChangeProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_WORKAREA", False), XA_CARDINAL, 32, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(workarea), 4);
      XSync(d, False);
      XCloseDisplay(d);
    }
    fl_open_display();
  }
  void TearDown() override { xvfb_.reset(); }

 private:
  static std::unique_ptr<test::Xvfb> xvfb_;
};
std::unique_ptr<test::Xvfb> XServer::xvfb_;
[[maybe_unused]] ::testing::Environment* const kXServer = ::testing::AddGlobalTestEnvironment(new XServer);

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    xvfb_ = XServer::get();
    ASSERT_TRUE(xvfb_ && xvfb_->ok()) << "Xvfb did not start";
    form = std::make_unique<TestForm>();
  }
  void TearDown() override {
    if (form) form->hide();
    form.reset();
    Settle();
  }

  // Lets FLTK and the X server catch up.
  static void Settle(double seconds = 0.1) {
    const double step = 0.02;
    for (double t = 0; t < seconds; t += step) Fl::wait(step);
    Fl::flush();
    if (fl_display) XSync(fl_display, False);
  }

  void ShowAndSettle() {
    form->show();
    for (int i = 0; i < 100 && !form->visible_r(); ++i) Fl::wait(0.02);
    Settle(0.3);
  }

  // Mouse click at window coordinates, through Fl::handle as the X events would arrive.
  void Click(int x, int y) {
    Fl::e_x = x;
    Fl::e_y = y;
    Fl::e_x_root = form->x() + x;
    Fl::e_y_root = form->y() + y;
    Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
    Fl::e_state = FL_BUTTON1;
    Fl::e_clicks = 0;
    Fl::e_is_click = 1;
    Fl::handle(FL_MOVE, form.get());
    Fl::handle(FL_PUSH, form.get());
    Fl::e_state = 0;
    Fl::handle(FL_RELEASE, form.get());
    Settle(0.05);
  }

  // A key press with its text, through Fl::handle.
  void Key(int keysym, const char* text = "", int state = 0) {
    static char buf[16];
    std::snprintf(buf, sizeof buf, "%s", text);
    Fl::e_keysym = keysym;
    Fl::e_original_keysym = keysym;
    Fl::e_text = buf;
    Fl::e_length = static_cast<int>(std::strlen(buf));
    Fl::e_state = state;
    Fl::handle(FL_KEYBOARD, form.get());
    Fl::e_state = 0;
  }
  void Type(const std::string& text) {
    for (char c : text) {
      char s[2] = {c, 0};
      Key(static_cast<unsigned char>(c), s);
    }
  }
  // Click into an edit box, select all of it and type over it.
  void Retype(Fl_Input* edit, const std::string& text) {
    Click(edit->x() + 10, edit->y() + 10);
    ASSERT_EQ(Fl::focus(), edit);
    Key('a', "\x01", FL_CTRL);  // Ctrl+A: select all
    Type(text);
    Settle(0.05);
  }

  std::string Shot(const std::string& name) {
    Settle(0.2);
    const std::string path = test::OutputDir("window_test") + "/" + name;
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(fl_xid(form.get())));
    EXPECT_TRUE(test::Screenshot(xvfb_->display(), id, path)) << path;
    return path;
  }

  test::Xvfb* xvfb_ = nullptr;
  std::unique_ptr<TestForm> form;
};

struct Expected {
  const char* name;
  int x, y, w, h;  // in the window (the panel fills it; radio buttons add the group box's place)
  const char* text;
};

TEST_F(FormTest, EveryControlWithItsPlaceSizeAndText) {
  const Expected table[] = {
      {"Panel1", 0, 0, 226, 368, nullptr},
      {"Label1", 24, 24, 49, 17, "Pilot:"},
      {"Edit1", 32, 40, 57, 21, "80"},
      {"Label8", 96, 48, 25, 17, "kg"},
      {"Label2", 120, 24, 65, 17, "Copilot:"},
      {"Edit2", 128, 40, 57, 21, "80"},
      {"Label10", 192, 48, 25, 17, "kg"},
      {"Label4", 24, 72, 65, 17, "Left Pass.:"},
      {"Edit3", 32, 88, 57, 21, "0"},
      {"Label9", 96, 96, 25, 17, "kg"},
      {"Label3", 120, 72, 65, 17, "Right Pass.:"},
      {"Edit4", 128, 88, 57, 21, "0"},
      {"Label11", 192, 96, 25, 17, "kg"},
      {"Label5", 72, 120, 65, 17, "Baggage:"},
      {"Edit5", 80, 136, 57, 21, "5"},
      {"Label12", 140, 144, 25, 17, "kg"},
      {"Label6", 24, 168, 177, 21, ""},
      {"GroupBox1", 16, 192, 193, 41, "View"},
      {"RadioButton1", 16 + 8, 192 + 16, 113, 17, "Portside"},
      {"RadioButton2", 16 + 104, 192 + 16, 81, 17, "Starboard"},
      {"Button1", 72, 240, 75, 25, "Save"},
      {"Image1", 0, 232, 233, 137, nullptr},
      {"Label7", 128, 352, 97, 13, TForm1::kCredit},
  };
  auto controls = form->Controls();
  ASSERT_EQ(controls.size(), std::size(table));
  for (const Expected& e : table) {
    SCOPED_TRACE(e.name);
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const TForm1::Control& c) { return std::string(c.name) == e.name; });
    ASSERT_NE(it, controls.end());
    Fl_Widget* w = it->widget;
    EXPECT_EQ(w->x(), e.x);
    EXPECT_EQ(w->y(), e.y);
    EXPECT_EQ(w->w(), e.w);
    EXPECT_EQ(w->h(), e.h);
    if (e.text) {
      if (auto* input = dynamic_cast<Fl_Input*>(w)) EXPECT_STREQ(input->value(), e.text);
      else EXPECT_STREQ(w->label() ? w->label() : "", e.text);
    }
    // Every control sits on the panel (the radio buttons in the group box).
    if (w != form->Panel1) {
      const bool in_group = w == form->RadioButton1 || w == form->RadioButton2;
      EXPECT_EQ(w->parent(), in_group ? static_cast<Fl_Group*>(form->GroupBox1) : form->Panel1);
    }
  }
}

TEST_F(FormTest, ColoursAndFontRoles) {
  const Fl_Color grey = fl_rgb_color(212, 208, 200);
  EXPECT_EQ(ScrollBarColour(), grey);
  EXPECT_EQ(form->Panel1->color(), grey);
  EXPECT_EQ(form->GroupBox1->color(), grey);
  for (TLabel* l : {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label8,
                    form->Label9, form->Label10, form->Label11, form->Label12}) {
    EXPECT_EQ(l->color(), grey);
    EXPECT_EQ(l->box(), FL_FLAT_BOX);  // opaque in the panel's colour, fixed size
    EXPECT_EQ(l->labelsize(), 11);
    if (l != form->Label6) {
      EXPECT_EQ(l->labelfont(), FontRoles::kSans);
      EXPECT_EQ(l->labelcolor(), FL_BLACK);
    }
  }
  // Label6: centred, bold, red; Label7: centred, small, transparent over the picture.
  EXPECT_EQ(form->Label6->labelfont(), FontRoles::kSansBold);
  EXPECT_EQ(form->Label6->labelcolor(), FL_RED);
  EXPECT_EQ(form->Label6->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT), 0u);
  EXPECT_EQ(form->Label7->box(), FL_NO_BOX);
  EXPECT_EQ(form->Label7->labelfont(), FontRoles::kTahoma);
  EXPECT_EQ(form->Label7->labelsize(), 7);
  EXPECT_EQ(form->Label7->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT), 0u);
  // Button1: bold.
  EXPECT_EQ(form->Button1->labelfont(), FontRoles::kSansBold);
  EXPECT_EQ(form->Button1->labelsize(), 11);
  for (Fl_Input* e : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
    EXPECT_EQ(e->textfont(), FontRoles::kSans);
    EXPECT_EQ(e->textsize(), 11);
  }
  for (TRadioButton* r : {form->RadioButton1, form->RadioButton2}) {
    EXPECT_EQ(r->labelfont(), FontRoles::kSans);
    EXPECT_EQ(r->labelsize(), 11);
    EXPECT_EQ(r->type(), FL_RADIO_BUTTON);
  }
  EXPECT_EQ(form->RadioButton1->value(), 1);
  EXPECT_EQ(form->RadioButton2->value(), 0);
  EXPECT_EQ(Fl::get_font_name(FontRoles::kSans), std::string("Liberation Sans"));
}

TEST_F(FormTest, FixedSizeNoMaximiseCentredWithIcon) {
  EXPECT_STREQ(form->label(), "Q-58 Load Manager  ");
  EXPECT_EQ(form->w(), 226);
  EXPECT_EQ(form->h(), 368);
  EXPECT_EQ(form->resizable(), nullptr);
  ShowAndSettle();
  // Centred on the 800 x 600 desktop, whatever its work area.
  EXPECT_EQ(Fl::y(), 40);  // FLTK sees the panel
  EXPECT_EQ(form->x(), (800 - 226) / 2);
  EXPECT_EQ(form->y(), (600 - 368) / 2);
  const ::Window xid = fl_xid(form.get());
  // Fixed size, told to the window manager: minimum = maximum = the client area.
  XSizeHints hints{};
  long supplied = 0;
  ASSERT_TRUE(XGetWMNormalHints(fl_display, xid, &hints, &supplied));
  EXPECT_TRUE(hints.flags & PMinSize);
  EXPECT_TRUE(hints.flags & PMaxSize);
  EXPECT_EQ(hints.min_width, 226);
  EXPECT_EQ(hints.max_width, 226);
  EXPECT_EQ(hints.min_height, 368);
  EXPECT_EQ(hints.max_height, 368);
  // Motif hints: every function except resize and maximise (MWM_FUNC_ALL | RESIZE | MAXIMIZE).
  Atom motif = XInternAtom(fl_display, "_MOTIF_WM_HINTS", False);
  Atom type;
  int format;
  unsigned long n = 0, after = 0;
  unsigned char* data = nullptr;
  ASSERT_EQ(XGetWindowProperty(fl_display, xid, motif, 0, 5, False, AnyPropertyType, &type, &format, &n, &after, &data),
            Success);
  ASSERT_GE(n, 2u);
  const long* mwm = reinterpret_cast<const long*>(data);
  EXPECT_TRUE(mwm[0] & 1);        // functions given
  EXPECT_EQ(mwm[1], 1 | 2 | 16);  // all but resize and maximise
  XFree(data);
  // The 32 x 32 icon.
  Atom net_icon = XInternAtom(fl_display, "_NET_WM_ICON", False);
  data = nullptr;
  ASSERT_EQ(XGetWindowProperty(fl_display, xid, net_icon, 0, 2 + 32 * 32, False, XA_CARDINAL, &type, &format, &n,
                               &after, &data),
            Success);
  ASSERT_EQ(n, 2u + 32 * 32);
  const long* icon = reinterpret_cast<const long*>(data);
  EXPECT_EQ(icon[0], 32);
  EXPECT_EQ(icon[1], 32);
  std::set<long> colours(icon + 2, icon + 2 + 32 * 32);
  EXPECT_LE(colours.size(), 256u);
  EXPECT_GE(colours.size(), 3u);
  XFree(data);
}

TEST_F(FormTest, PictureIsAJpegDrawnUnscaledFromTheTopLeft) {
  Fl_Image* picture = form->Image1->picture();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->w(), 300);
  EXPECT_EQ(picture->h(), 136);
  EXPECT_EQ(picture->d(), 3);
  EXPECT_EQ(picture->fail(), 0);
  ShowAndSettle();
  const std::string ppm = Shot("picture.ppm");
  test::Rgb shot;
  ASSERT_TRUE(test::ReadPpm(ppm, shot));
  ASSERT_EQ(shot.w, 226);
  ASSERT_EQ(shot.h, 368);
  const unsigned char* pixels = reinterpret_cast<const unsigned char*>(picture->data()[0]);
  // Points of the picture that no other control covers: the same pixel at window (x, 232 + y).
  const int points[][2] = {{3, 3}, {30, 90}, {200, 70}, {225, 5}, {60, 30}, {10, 128}};
  for (const auto& p : points) {
    SCOPED_TRACE(std::to_string(p[0]) + "," + std::to_string(p[1]));
    const size_t pi = (static_cast<size_t>(p[1]) * 300 + static_cast<size_t>(p[0])) * 3;
    const size_t si = (static_cast<size_t>(232 + p[1]) * 226 + static_cast<size_t>(p[0])) * 3;
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(shot.px[si + c], pixels[pi + c], 1);
  }
}

TEST_F(FormTest, TabOrderButtonThenEditsThenTheGroupBox) {
  ShowAndSettle();
  form->Button1->take_focus();
  ASSERT_EQ(Fl::focus(), form->Button1);
  const Fl_Widget* order[] = {form->Edit1, form->Edit2,        form->Edit3,        form->Edit4,
                              form->Edit5, form->RadioButton1, form->RadioButton2, form->Button1};
  auto name = [this](const Fl_Widget* w) -> std::string {
    for (const auto& c : form->Controls())
      if (c.widget == w) return c.name;
    return "?";
  };
  for (const Fl_Widget* next : order) {
    Key(FL_Tab, "\t");
    EXPECT_EQ(name(Fl::focus()), name(next));
  }
  // Shift+Tab goes back the same way round: from Button1 to RadioButton2, ..., Edit1, Button1.
  for (int i = 6; i >= 0; --i) {
    Key(FL_Tab, "\t", FL_SHIFT);
    EXPECT_EQ(name(Fl::focus()), name(order[i]));
  }
  Key(FL_Tab, "\t", FL_SHIFT);
  EXPECT_EQ(name(Fl::focus()), "Button1");
  EXPECT_EQ(form->TabOrder(),
            (std::vector<Fl_Widget*>{form->Button1, form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5,
                                     form->RadioButton1, form->RadioButton2}));
}

TEST_F(FormTest, EscapeDoesNotCloseTheWindowButTheCloseBoxDoes) {
  ShowAndSettle();
  form->Edit1->take_focus();
  Key(FL_Escape, "\x1b");
  Settle();
  EXPECT_TRUE(form->shown());
  EXPECT_TRUE(form->visible());
  Fl::handle(FL_CLOSE, form.get());
  Settle();
  EXPECT_FALSE(form->visible());
}

class WindowSave : public FormTest {
 protected:
  test::TempDir dir;
  std::unique_ptr<test::ScopedCwd> cwd;
  void SetUp() override {
    FormTest::SetUp();
    test::WriteFile(dir / "aircraft.cfg", test::ReadFile(test::CasesDir() + "/defaults/aircraft.cfg"));
    cwd = std::make_unique<test::ScopedCwd>(dir.path());
  }
  void TearDown() override {
    cwd.reset();
    FormTest::TearDown();
  }
  std::string File() { return test::ReadFile(dir / "aircraft.cfg"); }
};

TEST_F(WindowSave, TypeChooseStarboardAndClickSave) {
  ShowAndSettle();
  Retype(form->Edit1, "95");
  Retype(form->Edit2, "102");
  Retype(form->Edit3, "177");
  Retype(form->Edit4, "164");
  Retype(form->Edit5, "90");  // 628 kg: over weight
  EXPECT_STREQ(form->Edit1->value(), "95");
  EXPECT_STREQ(form->Edit5->value(), "90");
  Click(form->RadioButton2->x() + 30, form->RadioButton2->y() + 8);
  EXPECT_EQ(form->RadioButton2->value(), 1);
  EXPECT_EQ(form->RadioButton1->value(), 0);
  Click(form->Button1->x() + 37, form->Button1->y() + 12);

  EXPECT_TRUE(form->errors.empty()) << form->errors.front();
  EXPECT_STREQ(form->Label6->label(), "Over Weight!");
  EXPECT_EQ(File(),
            "[WEIGHT_AND_BALANCE]\r\n"
            "max_gross_weight = 2976\r\n"
            "station_load.0= \"209, -0.32, 0, -0.72, Pilot\"\r\n"
            "station_load.1= \"225, -0.32, 0, -0.72, CoPilot\"\r\n"
            "station_load.2= \"390, -2.78, 0, -0.94, Left Passanger\"\r\n"
            "station_load.3= \"361, -2.78, 0, -0.94, Right Passanger\"\r\n"
            "station_load.4= \"198, -4.18, 0, -1.05, Baggage\"\r\n"
            "\r\n"
            "[Views]\r\n"
            "eyepoint=-0.9,1.17,1.23\r\n");
  Shot("over-weight-starboard.png");
  // The warning is drawn: red pixels in Label6.
  const std::string ppm = Shot("over-weight-starboard.ppm");
  test::Rgb shot;
  ASSERT_TRUE(test::ReadPpm(ppm, shot));
  int red = 0;
  for (int y = 168; y < 189; ++y)
    for (int x = 24; x < 201; ++x) {
      const unsigned char* p = &shot.px[(static_cast<size_t>(y) * 226 + static_cast<size_t>(x)) * 3];
      if (p[0] > 180 && p[1] < 80 && p[2] < 80) ++red;
    }
  EXPECT_GT(red, 30);

  // Lighter again, Portside: the warning goes, the file follows.
  Retype(form->Edit5, "5");
  Retype(form->Edit3, "0");
  Click(form->RadioButton1->x() + 30, form->RadioButton1->y() + 8);
  Click(form->Button1->x() + 37, form->Button1->y() + 12);
  EXPECT_STREQ(form->Label6->label(), "");
  EXPECT_NE(File().find("station_load.2= \"0, -2.78, 0, -0.94, Left Passanger\"\r\n"), std::string::npos);
  EXPECT_NE(File().find("eyepoint=-0.9,-1.17,1.23\r\n"), std::string::npos);
  Shot("portside-no-warning.png");
}

TEST_F(WindowSave, BadWeightShowsTheErrorAndTheWindowStaysUsable) {
  ShowAndSettle();
  const std::string before = File();
  Retype(form->Edit2, "80kg");
  form->Button1->do_callback();
  ASSERT_EQ(form->errors.size(), 1u);
  EXPECT_EQ(form->errors[0], "'80kg' is not a valid integer value");
  EXPECT_EQ(File(), before);
  EXPECT_STREQ(form->Label6->label(), "");
  Retype(form->Edit2, "80");
  Click(form->Button1->x() + 37, form->Button1->y() + 12);
  EXPECT_EQ(form->errors.size(), 1u);
  EXPECT_EQ(File(), test::ReadFile(test::CasesDir() + "/defaults/expected.cfg"));
}

// The real error box: fl_alert with the text and an OK button; pressing OK returns to the window.
struct AlertProbe {
  FormTest* fixture;
  std::string text;
  std::string button;
  std::string title;
  std::string shot;
  bool seen = false;
};

void FindAlert(void* data) {
  auto* probe = static_cast<AlertProbe*>(data);
  for (Fl_Window* w = Fl::first_window(); w; w = Fl::next_window(w)) {
    if (!w->modal()) continue;
    probe->seen = true;
    probe->title = w->label() ? w->label() : "";
    Fl_Button* ok = nullptr;
    for (int i = 0; i < w->children(); ++i) {
      Fl_Widget* c = w->child(i);
      if (!c->visible() || !c->label()) continue;
      if (auto* b = dynamic_cast<Fl_Button*>(c)) {
        ok = b;
        probe->button = b->label();
      } else if (std::string(c->label()).size() > 3) {
        probe->text = c->label();
      }
    }
    Fl::flush();
    if (fl_display) XSync(fl_display, False);
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(fl_xid(w)));
    test::Screenshot(std::getenv("DISPLAY"), id, probe->shot);
    if (ok) ok->do_callback();  // press OK
    else w->hide();
    return;
  }
  Fl::repeat_timeout(0.05, FindAlert, data);
}

TEST_F(WindowSave, TheRealErrorBox) {
  ShowAndSettle();
  form->real_box = true;
  Retype(form->Edit4, "1@2");
  AlertProbe probe{this, "", "", "", test::OutputDir("window_test") + "/error-box.png"};
  Fl::add_timeout(0.2, FindAlert, &probe);
  form->Button1->do_callback();  // returns when OK is pressed
  Fl::remove_timeout(FindAlert, &probe);
  EXPECT_TRUE(probe.seen);
  EXPECT_EQ(probe.button, "OK");
  EXPECT_EQ(probe.text, "'1@@2' is not a valid integer value");  // "@@" shows as one "@"
  EXPECT_EQ(probe.title, "Q58LoadManager");
  // The window is usable afterwards.
  Retype(form->Edit4, "0");
  form->Button1->do_callback();
  EXPECT_EQ(form->errors.size(), 1u);
  EXPECT_EQ(File(), test::ReadFile(test::CasesDir() + "/defaults/expected.cfg"));
}

TEST(AlertText, DoublesAtSigns) {
  EXPECT_EQ(AlertText("a@b@@c"), "a@@b@@@@c");
  EXPECT_EQ(AlertText("File not found"), "File not found");
}

// Widths in letters (a UTF-8 letter counts once), lines of at most 10.
TEST(WrapToWidth, BreaksAtSpacesThenAfterSlashesNeverInsideALetter) {
  const auto letters = [](const std::string& s) {
    return static_cast<double>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  };
  const struct {
    const char* text;
    const char* wrapped;
  } cases[] = {
      {"short", "short"},
      {"one two three four", "one two\nthree four"},
      {"kept\nbreaks stay where they are", "kept\nbreaks\nstay where\nthey are"},
      {"in /home/pilot/aircraft.cfg here", "in\n/home/\npilot/\naircraft.c\nfg here"},
      {"C:\\FS9\\Aircraft\\Q58", "C:\\FS9\\\nAircraft\\\nQ58"},
      {"abcdefghijklmnopqrstuvwxyz", "abcdefghij\nklmnopqrst\nuvwxyz"},
      {"zátěž a pohled pilota", "zátěž a\npohled\npilota"},
      {"ěščřžýáíéúůěščřžýáíé", "ěščřžýáíéú\nůěščřžýáíé"},
      {"a  b", "a  b"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string out = WrapToWidth(c.text, 10, letters);
    EXPECT_EQ(out, c.wrapped) << c.text;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(letters(line), 10) << line;
  }
}

}  // namespace
}  // namespace q58lm

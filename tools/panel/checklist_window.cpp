/*
 * Keeps one checklist window, built on the first toggle and afterwards only hidden and shown
 * again. The window handles F2 itself, so the key also closes it while it has the keyboard focus;
 * other events go on to FLTK's double window.
 */
#include "tools/panel/checklist_window.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

#include <algorithm>
#include <memory>
#include <string>

#include "aircraft/checklist/checklist.h"

namespace q58::panel {

namespace {

class ChecklistWindow : public Fl_Double_Window {
 public:
  ChecklistWindow(int width, int height) : Fl_Double_Window(width, height, "Q-58 checklist") {
    const std::string text(checklist_text());
    buffer_.text(text.c_str());
    display_.buffer(&buffer_);
    display_.textfont(FL_COURIER);
    display_.textsize(13);
    display_.wrap_mode(Fl_Text_Display::WRAP_AT_BOUNDS, 0);  // no line cut off in a narrow window
    resizable(&display_);
    end();
  }
  ~ChecklistWindow() override { display_.buffer(nullptr); }

  int handle(int event) override {
    if (event == FL_KEYDOWN && Fl::event_key() == FL_F + 2) {
      hide();
      return 1;
    }
    return Fl_Double_Window::handle(event);
  }

 private:
  Fl_Text_Buffer buffer_;
  // Built after the base class, whose constructor opens the group, so the display becomes the
  // window's child and w() and h() are already set.
  Fl_Text_Display display_{0, 0, w(), h()};
};

std::unique_ptr<ChecklistWindow> shown;

}  // namespace

void toggle_checklist_window() {
  if (shown && shown->shown()) {
    shown->hide();
    return;
  }
  if (!shown) {
    // The work area limits the first size: one 600 pixels high gives a window of 560, a tall one
    // stops at 720.
    int x = 0, y = 0, width = 0, height = 0;
    Fl::screen_work_area(x, y, width, height);
    // 80 columns of 13-point Courier, and as many lines as the screen takes.
    shown = std::make_unique<ChecklistWindow>(std::min(width, 700), std::min(height - 40, 720));
  }
  shown->show();
}

}  // namespace q58::panel

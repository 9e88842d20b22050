#include "loadmanager/src/app/tform1.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
// <FL/fl_draw.H> brings in Xlib, whose <X11/X.h> defines Button1 .. Button5 as numbers.
#undef Button1
#undef Button2

#include <algorithm>

#include "loadmanager/src/app/assets.h"
#include "loadmanager/src/core/save.h"

namespace q58lm {

void FontRoles::Install() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // FLTK's Xft names: a leading blank for the regular face, 'B' for bold. Fontconfig
  // substitutes the nearest sans-serif when a family is missing.
  Fl::set_font(kSans, " Liberation Sans");
  Fl::set_font(kSansBold, "BLiberation Sans");
  Fl::set_font(kTahoma, " DejaVu Sans");
}

Fl_Color ScrollBarColour() { return fl_rgb_color(kScrollBarRgb[0], kScrollBarRgb[1], kScrollBarRgb[2]); }

namespace {

constexpr int kFontHeight = 11;   // "MS Sans Serif", height 11 (8 points)
constexpr int kCreditHeight = 7;  // "Tahoma", height 7

// SaveForm over the window's controls.
class FormControls : public SaveForm {
 public:
  explicit FormControls(TForm1& form) : form_(form) {}
  std::string WeightText(int station) const override {
    Fl_Input* edits[kStationCount] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4, form_.Edit5};
    const char* v = edits[station]->value();
    return std::string(v, static_cast<size_t>(edits[station]->size()));
  }
  bool PortsideChecked() const override { return form_.RadioButton1->value() != 0; }
  void SetWarning(std::string_view text) override {
    form_.Label6->copy_label(std::string(text).c_str());
    form_.Label6->redraw();
  }

 private:
  TForm1& form_;
};

Fl_Input* MakeEdit(int x, int y, int w, int h, const char* text) {
  auto* e = new Fl_Input(x, y, w, h);
  e->box(FL_DOWN_BOX);
  e->color(FL_WHITE);
  e->textfont(FontRoles::kSans);
  e->textsize(kFontHeight);
  e->textcolor(FL_BLACK);
  e->value(text);
  return e;
}

}  // namespace

// --- TLabel ---------------------------------------------------------------------------------

TLabel::TLabel(int x, int y, int w, int h, const char* text, bool transparent) : Fl_Box(x, y, w, h) {
  box(transparent ? FL_NO_BOX : FL_FLAT_BOX);
  color(ScrollBarColour());
  labelfont(FontRoles::kSans);
  labelsize(kFontHeight);
  labelcolor(FL_BLACK);
  align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  copy_label(text);
}

void TLabel::draw() {
  if (box() != FL_NO_BOX) draw_box();
  // No inner margin: the text starts at the label's own left edge, as the VCL draws it.
  draw_label(x(), y(), w(), h(), align());
}

// --- TGroupBox ------------------------------------------------------------------------------

TGroupBox::TGroupBox(int x, int y, int w, int h, const char* caption) : Fl_Group(x, y, w, h) {
  box(FL_FLAT_BOX);
  color(ScrollBarColour());
  labelfont(FontRoles::kSans);
  labelsize(kFontHeight);
  labelcolor(FL_BLACK);
  align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
  copy_label(caption);
}

void TGroupBox::draw() {
  if (damage() & ~FL_DAMAGE_CHILD) {
    fl_color(color());
    fl_rectf(x(), y(), w(), h());
    fl_font(labelfont(), labelsize());
    const int half = fl_height() / 2;
    // The frame starts at the middle of the caption's line.
    fl_draw_box(FL_ENGRAVED_FRAME, x(), y() + half, w(), h() - half, color());
    int tw = 0, th = 0;
    fl_measure(label(), tw, th, 0);
    fl_color(color());
    fl_rectf(x() + 6, y(), tw + 4, fl_height());
    fl_color(labelcolor());
    fl_draw(label(), x() + 8, y(), tw, fl_height(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
    draw_children();
  } else {
    draw_children();
  }
}

// --- TRadioButton ---------------------------------------------------------------------------

TRadioButton::TRadioButton(int x, int y, int w, int h, const char* caption) : Fl_Round_Button(x, y, w, h) {
  type(FL_RADIO_BUTTON);
  box(FL_NO_BOX);
  color(ScrollBarColour());
  selection_color(FL_BLACK);
  labelfont(FontRoles::kSans);
  labelsize(kFontHeight);
  labelcolor(FL_BLACK);
  copy_label(caption);
}

int TRadioButton::handle(int event) {
  const int r = Fl_Round_Button::handle(event);
  // The buttons overlap: redraw the whole group box, never one button over the other.
  if (damage() && parent()) parent()->redraw();
  return r;
}

// --- TImage ---------------------------------------------------------------------------------

TImage::TImage(int x, int y, int w, int h, Fl_Image* picture) : Fl_Box(x, y, w, h), picture_(picture) {
  box(FL_NO_BOX);
}

void TImage::draw() {
  if (!picture_ || picture_->w() <= 0) return;
  const int dw = std::min(w(), picture_->w());
  const int dh = std::min(h(), picture_->h());
  picture_->draw(x(), y(), dw, dh, 0, 0);  // unscaled from the top-left corner, cut at the edges
}

// --- TForm1 ---------------------------------------------------------------------------------

TForm1::TForm1() : Fl_Double_Window(kClientWidth, kClientHeight, kCaption) {
  FontRoles::Install();
  picture_ = std::make_unique<Fl_JPEG_Image>("Image1", assets::kImage1Jpeg);
  icon_ = std::make_unique<Fl_RGB_Image>(assets::kIconRgba, assets::kIconSize, assets::kIconSize, 4);

  color(ScrollBarColour());
  labelfont(FontRoles::kSans);
  labelsize(kFontHeight);
  xclass("Q58LoadManager");
  icon(icon_.get());
  callback(Close_cb, this);

  // Panel1 fills the client area; every other control sits on it. Creation order is the
  // drawing order: the picture and the labels (graphic controls) first, beneath the others,
  // then the windowed controls in their tab order: Button1, Edit1 .. Edit5, GroupBox1.
  Panel1 = new Fl_Group(0, 0, kClientWidth, kClientHeight);
  Panel1->box(FL_THIN_UP_BOX);
  Panel1->color(ScrollBarColour());

  Image1 = new TImage(0, 232, 233, 137, picture_.get());

  Label1 = new TLabel(24, 24, 49, 17, "Pilot:");
  Label2 = new TLabel(120, 24, 65, 17, "Copilot:");
  Label3 = new TLabel(120, 72, 65, 17, "Right Pass.:");
  Label4 = new TLabel(24, 72, 65, 17, "Left Pass.:");
  Label5 = new TLabel(72, 120, 65, 17, "Baggage:");
  Label6 = new TLabel(24, 168, 177, 21, "");
  Label6->labelfont(FontRoles::kSansBold);
  Label6->labelcolor(FL_RED);
  Label6->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  Label7 = new TLabel(128, 352, 97, 13, kCredit, /*transparent=*/true);
  Label7->labelfont(FontRoles::kTahoma);
  Label7->labelsize(kCreditHeight);
  Label7->align(FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  Label8 = new TLabel(96, 48, 25, 17, "kg");
  Label9 = new TLabel(96, 96, 25, 17, "kg");
  Label10 = new TLabel(192, 48, 25, 17, "kg");
  Label11 = new TLabel(192, 96, 25, 17, "kg");
  Label12 = new TLabel(140, 144, 25, 17, "kg");

  Button1 = new Fl_Button(72, 240, 75, 25, "Save");
  Button1->box(FL_UP_BOX);
  Button1->down_box(FL_DOWN_BOX);
  Button1->color(ScrollBarColour());
  Button1->labelfont(FontRoles::kSansBold);
  Button1->labelsize(kFontHeight);
  Button1->labelcolor(FL_BLACK);
  Button1->callback(Button1Click_cb, this);

  Edit1 = MakeEdit(32, 40, 57, 21, "80");
  Edit2 = MakeEdit(128, 40, 57, 21, "80");
  Edit3 = MakeEdit(32, 88, 57, 21, "0");
  Edit4 = MakeEdit(128, 88, 57, 21, "0");
  Edit5 = MakeEdit(80, 136, 57, 21, "5");

  GroupBox1 = new TGroupBox(16, 192, 193, 41, "View");
  RadioButton1 = new TRadioButton(16 + 8, 192 + 16, 113, 17, "Portside");
  RadioButton2 = new TRadioButton(16 + 104, 192 + 16, 81, 17, "Starboard");
  RadioButton1->setonly();
  GroupBox1->end();

  Panel1->end();
  end();

  // Fixed size: not resizable, and so no maximise button.
  resizable(nullptr);
  size_range(kClientWidth, kClientHeight, kClientWidth, kClientHeight);
}

TForm1::~TForm1() = default;

void TForm1::show() {
  if (!shown()) {
    // The centre of the desktop: the whole screen, not the work area left by a panel.
    int X, Y, W, H;
    Fl::screen_xywh(X, Y, W, H, 0);
    position(X + (W - w()) / 2, Y + (H - h()) / 2);
  }
  Fl_Double_Window::show();
}

std::vector<Fl_Widget*> TForm1::TabOrder() const {
  return {Button1, Edit1, Edit2, Edit3, Edit4, Edit5, RadioButton1, RadioButton2};
}

int TForm1::handle(int event) {
  if (Fl_Double_Window::handle(event)) return 1;
  // FLTK moves the focus with Tab inside the panel but stops at its last (or first) control;
  // the VCL goes round to the first (or last) one.
  if (event == FL_KEYBOARD && Fl::event_key() == FL_Tab && !Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
    std::vector<Fl_Widget*> order = TabOrder();
    if (Fl::event_state(FL_SHIFT)) std::reverse(order.begin(), order.end());
    for (Fl_Widget* w : order)
      if (w->take_focus()) return 1;
  }
  return 0;
}

void TForm1::Button1Click(Fl_Widget* /*Sender*/) {
  FormControls controls(*this);
  SaveResult result = q58lm::Save(ConfigLines, controls);
  // The file is closed again by now; the window stays usable after the box.
  if (!result.ok) ShowError(result.message);
}

std::string AlertText(const std::string& text) {
  // FLTK reads "@" in a label as the start of a symbol name; "@@" shows one "@".
  std::string out;
  for (char c : text) {
    out += c;
    if (c == '@') out += '@';
  }
  return out;
}

namespace {

using Measure = std::function<double(const std::string&)>;

// Where a word too wide for a line is cut: as much as fits, never inside a UTF-8 letter (at
// least the first letter), and after a slash or backslash when there is one in it.
size_t CutOfWideWord(const std::string& word, double width, const Measure& measure) {
  const auto inside_letter = [&](size_t i) { return (static_cast<unsigned char>(word[i]) & 0xC0) == 0x80; };
  size_t cut = 1;
  while (cut < word.size() && measure(word.substr(0, cut + 1)) <= width) ++cut;
  while (cut > 0 && cut < word.size() && inside_letter(cut)) --cut;
  if (cut == 0) {  // not even the first letter fits: it goes alone
    cut = 1;
    while (cut < word.size() && inside_letter(cut)) ++cut;
  }
  const size_t slash = cut < word.size() ? word.find_last_of("/\\", cut - 1) : std::string::npos;
  return slash != std::string::npos && slash + 1 < cut ? slash + 1 : cut;
}

// One line of the text (no line break in it) broken at spaces; a word wider than a line alone
// is cut (CutOfWideWord).
std::string WrapLine(const std::string& line, double width, const Measure& measure) {
  std::string out, current;
  bool started = false;  // `current` holds at least one word, maybe an empty one
  size_t at = 0;
  for (;;) {
    const size_t space = line.find(' ', at);
    std::string word = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
    if (started && measure(current + " " + word) <= width) {
      current += " " + word;
    } else {
      if (started) out += current + "\n";
      while (word.size() > 1 && measure(word) > width) {
        const size_t cut = CutOfWideWord(word, width, measure);
        if (cut >= word.size()) break;
        out += word.substr(0, cut) + "\n";
        word.erase(0, cut);
      }
      current = word;
      started = true;
    }
    if (space == std::string::npos) break;
    at = space + 1;
  }
  return out + current;
}

}  // namespace

std::string WrapToWidth(const std::string& text, double width,
                        const std::function<double(const std::string&)>& measure) {
  std::string out;
  size_t at = 0;
  for (;;) {
    const size_t end = text.find('\n', at);
    out += WrapLine(text.substr(at, end == std::string::npos ? std::string::npos : end - at), width, measure);
    if (end == std::string::npos) return out;
    out += '\n';
    at = end + 1;
  }
}

// The box wraps its text to five eighths of the screen's work area, as the system's message
// box does on Windows, so that on a small screen the whole box and its OK button show.
void TForm1::ShowError(const std::string& text) {
  fl_close = "OK";
  fl_message_title("Q58LoadManager");
  int sx = 0, sy = 0, sw = 0, sh = 0;
  Fl::screen_work_area(sx, sy, sw, sh, x() + w() / 2, y() + h() / 2);
  // The box's icon and margins take about 80 pixels beside the text.
  const double width = std::max(200.0, sw * 5.0 / 8.0 - 80);
  fl_font(fl_message_font_, fl_message_size_ > 0 ? fl_message_size_ : FL_NORMAL_SIZE);
  const std::string wrapped = WrapToWidth(text, width, [](const std::string& line) { return fl_width(line.c_str()); });
  fl_alert("%s", AlertText(wrapped).c_str());
}

void TForm1::Button1Click_cb(Fl_Widget* w, void* form) { static_cast<TForm1*>(form)->Button1Click(w); }

void TForm1::Close_cb(Fl_Widget* /*w*/, void* form) {
  // Escape does not close the window (the VCL form has no cancel button); the close box does.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TForm1*>(form)->hide();
}

std::vector<TForm1::Control> TForm1::Controls() const {
  return {{"Panel1", Panel1},
          {"Image1", Image1},
          {"Label1", Label1},
          {"Label2", Label2},
          {"Label3", Label3},
          {"Label4", Label4},
          {"Label5", Label5},
          {"Label6", Label6},
          {"Label7", Label7},
          {"Label8", Label8},
          {"Label9", Label9},
          {"Label10", Label10},
          {"Label11", Label11},
          {"Label12", Label12},
          {"Button1", Button1},
          {"Edit1", Edit1},
          {"Edit2", Edit2},
          {"Edit3", Edit3},
          {"Edit4", Edit4},
          {"Edit5", Edit5},
          {"GroupBox1", GroupBox1},
          {"RadioButton1", RadioButton1},
          {"RadioButton2", RadioButton2}};
}

}  // namespace q58lm

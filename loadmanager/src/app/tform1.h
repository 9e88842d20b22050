// TForm1: the load manager's window built with FLTK in the place of the VCL.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_JPEG_Image.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Round_Button.H>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "loadmanager/src/core/config_lines.h"

namespace q58lm {

// Font roles. "MS Sans Serif" (and its bold) is a sans-serif of the given pixel height;
// "Tahoma" a narrower sans for the credit line.
struct FontRoles {
  static constexpr Fl_Font kSans = FL_FREE_FONT;
  static constexpr Fl_Font kSansBold = FL_FREE_FONT + 1;
  static constexpr Fl_Font kTahoma = FL_FREE_FONT + 2;
  static void Install();  // Fl::set_font for the three roles (once)
};

// clScrollBar of the classic Windows colour scheme: RGB 212, 208, 200.
inline constexpr unsigned char kScrollBarRgb[3] = {212, 208, 200};
Fl_Color ScrollBarColour();

// TLabel: fixed size, opaque in the panel's colour unless transparent, text from the
// top-left corner (or centred), clipped to the label.
class TLabel : public Fl_Box {
 public:
  TLabel(int x, int y, int w, int h, const char* text, bool transparent = false);
  void draw() override;
};

// TGroupBox: an engraved frame with its caption on the top edge.
class TGroupBox : public Fl_Group {
 public:
  TGroupBox(int x, int y, int w, int h, const char* caption);
  void draw() override;
};

// TRadioButton: a radio button whose change redraws its group box (the two buttons overlap).
class TRadioButton : public Fl_Round_Button {
 public:
  TRadioButton(int x, int y, int w, int h, const char* caption);
  int handle(int event) override;
};

// TImage: a picture drawn unscaled from its top-left corner and cut off at the control's edges.
class TImage : public Fl_Box {
 public:
  TImage(int x, int y, int w, int h, Fl_Image* picture);
  void draw() override;
  Fl_Image* picture() const { return picture_; }

 private:
  Fl_Image* picture_;
};

// The text for fl_alert that shows exactly the given text ("@" doubled).
std::string AlertText(const std::string& text);

// The text broken into lines no wider than `width`, as `measure` gives a line's width: at
// spaces, and a word wider than a line (a long path) after the last slash or backslash that
// fits, else where it must, never inside a UTF-8 letter. The text's own line breaks stay.
std::string WrapToWidth(const std::string& text, double width,
                        const std::function<double(const std::string&)>& measure);

class TForm1 : public Fl_Double_Window {
 public:
  static constexpr int kClientWidth = 226;
  static constexpr int kClientHeight = 368;
  static constexpr const char* kCaption = "Q-58 Load Manager  ";
  static constexpr const char* kCredit = "Q-58 · zátěž a pohled";

  TForm1();
  ~TForm1() override;

  // Shows the window at the centre of the desktop.
  void show() override;
  // Tab and Shift+Tab wrap around the tab order, as in a VCL form.
  int handle(int event) override;

  // The keyboard tab order: Button1, Edit1 .. Edit5, then the group box's radio buttons.
  std::vector<Fl_Widget*> TabOrder() const;

  // Button1's click: the Save sequence. Sender ignored.
  void Button1Click(Fl_Widget* Sender);

  // The platform's error box: the text and an OK button (fl_alert). Tests replace it.
  virtual void ShowError(const std::string& text);

  // The window's controls (all owned by the window).
  Fl_Group* Panel1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
  TLabel* Label4;
  TLabel* Label5;
  TLabel* Label6;
  TLabel* Label7;
  TLabel* Label8;
  TLabel* Label9;
  TLabel* Label10;
  TLabel* Label11;
  TLabel* Label12;
  Fl_Input* Edit1;
  Fl_Input* Edit2;
  Fl_Input* Edit3;
  Fl_Input* Edit4;
  Fl_Input* Edit5;
  TGroupBox* GroupBox1;
  TRadioButton* RadioButton1;
  TRadioButton* RadioButton2;
  Fl_Button* Button1;
  TImage* Image1;

  // The line table, kept for the life of the window.
  q58lm::ConfigLines ConfigLines;

  struct Control {
    const char* name;
    Fl_Widget* widget;
  };
  // Every control with its name, in creation (drawing) order.
  std::vector<Control> Controls() const;

 private:
  static void Button1Click_cb(Fl_Widget* w, void* form);
  static void Close_cb(Fl_Widget* w, void* form);

  std::unique_ptr<Fl_JPEG_Image> picture_;
  std::unique_ptr<Fl_RGB_Image> icon_;
};

}  // namespace q58lm

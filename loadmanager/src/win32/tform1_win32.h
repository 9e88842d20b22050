// TForm1 on Windows: the load manager's window built from the platform's own controls.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <ocidl.h>
#include <olectl.h>
#include <windows.h>

#include <string>
#include <vector>

#include "loadmanager/src/core/config_lines.h"

namespace q58lm {

// Resource ids of the program (q58lm.rc).
inline constexpr int kIconResource = 1;      // MAINICON: the 32 x 32, 256-colour window icon
inline constexpr int kImage1Resource = 101;  // RCDATA: the JPEG picture of Image1

class TForm1 {
 public:
  static constexpr int kClientWidth = 226;
  static constexpr int kClientHeight = 368;

  explicit TForm1(HINSTANCE instance);
  ~TForm1();
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Creates the window and its controls (hidden); false when the system refuses.
  bool Create();
  // Shows the window at the centre of the screen.
  void Show(int show_command);
  // The message loop, until the window is closed; returns the exit code.
  int Run();

  // Button1's click: the Save sequence. Sender ignored.
  void Button1Click(HWND Sender);
  // The platform's error box: the text and an OK button.
  void ShowError(const std::string& text);

  HWND Form1 = nullptr;
  HWND Panel1 = nullptr;
  HWND Label1 = nullptr, Label2 = nullptr, Label3 = nullptr, Label4 = nullptr, Label5 = nullptr, Label6 = nullptr,
       Label7 = nullptr, Label8 = nullptr, Label9 = nullptr, Label10 = nullptr, Label11 = nullptr, Label12 = nullptr;
  HWND Edit1 = nullptr, Edit2 = nullptr, Edit3 = nullptr, Edit4 = nullptr, Edit5 = nullptr;
  HWND GroupBox1 = nullptr;
  HWND RadioButton1 = nullptr, RadioButton2 = nullptr;
  HWND Button1 = nullptr;
  // Image1 is a picture the panel paints beneath its controls (no window of its own).
  static constexpr RECT kImage1 = {0, 232, 0 + 233, 232 + 137};

  // The line table, kept for the life of the window.
  q58lm::ConfigLines ConfigLines;

  // The keyboard tab order: Button1, Edit1 .. Edit5, then the checked radio button of the group.
  std::vector<HWND> TabOrder() const;

 private:
  static LRESULT CALLBACK FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  static LRESULT CALLBACK PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  LRESULT PanelMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  HWND Control(const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex_style, int x, int y, int w, int h, int id,
               HFONT font);
  void LoadPicture();
  void PaintPanel(HDC dc);
  bool MoveFocusByTab(bool backwards);

  HINSTANCE instance_;
  HBRUSH panel_brush_ = nullptr;  // clScrollBar
  HFONT bold_font_ = nullptr;     // the default GUI font, bold: Button1 and Label6
  HFONT credit_font_ = nullptr;   // "Tahoma" height 7, East European: Label7
  IPicture* picture_ = nullptr;   // Image1, decoded by the system
  HWND focus_ = nullptr;          // the control with the keyboard when the form was left
  bool ole_ = false;
};

}  // namespace q58lm

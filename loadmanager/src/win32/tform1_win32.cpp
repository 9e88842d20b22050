/*
 * Builds the payload window from system controls, runs its message loop and starts Save from its
 * button. Create must succeed before Show and Run, because it registers the classes and makes the
 * form, the panel and the panel's controls. Both window procedures find their TForm1 through a
 * pointer stored in the window at WM_NCCREATE. Since the controls are children of the panel, their
 * commands and colour requests arrive in PanelMessage, while FormProc looks after focus and
 * closing. Run sees keys before the dialog manager does, so that Tab follows TabOrder. Closing the
 * form posts the quit message that ends Run.
 */
#include "loadmanager/src/win32/tform1_win32.h"

#include <algorithm>

#include "loadmanager/src/core/save.h"
#include "loadmanager/src/win32/text_win32.h"

namespace q58lm {

namespace {

constexpr wchar_t kFormClass[] = L"TForm1";
constexpr wchar_t kPanelClass[] = L"TPanel";
constexpr wchar_t kCaption[] = L"Q-58 Load Manager  ";
// A \x escape takes in every hexadecimal digit after it, so the character following each one here
// must not be a digit or a letter from a to f.
constexpr wchar_t kCredit[] = L"Q-58 \x00b7 z\x00e1t\x011b\x017e a pohled";
constexpr wchar_t kErrorTitle[] = L"Q58LoadManager";

// Ties the button made in Create to the WM_COMMAND test in PanelMessage.
constexpr int kButton1Id = 1001;

// SaveForm over the window's controls.
class FormControls : public SaveForm {
 public:
  explicit FormControls(TForm1& form) : form_(form) {}
  std::string WeightText(int station) const override {
    // The array follows station order and is indexed unchecked, so station must be 0 to 4.
    const HWND edits[kStationCount] = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4, form_.Edit5};
    const HWND edit = edits[station];
    // One character more than the length leaves room for the terminating null that GetWindowTextW
    // writes; the count it returns leaves the null out, so the second resize drops it again.
    std::wstring text(static_cast<size_t>(::GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<size_t>(::GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
  }
  bool PortsideChecked() const override { return ::SendMessageW(form_.RadioButton1, BM_GETCHECK, 0, 0) == BST_CHECKED; }
  void SetWarning(std::string_view text) override {
    ::SetWindowTextW(form_.Label6, WideFromNarrow(std::string(text)).c_str());
  }

 private:
  TForm1& form_;
};

}  // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance) {}

TForm1::~TForm1() {
  // The order matters: the picture goes before OLE is shut down, and the window goes before the
  // fonts and the brush that its controls and painting use. Form1 is null here if the user has
  // already closed the window, because WM_DESTROY clears it.
  if (picture_) picture_->Release();
  if (Form1) ::DestroyWindow(Form1);
  if (bold_font_) ::DeleteObject(bold_font_);
  if (credit_font_) ::DeleteObject(credit_font_);
  if (panel_brush_) ::DeleteObject(panel_brush_);
  if (ole_) ::OleUninitialize();
}

// Makes a visible child of Panel1, so the panel must exist first. For a child window the menu
// argument of CreateWindowExW carries the control's id, which comes back in WM_COMMAND.
HWND TForm1::Control(const wchar_t* cls, const wchar_t* text, DWORD style, DWORD ex_style, int x, int y, int w, int h,
                     int id, HFONT font) {
  HWND hwnd = ::CreateWindowExW(ex_style, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, Panel1,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
  ::SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

bool TForm1::Create() {
  // Each successful OleInitialize needs one OleUninitialize; ole_ remembers for the destructor
  // whether it is owed.
  ole_ = SUCCEEDED(::OleInitialize(nullptr));
  panel_brush_ = ::CreateSolidBrush(::GetSysColor(COLOR_SCROLLBAR));
  HFONT gui_font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
  LOGFONTW bold{};
  ::GetObjectW(gui_font, sizeof bold, &bold);
  bold.lfWeight = FW_BOLD;
  bold_font_ = ::CreateFontIndirectW(&bold);
  // A negative height asks for the height of the characters, not of the whole line cell. The East
  // European character set covers the accented letters of kCredit.
  credit_font_ = ::CreateFontW(-7, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, EASTEUROPE_CHARSET, OUT_DEFAULT_PRECIS,
                               CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Tahoma");

  const HICON icon =
      static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
  const HICON small_icon = static_cast<HICON>(::LoadImageW(instance_, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                           ::GetSystemMetrics(SM_CXSMICON),
                                                           ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  WNDCLASSEXW form_class{};
  form_class.cbSize = sizeof form_class;
  form_class.lpfnWndProc = FormProc;
  form_class.hInstance = instance_;
  form_class.hIcon = icon;
  form_class.hIconSm = small_icon;
  form_class.hCursor = ::LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form_class.hbrBackground = panel_brush_;
  form_class.lpszClassName = kFormClass;
  // The panel shares the form's brush, cursor and instance; just the procedure, the icons and the
  // name differ.
  WNDCLASSEXW panel_class = form_class;
  panel_class.lpfnWndProc = PanelProc;
  panel_class.hIcon = nullptr;
  panel_class.hIconSm = nullptr;
  panel_class.lpszClassName = kPanelClass;
  if (!::RegisterClassExW(&form_class) || !::RegisterClassExW(&panel_class)) return false;

  // A single fixed border with the system menu and the minimise button, no maximise button.
  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  // AdjustWindowRectEx grows this client rectangle by the borders and the caption, moving left and
  // top below zero, so the outer size is taken as differences.
  RECT frame = {0, 0, kClientWidth, kClientHeight};
  ::AdjustWindowRectEx(&frame, style, FALSE, 0);
  // The last argument, this, reaches FormProc in WM_NCCREATE, during this very call, so messages
  // are handled with the object before Form1 is assigned.
  Form1 = ::CreateWindowExW(0, kFormClass, kCaption, style, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, instance_, this);
  if (!Form1) return false;

  // Panel1 fills the client area; every other control sits on it.
  Panel1 = ::CreateWindowExW(WS_EX_CONTROLPARENT, kPanelClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, kClientWidth,
                             kClientHeight, Form1, nullptr, instance_, this);
  if (!Panel1) return false;
  // A picture that cannot be loaded does not stop the window: picture_ stays null and PaintPanel
  // leaves it out.
  LoadPicture();

  // The windowed controls in their tab order (the dialog manager walks them in creation order),
  // then the group box and its radio buttons; the labels last (no tab stops).
  Button1 = Control(L"BUTTON", L"Save", BS_PUSHBUTTON | WS_TABSTOP, 0, 72, 240, 75, 25, kButton1Id, bold_font_);
  const DWORD edit = ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP;
  // The starting texts repeat kDefaultWeights of texts.h; a change to one needs the same change in
  // the other.
  Edit1 = Control(L"EDIT", L"80", edit, WS_EX_CLIENTEDGE, 32, 40, 57, 21, 1011, gui_font);
  Edit2 = Control(L"EDIT", L"80", edit, WS_EX_CLIENTEDGE, 128, 40, 57, 21, 1012, gui_font);
  Edit3 = Control(L"EDIT", L"0", edit, WS_EX_CLIENTEDGE, 32, 88, 57, 21, 1013, gui_font);
  Edit4 = Control(L"EDIT", L"0", edit, WS_EX_CLIENTEDGE, 128, 88, 57, 21, 1014, gui_font);
  Edit5 = Control(L"EDIT", L"5", edit, WS_EX_CLIENTEDGE, 80, 136, 57, 21, 1015, gui_font);
  // The two radio buttons overlap (113 wide from 8, the second from 104): the second is
  // created first, so that it lies above the first and its circle is never covered.
  RadioButton2 = Control(L"BUTTON", L"Starboard", BS_AUTORADIOBUTTON | WS_GROUP | WS_CLIPSIBLINGS, 0, 16 + 104,
                         192 + 16, 81, 17, 1022, gui_font);
  // The radio buttons are siblings of the group box, so their positions add its corner to an
  // offset: 16 + 8 is 24 across, 192 + 16 is 208 down. The automatic style clears the other button
  // of the same group, which starts at RadioButton2's WS_GROUP.
  RadioButton1 = Control(L"BUTTON", L"Portside", BS_AUTORADIOBUTTON | WS_TABSTOP | WS_CLIPSIBLINGS, 0, 16 + 8, 192 + 16,
                         113, 17, 1021, gui_font);
  ::SendMessageW(RadioButton1, BM_SETCHECK, BST_CHECKED, 0);
  GroupBox1 =
      Control(L"BUTTON", L"View", BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, 0, 16, 192, 193, 41, 1020, gui_font);

  // WS_GROUP on the labels ends the radio group for the arrow keys.
  const DWORD label = SS_LEFT | SS_NOPREFIX | WS_GROUP;
  Label1 = Control(L"STATIC", L"Pilot:", label, 0, 24, 24, 49, 17, 1031, gui_font);
  Label2 = Control(L"STATIC", L"Copilot:", label, 0, 120, 24, 65, 17, 1032, gui_font);
  // The label numbers do not follow the edit boxes here: Label3 stands over Edit4 and Label4 over
  // Edit3, which matches stations 3 (right) and 2 (left).
  Label3 = Control(L"STATIC", L"Right Pass.:", label, 0, 120, 72, 65, 17, 1033, gui_font);
  Label4 = Control(L"STATIC", L"Left Pass.:", label, 0, 24, 72, 65, 17, 1034, gui_font);
  Label5 = Control(L"STATIC", L"Baggage:", label, 0, 72, 120, 65, 17, 1035, gui_font);
  // Starts empty; FormControls::SetWarning fills or clears it.
  Label6 = Control(L"STATIC", L"", SS_CENTER | SS_NOPREFIX, 0, 24, 168, 177, 21, 1036, bold_font_);
  Label7 =
      Control(L"STATIC", kCredit, SS_CENTER | SS_NOPREFIX, WS_EX_TRANSPARENT, 128, 352, 97, 13, 1037, credit_font_);
  Label8 = Control(L"STATIC", L"kg", label, 0, 96, 48, 25, 17, 1038, gui_font);
  Label9 = Control(L"STATIC", L"kg", label, 0, 96, 96, 25, 17, 1039, gui_font);
  Label10 = Control(L"STATIC", L"kg", label, 0, 192, 48, 25, 17, 1040, gui_font);
  Label11 = Control(L"STATIC", L"kg", label, 0, 192, 96, 25, 17, 1041, gui_font);
  Label12 = Control(L"STATIC", L"kg", label, 0, 140, 144, 25, 17, 1042, gui_font);
  // The group box lies beneath the radio buttons it holds.
  ::SetWindowPos(GroupBox1, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return true;
}

void TForm1::LoadPicture() {
  // The JPEG from the program's resources, decoded by the system's picture support.
  HRSRC found = ::FindResourceW(instance_, MAKEINTRESOURCEW(kImage1Resource), MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!found) return;
  const DWORD size = ::SizeofResource(instance_, found);
  const void* data = ::LockResource(::LoadResource(instance_, found));
  if (!data || size == 0) return;
  // The stream needs a movable global block, which the resource's own read-only memory is not, so
  // the bytes are copied.
  HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
  if (!copy) return;
  std::copy_n(static_cast<const char*>(data), size, static_cast<char*>(::GlobalLock(copy)));
  ::GlobalUnlock(copy);
  IStream* stream = nullptr;
  // TRUE hands the block to the stream, which frees it on its last release. Just when no stream
  // was made must it be freed here.
  if (FAILED(::CreateStreamOnHGlobal(copy, TRUE, &stream))) {
    ::GlobalFree(copy);
    return;
  }
  // On success the picture arrives with a reference that picture_ keeps until the destructor
  // releases it.
  void* picture = nullptr;
  if (SUCCEEDED(::OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture, &picture)))
    picture_ = static_cast<IPicture*>(picture);
  stream->Release();
}

void TForm1::PaintPanel(HDC dc) {
  RECT client = {0, 0, kClientWidth, kClientHeight};
  ::FillRect(dc, &client, panel_brush_);
  ::DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  if (!picture_) return;
  // Image1: drawn unscaled from its top-left corner, its right part cut off at the control.
  OLE_XSIZE_HIMETRIC hm_w = 0;
  OLE_YSIZE_HIMETRIC hm_h = 0;
  // The picture gives its size in hundredths of a millimetre, 2540 to the inch: a width of 2540 at
  // 96 dots per inch becomes 96 pixels.
  picture_->get_Width(&hm_w);
  picture_->get_Height(&hm_h);
  const int dpi_x = ::GetDeviceCaps(dc, LOGPIXELSX), dpi_y = ::GetDeviceCaps(dc, LOGPIXELSY);
  const int px_w = ::MulDiv(hm_w, dpi_x, 2540), px_h = ::MulDiv(hm_h, dpi_y, 2540);
  // Saving and restoring the device context keeps the clip rectangle from cutting off later
  // drawing.
  const int saved = ::SaveDC(dc);
  ::IntersectClipRect(dc, kImage1.left, kImage1.top, kImage1.right, kImage1.bottom);
  // The source's vertical axis points upwards, so it is read from hm_h with a negative height;
  // otherwise the picture would stand on its head.
  picture_->Render(dc, kImage1.left, kImage1.top, px_w, px_h, 0, hm_h, hm_w, -hm_h, nullptr);
  ::RestoreDC(dc, saved);
}

void TForm1::Show(int show_command) {
  // The centre of the screen.
  RECT r{};
  ::GetWindowRect(Form1, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  ::SetWindowPos(Form1, nullptr, (::GetSystemMetrics(SM_CXSCREEN) - w) / 2, (::GetSystemMetrics(SM_CYSCREEN) - h) / 2,
                 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ::ShowWindow(Form1, show_command);
  ::UpdateWindow(Form1);
  ::SetFocus(Button1);  // the first control of the tab order
}

std::vector<HWND> TForm1::TabOrder() const {
  // A radio group is one tab stop. RadioButton1 stands in when neither button is checked.
  const HWND checked = ::SendMessageW(RadioButton2, BM_GETCHECK, 0, 0) == BST_CHECKED ? RadioButton2 : RadioButton1;
  return {Button1, Edit1, Edit2, Edit3, Edit4, Edit5, checked};
}

bool TForm1::MoveFocusByTab(bool backwards) {
  std::vector<HWND> order = TabOrder();
  // Reversing the list lets one forward step serve both directions: from Button1, Shift+Tab finds
  // index 6, and (6 + 1) % 7 is 0, the checked radio button.
  if (backwards) std::reverse(order.begin(), order.end());
  HWND focus = ::GetFocus();
  // An unchecked radio button with the focus is not in the list, so either one counts as the
  // group's entry: first when reversed, last otherwise.
  if (focus == RadioButton1 || focus == RadioButton2) focus = order[backwards ? 0 : order.size() - 1];
  auto at = std::find(order.begin(), order.end(), focus);
  // With the focus on no listed control, the step goes to the first entry of the list.
  const size_t next = at == order.end() ? 0 : static_cast<size_t>(at - order.begin() + 1) % order.size();
  ::SetFocus(order[next]);
  if (order[next] != Button1 && order[next] != RadioButton1 && order[next] != RadioButton2)
    ::SendMessageW(order[next], EM_SETSEL, 0, -1);  // an edit box entered by Tab has its text selected
  // True tells Run that the key is used up and must not reach the dialog manager.
  return true;
}

int TForm1::Run() {
  MSG msg;
  while (::GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Tab and Shift+Tab go round the tab order; the dialog manager does the rest (arrow keys in
    // the radio group, the space bar on a button).
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && ::IsChild(Form1, msg.hwnd) &&
        MoveFocusByTab(::GetKeyState(VK_SHIFT) < 0))
      continue;
    // The arrow keys move within the radio group and check the button they come to.
    if (msg.message == WM_KEYDOWN && (msg.hwnd == RadioButton1 || msg.hwnd == RadioButton2) &&
        (msg.wParam == VK_LEFT || msg.wParam == VK_RIGHT || msg.wParam == VK_UP || msg.wParam == VK_DOWN)) {
      // With two buttons in the group, each arrow key leads to the other one.
      const HWND other = msg.hwnd == RadioButton1 ? RadioButton2 : RadioButton1;
      ::SetFocus(other);
      ::SendMessageW(other, BM_CLICK, 0, 0);
      continue;
    }
    // IsDialogMessageW has already dispatched a message it accepts, so passing it on again would
    // handle it twice.
    if (::IsDialogMessageW(Form1, &msg)) continue;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
  }
  // The quit message carries the code given to PostQuitMessage, which is 0 in FormProc.
  return static_cast<int>(msg.wParam);
}

void TForm1::Button1Click(HWND /*Sender*/) {
  FormControls controls(*this);
  // Inside TForm1, ConfigLines names the member table and not the type. The same table goes to
  // each Save, while controls lives for this one click.
  SaveResult result = q58lm::Save(ConfigLines, controls);
  // The file is closed again by now; the window stays usable after the box.
  ::UpdateWindow(Label6);
  if (!result.ok) ShowError(result.message);
}

void TForm1::ShowError(const std::string& text) {
  ::MessageBoxW(Form1, WideFromNarrow(text).c_str(), kErrorTitle, MB_OK | MB_ICONERROR);
}

LRESULT CALLBACK TForm1::FormProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  // WM_NCCREATE brings the pointer given to CreateWindowExW. Some messages come before it, so form
  // can be null below.
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  switch (msg) {
    case WM_ACTIVATE:
      // Back in front, the control that had the keyboard keeps it (Button1 at first), as in a
      // dialog; left, the form remembers it.
      if (!form) break;
      // The high word of wp is nonzero while the window is minimised; the focus is then left
      // alone.
      if (LOWORD(wp) == WA_INACTIVE) {
        const HWND focus = ::GetFocus();
        if (focus && ::IsChild(hwnd, focus)) form->focus_ = focus;
      } else if (!HIWORD(wp)) {
        ::SetFocus(form->focus_ ? form->focus_ : form->Button1);
      }
      return 0;
    case WM_SETFOCUS:
      // The form itself never needs the keyboard and passes it on to a control. Button1 is still
      // null while the controls are being made.
      if (form && form->Button1) ::SetFocus(form->focus_ ? form->focus_ : form->Button1);
      return 0;
    case WM_CLOSE:
      ::DestroyWindow(hwnd);  // closing the window ends the program and saves nothing
      return 0;
    case WM_DESTROY:
      // Clearing Form1 keeps the destructor from destroying the same window twice.
      if (form) form->Form1 = nullptr;
      ::PostQuitMessage(0);
      return 0;
    default: break;
  }
  return ::DefWindowProcW(hwnd, msg, wp, lp);
}

LRESULT CALLBACK TForm1::PanelProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lp);
    ::SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<TForm1*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Until WM_NCCREATE has stored the pointer there is no object to ask, so the system's default
  // answers.
  if (!form) return ::DefWindowProcW(hwnd, msg, wp, lp);
  return form->PanelMessage(hwnd, msg, wp, lp);
}

LRESULT TForm1::PanelMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    // Claiming the background as erased avoids filling it twice, which would flicker.
    case WM_ERASEBKGND: return 1;  // WM_PAINT fills it
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = ::BeginPaint(hwnd, &ps);
      PaintPanel(dc);
      ::EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    // The brush returned paints the control's background. The system does not free it, so a stock
    // brush or the form's own is returned instead of a new one per message.
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wp);
      const HWND control = reinterpret_cast<HWND>(lp);
      ::SetTextColor(dc, control == Label6 ? RGB(255, 0, 0) : ::GetSysColor(COLOR_WINDOWTEXT));
      if (control == Label7) {
        // Transparent over the picture beneath it.
        ::SetBkMode(dc, TRANSPARENT);
        // The empty brush leaves the pixels of the picture standing behind the text.
        return reinterpret_cast<LRESULT>(::GetStockObject(NULL_BRUSH));
      }
      ::SetBkColor(dc, ::GetSysColor(COLOR_SCROLLBAR));
      return reinterpret_cast<LRESULT>(panel_brush_);
    }
    case WM_COMMAND:
      // The mouse and the space bar both arrive here as BN_CLICKED; notifications from other
      // controls are ignored.
      if (LOWORD(wp) == kButton1Id && HIWORD(wp) == BN_CLICKED) Button1Click(reinterpret_cast<HWND>(lp));
      return 0;
    default: return ::DefWindowProcW(hwnd, msg, wp, lp);
  }
}

}  // namespace q58lm

#include "tools/panel/window.h"

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/fl_ask.H>
#include "tools/panel/checklist_window.h"
#include "tools/panel/fltk_draw.h"
#include "tools/panel/gauge_texts.h"

#include <algorithm>
#include <iostream>
#include <variant>

#include "base/error.h"

namespace q58::panel {

namespace {

// Updates owed at once after a stall (the window dragged, the machine busy) are dropped
// beyond this, so the panel catches up within a frame instead of racing.
constexpr uint64_t kMostUpdatesAtOnce = 5;

Fl_Cursor cursor_shape(int32_t cursor) {
  switch (cursor) {
    case kCursorHand: return FL_CURSOR_HAND;
    case kCursorUp: return FL_CURSOR_N;
    case kCursorDown: return FL_CURSOR_S;
    case kCursorNone: return FL_CURSOR_DEFAULT;
    default: return FL_CURSOR_CROSS;
  }
}

}  // namespace

CockpitWindow::CockpitWindow(Host& host, Panel& panel, screen::Screen& screen, LiveSound& sound, int width, int height)
    : Fl_Window(width, height), host_(host), panel_(panel), screen_(screen), sound_(sound) {
  name_open_windows();
  resizable(this);
  size_range(kLeastWindowSize.first, kLeastWindowSize.second);
  screen_.set_size(width, height);
  start_ = std::chrono::steady_clock::now();
  Fl::add_timeout(1.0 / host_.updates_per_second(), on_tick, this);
}

// The pending timeout holds a bare pointer to this window and would fire on a destroyed object if
// left armed.
CockpitWindow::~CockpitWindow() { Fl::remove_timeout(on_tick, this); }

void CockpitWindow::on_tick(void* self) { static_cast<CockpitWindow*>(self)->tick(); }

// The fixed-step loop: as many updates as real time owes (at most a few), then the screen
// brought up to date and the window asked to show what changed.
void CockpitWindow::tick() {
  Fl::repeat_timeout(1.0 / host_.updates_per_second(), on_tick, this);
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const auto owed = uint64_t(elapsed * host_.updates_per_second());
  if (owed <= updates_done_) return;
  if (owed - updates_done_ > kMostUpdatesAtOnce) updates_done_ = owed - kMostUpdatesAtOnce;
  fly_updates(host_, owed - updates_done_);
  updates_done_ = owed;
  for (const std::string& e : host_.take_errors()) std::cerr << "q58panel: " << e << "\n";
  if (watch_ && updates_done_ >= next_look_) {
    next_look_ = updates_done_ + host_.updates_per_second() / 4;
    look_for_saves();
  }
  sound_.catch_up();
  name_open_windows();
  follow_tip();
  name_tooltip_window();
  bring_screen_up_to_date();
  if (presenter_.pending()) damage(FL_DAMAGE_USER1);  // only what changed; FL_DAMAGE_ALL is all of it
}

cairo_surface_t* CockpitWindow::bring_screen_up_to_date() {
  cairo_surface_t* picture = screen_.draw(options_);
  presenter_.add(screen_.stats());
  return picture;
}

void CockpitWindow::draw() {
  // Damage of any other kind than the frame loop's own (the window shown, exposed, resized,
  // redraw()) means what the window shows is lost or stale everywhere.
  if ((damage() & ~FL_DAMAGE_USER1) != 0) presenter_.add_whole();
  presenter_.present(bring_screen_up_to_date(), [](const uint8_t* rgb, const screen::ScreenBox& b) {
    draw_rgb(rgb, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
  });
  if (!error_.empty()) draw_error_banner();
}

// The title names the panel windows open now: "Q-58 panel - Main Panel, Switch Panel", or
// "Q-58 panel - no window open".
void CockpitWindow::name_open_windows() {
  std::string title = "Q-58 panel -";
  for (size_t s = 0; s < panel_.section_count(); ++s)
    if (panel_.section(s).kind == PanelSectionKind::Window && panel_.is_open(s))
      title += (title.back() == '-' ? " " : ", ") + cp1250_to_utf8(panel_.section(s).title);
  if (title.back() == '-') title += " no window open";
  if (title == title_) return;
  title_ = title;
  label(title_.c_str());
}

void CockpitWindow::watch(PanelWatch watch) { watch_.emplace(std::move(watch)); }

// A saved panel taken: the gauges it keeps go on as they were; a held button is let go. The
// new panel is placed and drawn on trial: any error there (a gauge that cannot be created or
// drawn, a picture that cannot be made) puts the last good panel back, with the error shown.
void CockpitWindow::look_for_saves() {
  auto seen = watch_->look();
  if (auto* config = std::get_if<PanelConfig>(&seen)) {
    if (held_ != 0) host_.release(held_);
    held_ = 0;
    tip_place_ = {};  // the instances may be new ones at the same addresses
    const std::string file = config->file.string();
    try {
      panel_.try_reload(std::move(*config));
      bring_screen_up_to_date();
      panel_.keep();
    } catch (const std::exception& e) {
      if (panel_.on_trial()) panel_.roll_back();
      screen_.invalidate();
      const auto* placed = dynamic_cast<const Error*>(&e);
      return show_save_error(SaveError{(placed && placed->place() ? "" : "q58panel: ") + std::string(e.what())});
    }
    watch_->kept(panel_.config());
    error_.clear();
    std::cout << "q58panel: " << file << " saved: the panel as it is now" << std::endl;
    redraw();
  } else if (auto* error = std::get_if<SaveError>(&seen)) {
    show_save_error(*error);
  }
}

void CockpitWindow::show_save_error(const SaveError& error) {
  error_ = error.first;
  if (error.count > 1) error_ += "  (and " + std::to_string(error.count - 1) + " more)";
  std::cerr << error.first << "\n";
  if (error.count > 1)
    std::cerr << "q58panel: and " << error.count - 1 << " more " << (error.count == 2 ? "error" : "errors")
              << " (q58panel --check " << panel_.config().file.string() << " lists them all)\n";
  std::cerr << "q58panel: the panel stays as it was until the file is saved again" << std::endl;
  redraw();
}

// The save's error across the top of the window, over the panel it left as it was.
void CockpitWindow::draw_error_banner() { draw_banner((error_ + "  (the panel stays as it was)").c_str(), w()); }

void CockpitWindow::resize(int x, int y, int w, int h) {
  Fl_Window::resize(x, y, w, h);
  screen_.set_size(w, h);
  redraw();
}

void CockpitWindow::set_night(bool night) {
  options_.night = night;
  redraw();
}

// A button other than the right one is sent as the left. A press that hits no gauge takes hold of
// nothing.
void CockpitWindow::press(int button) {
  const auto hit = screen_.hit(Fl::event_x(), Fl::event_y());
  if (!hit || hit->gauge.id == 0) return;
  held_ = hit->gauge.id;
  host_.press(held_, hit->gauge.x, hit->gauge.y, button == FL_RIGHT_MOUSE ? MouseButton::Right : MouseButton::Left);
}

// A drag stays with the gauge the button went down on, wherever the pointer goes.
void CockpitWindow::drag() {
  if (held_ == 0) return;
  const PanelPlacement* p = nullptr;
  for (size_t s = 0; s < panel_.section_count() && p == nullptr; ++s)
    for (const PanelPlacement& q : panel_.placements(s))
      if (q.id == held_) p = &q;
  const auto box = screen_.layout().box_of(held_);
  if (p == nullptr || !box) return;
  const double gx = (Fl::event_x() - box->x0) * p->own_width / (box->x1 - box->x0);
  const double gy = (Fl::event_y() - box->y0) * p->own_height / (box->y1 - box->y0);
  host_.move(held_, gx, gy);
}

void CockpitWindow::release() {
  if (held_ != 0) host_.release(held_);
  held_ = 0;
}

// The cursor of the area under the pointer, and its tooltip.
void CockpitWindow::hover() {
  pointer_in_ = true;
  pointer_x_ = Fl::event_x();
  pointer_y_ = Fl::event_y();
  const auto hit = screen_.hit(pointer_x_, pointer_y_);
  if (!hit || hit->gauge.id == 0) cursor(FL_CURSOR_DEFAULT);
  else cursor(cursor_shape(host_.pointer(hit->gauge.id, hit->gauge.x, hit->gauge.y).cursor));
  follow_tip();
}

// The tooltip belongs to the area under the pointer: a window opened or closed under a still
// pointer, a reload or a move to another area takes the old one down and puts up the new
// one's, and no area (the sky, outside the window) shows none. Within one area it keeps the
// text it had when the pointer came in. Another file's gauge, drawn as a labelled box, shows
// its whole FILE!NAME, which the box may have no room for.
void CockpitWindow::follow_tip() {
  TipPlace place;
  std::optional<screen::ScreenHit> hit;
  if (pointer_in_) hit = screen_.hit(pointer_x_, pointer_y_);
  if (hit && hit->gauge.id != 0) {
    place.gauge = hit->gauge.id;
    place.area = tooltip_for(host_.instance(hit->gauge.id).areas, hit->gauge.x, hit->gauge.y);
  } else if (pointer_in_) {
    place.box = screen_.layout().box_at(pointer_x_, pointer_y_);
  }
  if (place == tip_place_) return;
  tip_place_ = place;
  // FLTK keeps the tip it shows while the widget and the text's address stay the same (and a
  // string assigned again keeps its buffer), and its own hooks that take a tip down are not
  // set up while no widget has a tooltip of its own: the tip shown is forgotten and taken down
  // here, so that every change of area is a new tip.
  Fl_Tooltip::current(nullptr);
  screen::ScreenBox b{};
  if (place.gauge != 0) {
    tip_ = shown_text(host_, place.gauge, hit->gauge.x, hit->gauge.y).value_or("");
    b = screen_.layout().box_of(place.gauge).value_or(screen::ScreenBox{});
  } else if (place.box != nullptr) {
    tip_ = cp1250_to_utf8(place.box->line->module + "!" + place.box->line->name);
    b = screen::gauge_box(screen_.rect(screen_.window_at(pointer_x_, pointer_y_).value_or(0)), *place.box);
  } else {
    return;
  }
  if (tip_.empty()) return;
  Fl_Tooltip::enter_area(this, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, tip_.c_str());
}

void CockpitWindow::toggle_section(size_t index) {
  // Shift+3 arrives as index 2; a digit past the last section, or for one not of the Window kind,
  // does nothing.
  if (index >= panel_.section_count() || panel_.section(index).kind != PanelSectionKind::Window) return;
  panel_.set_open(index, !panel_.is_open(index));
  redraw();
}

void CockpitWindow::show_help() const {
  std::cout << "q58panel keys:\n" << flight_key_help() << "\n";
  show_fixed_width_message("Q-58 panel keys", flight_key_help());
}

void CockpitWindow::fly(FlightControl c) { control(c, host_.variables(), host_.aircraft()); }

bool CockpitWindow::key(int k) {
  const bool shift = (Fl::event_state() & FL_SHIFT) != 0;
  // Shift+digit gives "!", "@", ... on most layouts: the key itself says which digit.
  if (shift && k >= '1' && k <= '9') {
    toggle_section(size_t(k - '1'));
    return true;
  }
  switch (k) {
    case FL_Page_Up: fly(FlightControl::ThrottleUp); return true;
    case FL_Page_Down: fly(FlightControl::ThrottleDown); return true;
    case FL_Up: fly(FlightControl::PitchDown); return true;
    case FL_Down: fly(FlightControl::PitchUp); return true;
    case FL_Left: fly(FlightControl::BankLeft); return true;
    case FL_Right: fly(FlightControl::BankRight); return true;
    case ' ': fly(FlightControl::Level); return true;
    case ',': fly(FlightControl::HeadingLeft); return true;
    case '.': fly(FlightControl::HeadingRight); return true;
    case 'a': fly(FlightControl::Climb); return true;
    case 'z': fly(FlightControl::Descend); return true;
    case 's': fly(FlightControl::Faster); return true;
    case 'x': fly(FlightControl::Slower); return true;
    case 'n': set_night(!options_.night); return true;
    case 'v':
      screen_.show_virtual_cockpits(!screen_.virtual_cockpits_shown());
      redraw();
      return true;
    case FL_F + 1: show_help(); return true;
    case FL_F + 2: toggle_checklist_window(); return true;
    case 'p': std::cout << flight_summary(host_.variables(), host_.aircraft()) << std::endl; return true;
    default: break;
  }
  return false;
}

int CockpitWindow::handle(int event) {
  switch (event) {
    case FL_PUSH: press(Fl::event_button()); return 1;
    case FL_DRAG: drag(); return 1;
    case FL_RELEASE: release(); return 1;
    case FL_MOVE:
    case FL_ENTER: hover(); return 1;
    case FL_LEAVE:
      cursor(FL_CURSOR_DEFAULT);
      pointer_in_ = false;
      follow_tip();
      return 1;
    case FL_HIDE:
      pointer_in_ = false;
      follow_tip();
      break;
    case FL_FOCUS:
    case FL_UNFOCUS: return 1;
    case FL_KEYDOWN:
      if (key(Fl::event_key())) return 1;
      break;
    default: break;
  }
  return Fl_Window::handle(event);
}

}  // namespace q58::panel

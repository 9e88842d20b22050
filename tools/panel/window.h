// The cockpit in a desktop window: the screen of panel windows drawn at the window's size,
// the host's updates in real time, the mouse and keys delivered to the gauges and the host's
// aircraft (the keys through tools/panel/flight.h).
#pragma once

#include <FL/Fl_Window.H>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/host.h"
#include "host/panel.h"
#include "screen/presenter.h"
#include "screen/screen.h"
#include "tools/panel/check.h"
#include "tools/panel/flight.h"
#include "tools/panel/live_sound.h"
#include "tools/panel/panel_watch.h"

namespace q58::panel {

class CockpitWindow : public Fl_Window {
 public:
  CockpitWindow(Host& host, Panel& panel, screen::Screen& screen, LiveSound& sound, int width, int height);
  // Shows every save of the panel's files within a second, or the save's error over the
  // panel, which stays as it was.
  void watch(PanelWatch watch);
  ~CockpitWindow() override;

  void draw() override;
  int handle(int event) override;
  void resize(int x, int y, int w, int h) override;

  void set_night(bool night);

 private:
  static void on_tick(void* self);
  void tick();
  cairo_surface_t* bring_screen_up_to_date();
  void press(int button);
  void drag();
  void release();
  void hover();
  void follow_tip();
  bool key(int key);
  void fly(FlightControl c);
  void toggle_section(size_t index);
  void show_help() const;
  void look_for_saves();
  void show_save_error(const SaveError& error);
  void name_open_windows();
  void draw_error_banner();

  Host& host_;
  Panel& panel_;
  screen::Screen& screen_;
  LiveSound& sound_;
  render::DrawOptions options_;
  std::string title_;
  screen::Presenter presenter_;  // what of the screen the window has yet to show
  // The frame loop: updates are owed at the host's rate since `start_`.
  std::chrono::steady_clock::time_point start_;
  uint64_t updates_done_ = 0;
  InstanceId held_ = 0;  // the gauge a button went down on
  // The pointer, while it is in the window; the tooltip's area (the gauge and the module's
  // tooltip record there, if any) and its text.
  bool pointer_in_ = false;
  int pointer_x_ = 0, pointer_y_ = 0;
  struct TipPlace {
    InstanceId gauge = 0;
    const MouseArea* area = nullptr;
    const PanelPlacement* box = nullptr;  // another file's gauge, drawn as a labelled box
    bool operator==(const TipPlace&) const = default;
  };
  TipPlace tip_place_;
  std::string tip_;
  std::optional<PanelWatch> watch_;
  uint64_t next_look_ = 0;  // the update at which the panel's files are looked at again
  std::string error_;       // the last save's error, shown until a good save
};

}  // namespace q58::panel

// The stand-in simulator: loads a gauge module, places its gauges, runs the frame loop,
// delivers the mouse and answers the module's service calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/aircraft.h"
#include "host/gauge_instance.h"
#include "host/module_library.h"
#include "host/module_resources.h"
#include "host/variable_store.h"
#include "module/host_services.h"

namespace q58 {

struct HostConfig {
  // The simulator updates every gauge this many times per simulated second.
  uint32_t updates_per_second = 18;
  // Native: the resource script beside the module is used when this is empty.
  std::filesystem::path resource_script;
};

enum class MouseButton { Left, Right };

struct PointerInfo {
  int32_t cursor = kCursorNone;
  uint32_t help_id = 0;
  bool over_child = false;
};

// A call the module made to one of the element-list services.
struct ListServiceCall {
  uint32_t offset;
  ElementCommon* root;
  uint32_t value;
};

class Host {
 public:
  explicit Host(const std::filesystem::path& module_path, HostConfig config = {});
  ~Host();  // removes every gauge (code 12), calls deinit, unloads
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host the module's service calls reach; there is at most one at a time.
  static Host* current();

  const LinkageRecord& linkage() const { return *linkage_; }
  GaugeDefinition* find_gauge(std::string_view name) const;
  std::vector<GaugeDefinition*> gauges() const;
  uint32_t module_handle() const { return module_handle_; }
  const ModuleResources& resources() const { return resources_; }

  // Places a gauge as a panel would: service code 2 with the module handle, then 4.
  // Throws HostError naming the gauge when the module has no gauge of that name.
  InstanceId create(std::string_view gauge_name, Placement placement = {});
  void remove(InstanceId id);  // service code 12
  // An instance stays where it is until it is removed; ids are never given twice.
  GaugeInstance& instance(InstanceId id);
  const GaugeInstance& instance(InstanceId id) const;
  std::vector<InstanceId> instances() const;
  // The instances removed so far: a caller keeping instances rather than ids finds them again
  // when this moves.
  uint64_t removed_count() const { return removed_; }

  // Runs updates. In each: the events sent since the last take effect; then, gauge by gauge in
  // placement order, a held mouse button repeats and the gauge is updated; then the sound clock
  // moves on by one update.
  void step(uint32_t updates = 1);
  uint64_t frame() const { return frame_; }
  // Called at the end of every update with the number of updates run so far (for recordings).
  void set_update_observer(std::function<void(uint64_t frame)> observer) { observer_ = std::move(observer); }
  uint32_t updates_per_second() const { return config_.updates_per_second; }

  // The mouse, in gauge coordinates.
  void press(InstanceId id, double x, double y, MouseButton button);
  void move(InstanceId id, double x, double y);
  void release(InstanceId id);
  PointerInfo pointer(InstanceId id, double x, double y) const;
  std::optional<std::string> tooltip(InstanceId id, double x, double y);
  // What the simulator shows under the pointer: the module's tooltip, else, when the gauge's
  // outermost area carries a help id, the simulator's text for that id (host/help_texts.h).
  std::optional<std::string> pointer_text(InstanceId id, double x, double y);

  VariableStore& variables() { return variables_; }
  Aircraft& aircraft() { return aircraft_; }
  const std::vector<SentEvent>& events() const { return events_; }
  void clear_events() { events_.clear(); }
  const std::vector<ListServiceCall>& list_calls() const { return list_calls_; }
  // A new flight with the gauges still placed: every token at its start value and none pinned,
  // the aircraft as it starts, and the records of events sent and list services called emptied.
  // The module's own state is left as it is.
  void restart_flight();
  size_t bound_variables() const { return bound_.size(); }  // distinct records bound
  uint64_t bind_calls() const { return bind_calls_; }       // every bind, a record bound again counted again

  // Problems found while running the module (unknown tokens, for example), oldest first.
  std::vector<std::string> take_errors();

  // Entry points of the services table (called by the module through it).
  uint32_t on_list_service(uint32_t offset, ElementCommon* root, uint32_t value);
  uint32_t on_send_event(uint32_t id, uint32_t value);
  void on_bind_variable(VariableRecord* record);
  void on_read_variable(VariableRecord* record);

 private:
  void update_instance(GaugeInstance& gauge);
  void update_element(GaugeInstance& gauge, ElementView& view);
  // One update of an element's view, for each kind with an update (a static picture has none).
  void update_view(GaugeInstance& gauge, NeedleElement& needle, NeedleView& view);
  void update_view(GaugeInstance& gauge, IconElement& icon, IconView& view);
  void update_view(GaugeInstance& gauge, SliderElement& slider, SliderView& view);
  void update_view(GaugeInstance& gauge, MovingImageElement& moving, MovingView& view);
  void update_view(GaugeInstance& gauge, SpriteElement& sprite, SpriteView& view);
  void update_view(GaugeInstance& gauge, StringElement& string, StringView& view);
  void refresh(const GaugeInstance& gauge, VariableRecord& record);
  void deliver(GaugeInstance& gauge, const MouseArea& child, uint32_t mouse_event);
  void report(std::string message);
  void call_service(GaugeInstance& gauge, uint32_t code, uint32_t extra);

  HostConfig config_;
  ModuleLibrary library_;
  ModuleResources resources_;
  ImportTableRecord* import_table_ = nullptr;
  LinkageRecord* linkage_ = nullptr;
  uint32_t module_handle_ = 0;
  VariableStore variables_;
  Aircraft aircraft_{variables_, config_.updates_per_second};
  std::map<InstanceId, std::unique_ptr<GaugeInstance>> instances_;
  std::vector<GaugeInstance*> by_id_;  // instances_ indexed by id, null once removed: a lookup a gauge a frame
  InstanceId next_id_ = 1;
  uint64_t removed_ = 0;
  uint64_t frame_ = 0;
  std::vector<SentEvent> events_;
  std::vector<ListServiceCall> list_calls_;
  std::set<VariableRecord*> bound_;
  uint64_t bind_calls_ = 0;
  std::vector<std::string> errors_;
  std::set<std::string> reported_;
  std::function<void(uint64_t)> observer_;
};

// True while the host is inside a call into the module and not inside one of its own services:
// lets a test count what the module itself allocates.
bool inside_module_code();

}  // namespace q58

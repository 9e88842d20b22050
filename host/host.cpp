/*
 * Runs a gauge module inside this process and plays the simulator for it. The constructor fills
 * the module's import table and calls its init; create builds a gauge's views and mouse areas from
 * its records and announces the gauge to the module. From then on step drives the updates: pending
 * events take effect, gauge callbacks run, and usable results are kept in the views for drawing.
 * Calls the module makes come back through the on_ methods, which record them, queue events for
 * the next update or refresh a record.
 */
#include "host/host.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/needle_math.h"
#include "host/help_texts.h"
#include "host/services.h"
#include "module/convert.h"
#include "module/sim_ids.h"
#include "soundlib/fssound_host.h"

namespace q58 {

namespace {

Host* g_current = nullptr;

#if !defined(_WIN32)
// Natively, the sound library finds a module's SOUND resources through the host.
int resolve_resource(uint32_t module, const char* type, uint32_t id, const uint8_t** data, size_t* size) {
  Host* host = Host::current();
  if (host == nullptr || module != host->module_handle()) return 0;
  auto bytes = host->resources().find(type, id);
  if (!bytes) return 0;
  *data = bytes->data();
  *size = bytes->size();
  return 1;
}

// The handle a native module instance is known by: any nonzero 32-bit number serves.
constexpr uint32_t kNativeModuleHandle = 0x51580000;

// Swaps the last extension only: gauges/panel.v2.so gives gauges/panel.v2.rc.
std::filesystem::path script_beside(const std::filesystem::path& module) {
  return module.parent_path() / (module.stem().string() + ".rc");
}
#endif

ModuleResources load_resources(const ModuleLibrary& library, const HostConfig& config) {
#if defined(_WIN32)
  (void)config;
  return ModuleResources::from_module(library.native_handle());
#else
  const auto script = config.resource_script.empty() ? script_beside(library.path()) : config.resource_script;
  if (!std::filesystem::exists(script)) return {};
  try {
    return ModuleResources::from_script(script);
  } catch (const ResourceError& e) {
    throw HostError(e.what());
  }
#endif
}

// The records' doubles may sit on 4-byte boundaries: take them by value, never by reference.
// NaN stays NaN (and is then not kept); a range with an infinite end can leave it infinite.
double within_axis(double value, double a, double b) {
  // The ends may come in either order: 12 with ends 10 and 0 gives lo 0 and hi 10, and so 10.
  const double lo = a < b ? a : b, hi = a < b ? b : a;
  return value < lo ? lo : value > hi ? hi : value;
}

bool finite_or_keep(double value, double& out) {
  if (!std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

Host* Host::current() { return g_current; }

// The initialisers run in the order the class declares the members, so config_ and library_ are
// ready before load_resources reads them; moving those declarations would break this.
Host::Host(const std::filesystem::path& module_path, HostConfig config)
    : config_(std::move(config)), library_(module_path), resources_(load_resources(library_, config_)) {
  if (g_current != nullptr) throw HostError("only one host can run a gauge module at a time");
  if (config_.updates_per_second == 0) throw HostError("the host needs at least one update per second");
  import_table_ = static_cast<ImportTableRecord*>(library_.symbol(Q58_IMPORT_TABLE_SYMBOL));
  linkage_ = static_cast<LinkageRecord*>(library_.symbol(Q58_LINKAGE_SYMBOL));
  // This, the sound resolver and the services pointer must be in place before init runs, because
  // the module may already call services or load sounds there.
  g_current = this;
#if defined(_WIN32)
  module_handle_ = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(library_.native_handle()));
#else
  module_handle_ = kNativeModuleHandle;
  FSSoundSetResourceResolver(resolve_resource);
#endif
  import_table_->services = &host_services();
  if (linkage_->init != nullptr) {
    ModuleCallScope scope;
    linkage_->init();
  }
}

// Gauges go first, while the module can still answer their kill calls, and then deinit runs.
// g_current is cleared last because the module may call services during either. remove erases the
// entry, so the loop takes the first one afresh each time.
Host::~Host() {
  while (!instances_.empty()) remove(instances_.begin()->first);
  if (linkage_->deinit != nullptr) {
    ModuleCallScope scope;
    linkage_->deinit();
  }
#if !defined(_WIN32)
  FSSoundSetResourceResolver(nullptr);
#endif
  g_current = nullptr;
}

GaugeDefinition* Host::find_gauge(std::string_view name) const {
  for (GaugeDefinition* const* g = linkage_->gauges; *g != nullptr; ++g)
    if ((*g)->name != nullptr && name == (*g)->name) return *g;
  return nullptr;
}

std::vector<GaugeDefinition*> Host::gauges() const {
  std::vector<GaugeDefinition*> out;
  for (GaugeDefinition* const* g = linkage_->gauges; *g != nullptr; ++g) out.push_back(*g);
  return out;
}

void Host::call_service(GaugeInstance& gauge, uint32_t code, uint32_t extra) {
  if (gauge.definition->service == nullptr) return;
  ModuleCallScope scope;
  gauge.definition->service(gauge.definition, code, extra);
}

// Errors in the gauge's records surface before it is registered, so a create that fails on them
// leaves no instance behind, though it uses up an id. The module hears of the gauge after
// registration, install before initialise.
InstanceId Host::create(std::string_view gauge_name, Placement placement) {
  GaugeDefinition* def = find_gauge(gauge_name);
  if (def == nullptr) throw HostError("the gauge module has no gauge named \"" + std::string(gauge_name) + "\"");
  auto gauge = std::make_unique<GaugeInstance>();
  gauge->id = next_id_++;
  gauge->definition = def;
  gauge->placement = placement;
  try {
    gauge->elements = element_views(*def);
    gauge->areas = parse_mouse_areas(def->mouse_areas);
  } catch (const MouseListError& e) {
    throw HostError("gauge \"" + std::string(gauge_name) + "\": " + e.what());
  } catch (const HostError& e) {
    throw HostError("gauge \"" + std::string(gauge_name) + "\": " + e.what());
  }
  GaugeInstance& g = *gauge;
  // Ids start at 1, so the first gauge makes two slots and slot 0 stays null, which makes
  // instance(0) throw.
  if (by_id_.size() <= g.id) by_id_.resize(size_t(g.id) + 1, nullptr);
  instances_.emplace(g.id, std::move(gauge));
  by_id_[g.id] = &g;
  call_service(g, kServiceInstall, module_handle_);
  call_service(g, kServiceInitialise, 0);
  return g.id;
}

void Host::remove(InstanceId id) {
  GaugeInstance& g = instance(id);
  // The module hears the kill while the instance still exists. The slot is nulled before erase
  // frees the object, so by_id_ keeps no dangling pointer.
  call_service(g, kServiceKill, 0);
  by_id_[id] = nullptr;
  instances_.erase(id);
  ++removed_;
}

GaugeInstance& Host::instance(InstanceId id) {
  if (id >= by_id_.size() || by_id_[id] == nullptr) throw HostError("no gauge instance " + std::to_string(id));
  return *by_id_[id];
}

const GaugeInstance& Host::instance(InstanceId id) const { return const_cast<Host*>(this)->instance(id); }

std::vector<InstanceId> Host::instances() const {
  std::vector<InstanceId> out;
  for (const auto& [id, g] : instances_) out.push_back(id);
  return out;
}

void Host::restart_flight() {
  // Assigned in place, so the store the aircraft was built with remains the same object. frame_,
  // the bind counts and the reported errors carry on across flights.
  variables_ = VariableStore{};
  aircraft_.restart();
  events_.clear();
  list_calls_.clear();
}

void Host::step(uint32_t updates) {
  const uint32_t samples = kSoundClockRate / config_.updates_per_second;
  for (uint32_t i = 0; i < updates; ++i) {
    // Events are applied here and not as they are sent, so a gauge's place in the order does not
    // decide whether it sees another's event in the same update.
    aircraft_.apply_pending();
    for (auto& [id, g] : instances_) {
      // A held button repeats as the repeat event itself, not as another click: a callback
      // that tells a click from a repeat (the clock's knobs) sees which it is.
      if (g->held != nullptr && (g->held->flags & kMouseRepeat) != 0) deliver(*g, *g->held, kMouseRepeat);
      update_instance(*g);
    }
    FSSoundAdvance(samples);
    // Counted before the observer runs, so its first call gets 1, while events sent during that
    // first update were recorded with frame 0.
    ++frame_;
    if (observer_) observer_(frame_);
  }
}

void Host::update_instance(GaugeInstance& gauge) {
  for (ElementView& view : gauge.elements) update_element(gauge, view);
}

void Host::refresh(const GaugeInstance& gauge, VariableRecord& record) {
  if (record.token == kTokenNone) return;
  if (!variables_.refresh(record))
    report("gauge \"" + std::string(gauge.definition->name) + "\" reads token " + std::to_string(record.token) +
           ", which the host's variable table does not have");
}

namespace {

template <typename Fn, typename Element>
bool call_update(Fn fn, Element* e, double& out) {
  if (fn == nullptr) return false;
  ModuleCallScope scope;
  out = fn(e);
  return true;
}

// A finite result, scaled, is kept only when the product is finite too: a huge result times
// its scale overflows to infinity, which would reach the drawing as a position.
bool scaled_or_keep(double result, double scale, double& out) {
  const double v = result * scale;
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

}  // namespace

void Host::update_view(GaugeInstance& gauge, NeedleElement& n, NeedleView& v) {
  double r = 0;
  refresh(gauge, n.source);
  // No callback, or a result that is not finite, ends the update here: value and angle stay, and a
  // needle still on its way does not move on this time.
  if (!call_update(n.update, &n, r) || !finite_or_keep(r, v.value)) return;
  // The angles were worked out from the table as the gauge was created: a record whose count
  // grew since is read no further than they reach.
  const size_t points = std::min<size_t>(n.point_count, v.table_angles.size());
  v.target_angle = points == 0 ? v.value : table_angle({n.table, points}, v.table_angles, v.value);
  // The first good reading puts the needle straight on its target; later ones go through max_move
  // from the angle now shown.
  v.angle = v.has_angle ? limit_movement(v.angle, v.target_angle, n.max_move) : v.target_angle;
  v.has_angle = true;
}

void Host::update_view(GaugeInstance& gauge, IconElement& ic, IconView& v) {
  double r = 0;
  refresh(gauge, ic.source);
  // An icon without an update callback is a fixed overlay: it shows its image 0.
  if (call_update(ic.update, &ic, r) && finite_or_keep(r, v.value)) v.image = truncate_to_int32(v.value);
  // A count of 0 is taken as 1, so image 0 stays valid. With a count of 3, images 0 to 2 can show;
  // image 3 or a negative one makes shown_bitmap -1, as does a bitmap the resources lack.
  const bool in_range = v.image >= 0 && uint32_t(v.image) < std::max<uint32_t>(ic.image_count, 1);
  const std::optional<int32_t> bitmap = in_range ? bitmap_after(ic.common.bitmap_id, v.image) : std::nullopt;
  v.shown_bitmap = bitmap && resources_.has_bitmap(*bitmap) ? *bitmap : -1;
}

void Host::update_view(GaugeInstance& gauge, SliderElement& s, SliderView& v) {
  double r = 0;
  // Both records are refreshed before either callback runs, because each callback gets the whole
  // element and may read the other axis's source too.
  refresh(gauge, s.source_x);
  refresh(gauge, s.source_y);
  if (call_update(s.update_x, &s, r)) scaled_or_keep(r, s.scale_x, v.offset_x);
  if (call_update(s.update_y, &s, r)) scaled_or_keep(r, s.scale_y, v.offset_y);
}

void Host::update_view(GaugeInstance& gauge, MovingImageElement& m, MovingView& v) {
  double r = 0;
  refresh(gauge, m.source_x);
  refresh(gauge, m.source_y);
  // Clamped before the finite test: with ends 0 and 100 a result of plus infinity stops at 100 and
  // is kept, while NaN passes the clamp and is dropped.
  if (call_update(m.update_x, &m, r)) finite_or_keep(within_axis(r, m.min_x, m.max_x), v.position_x);
  if (call_update(m.update_y, &m, r)) finite_or_keep(within_axis(r, m.min_y, m.max_y), v.position_y);
}

void Host::update_view(GaugeInstance& gauge, SpriteElement& s, SpriteView& v) {
  double r = 0;
  refresh(gauge, s.source_x);
  refresh(gauge, s.source_y);
  refresh(gauge, s.source_rotation);
  if (call_update(s.update_x, &s, r)) scaled_or_keep(r, s.scale_x, v.offset_x);
  if (call_update(s.update_y, &s, r)) scaled_or_keep(r, s.scale_y, v.offset_y);
  if (call_update(s.update_rotation, &s, r)) scaled_or_keep(r, s.scale_rotation, v.rotation);
}

void Host::update_view(GaugeInstance& gauge, StringElement& s, StringView& v) {
  double r = 0;
  for (VariableRecord& var : s.source) refresh(gauge, var);
  // Cleared each time so that a shorter text is not followed by the tail of a longer one, and so
  // that an element without a callback yields an empty text.
  std::fill(v.text_buffer.begin(), v.text_buffer.end(), '\0');
  s.text = v.text_buffer.data();
  if (call_update(s.update, &s, r) && std::isfinite(r)) v.value = r;
  v.text_buffer.back() = '\0';  // at most the maximum length, whatever the callback wrote
  if (v.text != v.text_buffer.data()) {
    v.text.assign(v.text_buffer.data());
    ++gauge.views_changed;
  }
  s.text = nullptr;
}

// The view's results a drawing reads (its kind's Drawn), before and after the update: when they
// differ, the instance's views_changed counts it. A string's text is compared where it is copied
// from the callback's buffer, without a copy of its own.
void Host::update_element(GaugeInstance& gauge, ElementView& v) {
  // The requires test picks out the kinds with an update_view overload at compile time; other
  // kinds do nothing here. However many fields of a view change, the element adds at most one to
  // views_changed per update.
  with_kind(v.element->kind, [&]<typename Kind>(Kind) {
    if constexpr (requires(Host & h, GaugeInstance & g, typename Kind::Record & r, typename Kind::View & view) {
                    h.update_view(g, r, view);
                  }) {
      auto* view = v.as<typename Kind::View>();
      if (view == nullptr) return;
      auto& record = record_of<Kind>(*v.element);
      if constexpr (std::is_trivially_copyable_v<typename Kind::Drawn>) {
        typename Kind::Drawn before;
        read_drawn<Kind>(*view, before);
        update_view(gauge, record, *view);
        gauge.views_changed += same_drawn<Kind>(*view, before) ? 0 : 1;
      } else {
        update_view(gauge, record, *view);
      }
    }
  });
}

// ---- mouse ---------------------------------------------------------------------------------

static uint32_t button_flag(MouseButton b) { return b == MouseButton::Left ? kMouseLeft : kMouseRight; }

// A click callback wins over an event. Without one, event_or_count serves as the event id and
// takes the same path as an event the module sends itself; an area with neither does nothing.
void Host::deliver(GaugeInstance& gauge, const MouseArea& child, uint32_t mouse_event) {
  if (child.action.click != nullptr) {
    ModuleCallScope scope;
    child.action.click(&gauge, mouse_event);
  } else if (child.event_or_count != 0) {
    on_send_event(child.event_or_count, 0);
  }
}

void Host::press(InstanceId id, double x, double y, MouseButton button) {
  GaugeInstance& g = instance(id);
  const AreaHit hit = hit_test(g.areas, x, y);
  if (hit.child == nullptr || (hit.child->flags & button_flag(button)) == 0) return;
  deliver(g, *hit.child, button_flag(button));
  // Set after the click went out; from here step can repeat the area and move can drag it. It
  // points into this gauge's areas, so those must not be rebuilt while it is set.
  g.held = hit.child;
  g.held_button = button_flag(button);
  g.held_x = x;
  g.held_y = y;
}

void Host::move(InstanceId id, double x, double y) {
  GaugeInstance& g = instance(id);
  // There is no new hit test: the area that was pressed keeps getting the drag even when the
  // pointer has left it.
  if (g.held == nullptr || g.held_button != kMouseLeft || (g.held->flags & kMouseDrag) == 0) return;
  if (x == g.held_x && y == g.held_y) return;
  g.held_x = x;
  g.held_y = y;
  deliver(g, *g.held, kMouseDrag);
}

void Host::release(InstanceId id) { instance(id).held = nullptr; }

PointerInfo Host::pointer(InstanceId id, double x, double y) const {
  const AreaHit hit = hit_test(instance(id).areas, x, y);
  return {hit.cursor, hit.help_id, hit.child != nullptr};
}

std::optional<std::string> Host::tooltip(InstanceId id, double x, double y) {
  GaugeInstance& g = instance(id);
  const MouseArea* tip = tooltip_for(g.areas, x, y);
  if (tip == nullptr) return std::nullopt;
  return format_tooltip(*tip, g.definition, [&](TooltipArgument& arg) { refresh(g, arg.source); });
}

std::optional<std::string> Host::pointer_text(InstanceId id, double x, double y) {
  if (auto tip = tooltip(id, x, y)) return tip;
  const MouseArea* outermost = instance(id).areas.area;
  if (outermost == nullptr) return std::nullopt;
  if (const auto text = help_text(outermost->help_id)) return std::string(*text);
  return std::nullopt;
}

// ---- services ------------------------------------------------------------------------------

uint32_t Host::on_list_service(uint32_t offset, ElementCommon* root, uint32_t value) {
  list_calls_.push_back({offset, root, value});
  return 1;
}

uint32_t Host::on_send_event(uint32_t id, uint32_t value) {
  // Recorded with the number of finished updates, then queued: the event shows in events() at once
  // but acts on the aircraft at the next update.
  events_.push_back({id, value, frame_});
  aircraft_.queue(id, value);
  return 1;
}

void Host::on_bind_variable(VariableRecord* record) {
  ++bind_calls_;
  bound_.insert(record);
  if (find_token(record->token) == nullptr)
    report("the module binds token " + std::to_string(record->token) +
           ", which the host's variable table does not have");
}

void Host::on_read_variable(VariableRecord* record) {
  if (!variables_.refresh(*record))
    report("the module reads token " + std::to_string(record->token) +
           ", which the host's variable table does not have");
}

void Host::report(std::string message) {
  // take_errors does not empty reported_, so a gauge reading an unknown token 18 times a second
  // gives one message for the life of the host.
  if (reported_.insert(message).second) errors_.push_back(std::move(message));
}

std::vector<std::string> Host::take_errors() { return std::exchange(errors_, {}); }

}  // namespace q58

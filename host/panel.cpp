#include "host/panel.h"

#include <algorithm>
#include <map>

namespace q58 {

namespace {

// The panel windows whose open state belongs to the aircraft (the module's toggle events).
bool aircraft_window(const PanelWindow& w) {
  if (w.kind != PanelSectionKind::Window || !w.ident) return false;
  for (const PanelWindowInfo& info : panel_windows())
    if (info.ident == *w.ident) return true;
  return false;
}

// Two windows of one ident (a number, or a name without regard to case).
bool same_ident(const PanelWindow& a, const PanelWindow& b) {
  if (a.kind != PanelSectionKind::Window || b.kind != PanelSectionKind::Window) return false;
  if (a.ident || b.ident) return a.ident == b.ident;
  return !a.ident_name.empty() && lower(a.ident_name) == lower(b.ident_name);
}

}  // namespace

std::optional<GaugeSize> own_size(const Host& host, std::string_view name) {
  const GaugeDefinition* def = host.find_gauge(name);
  if (def == nullptr || def->elements[0] == nullptr) return std::nullopt;
  const auto own = host.resources().bitmap_size(def->elements[0]->bitmap_id);
  if (!own) return std::nullopt;
  return GaugeSize{double(own->width), double(own->height)};
}

GaugeCatalog module_catalog(const Host& host, const std::filesystem::path& module_path,
                            const std::vector<std::string>* pending) {
  std::vector<std::string> names;
  for (const GaugeDefinition* g : host.gauges())
    names.emplace_back(static_cast<const char*>(g->name));  // a copy: the record is packed
  return GaugeCatalog{module_path.stem().string(),
                      [&host, pending](std::string_view name) {
                        if (host.find_gauge(name) != nullptr) return GaugeAvailability::Offered;
                        if (pending != nullptr && std::find(pending->begin(), pending->end(), name) != pending->end())
                          return GaugeAvailability::Pending;
                        return GaugeAvailability::Unknown;
                      },
                      std::move(names), [&host](std::string_view name) { return own_size(host, name); }};
}

Panel::Panel(Host& host, PanelConfig config)
    : Panel(host, std::move(config),
            [&host](const PanelGauge& g, const Placement& p) { return host.create(g.name, p); }) {}

Panel::Panel(Host& host, PanelConfig config, const GaugeCreator& create)
    : host_(host), config_(std::move(config)), create_(create) {
  std::map<KeptGauge, InstanceId> none;
  place(none);
}

// A gauge kept across a reload is found by its window and the how-manieth placement of its
// name there it is.
struct Panel::KeptGauge {
  PanelSectionKind kind;
  int window;
  std::string name;
  size_t occurrence;
  auto operator<=>(const KeptGauge&) const = default;
};

std::vector<InstanceId> Panel::place(std::map<KeptGauge, InstanceId>& reusable) {
  std::vector<InstanceId> created;
  sections_.clear();
  // A window or texture of no area (size 0, or neither size nor picture) is drawn nowhere, and
  // its gauges are not created.
  for (const PanelWindow& w : config_.windows)
    if (has_area(w)) sections_.push_back(&w);
  for (const PanelWindow& w : config_.virtual_cockpits)
    if (has_area(w)) sections_.push_back(&w);
  placements_.assign(sections_.size(), {});
  own_open_.assign(sections_.size(), false);
  std::set<uint32_t> idents_seen;
  for (size_t s = 0; s < sections_.size(); ++s) {
    const PanelWindow& w = *sections_[s];
    own_open_[s] = w.visible;
    for (size_t first = 0; first < s; ++first)
      if (same_ident(*sections_[first], w)) {
        own_open_[s] = own_open_[first];
        break;
      }
    // Windows of one ident open and close together: the first of them says how they start.
    if (aircraft_window(w) && idents_seen.insert(*w.ident).second) {
      if (w.visible) host_.aircraft().open_windows().insert(*w.ident);
      else host_.aircraft().open_windows().erase(*w.ident);
    }
    std::map<std::string, size_t> seen;
    for (const PanelGauge& g : w.gauges) {
      PanelPlacement p{&g, 0, g.x, g.y, 0, 0, 0, 0};
      if (g.offered && host_.find_gauge(g.name) != nullptr) {
        const auto own = own_size(host_, g.name);
        p.own_width = own ? own->width : 0;
        p.own_height = own ? own->height : 0;
        const GaugeSize size = gauge_size(g.width, g.height, own);
        p.width = size.width;
        p.height = size.height;
        const Placement at{p.x, p.y, p.width, p.height};
        const auto kept = reusable.find(KeptGauge{w.kind, w.number, g.name, seen[g.name]++});
        if (kept != reusable.end()) {
          p.id = kept->second;
          host_.instance(p.id).placement = at;
          reusable.erase(kept);
        } else {
          try {
            p.id = create_(g, at);
          } catch (...) {
            for (InstanceId id : created) host_.remove(id);
            throw;
          }
          created.push_back(p.id);
        }
      } else {
        // Another file's gauge, or one this build lacks: a box at its place, of its written
        // size or, without one, of a stand-in size (its own is in a module we do not load).
        const GaugeSize size = line_size(g);  // a stand-in's: its own size is not known
        p.width = size.width;
        p.height = size.height;
      }
      placements_[s].push_back(p);
    }
  }
  return created;
}

void Panel::reload(PanelConfig config) {
  try_reload(std::move(config));
  keep();
}

void Panel::try_reload(PanelConfig config) {
  if (trial_) keep();
  std::map<KeptGauge, InstanceId> placed;
  for (size_t s = 0; s < sections_.size(); ++s) {
    std::map<std::string, size_t> seen;
    for (const PanelPlacement& p : placements_[s]) {
      const size_t occurrence = seen[p.line->name]++;
      if (p.id != 0)
        placed.emplace(KeptGauge{sections_[s]->kind, sections_[s]->number, p.line->name, occurrence}, p.id);
    }
  }
  // The windows' open state as the user left it, for the windows the new file still has.
  std::map<std::pair<PanelSectionKind, int>, bool> open;
  for (size_t s = 0; s < sections_.size(); ++s) open[{sections_[s]->kind, sections_[s]->number}] = own_open_[s];
  // The panel as it is, kept to be put back; the vectors' elements (which the sections and
  // placements point to) keep their addresses when the vectors move.
  Trial before;
  before.config = std::move(config_);
  before.sections = std::move(sections_);
  before.placements = std::move(placements_);
  before.own_open = std::move(own_open_);
  before.aircraft_open = host_.aircraft().open_windows();
  for (const auto& list : before.placements)
    for (const PanelPlacement& p : list)
      if (p.id != 0) before.moved.emplace_back(p.id, host_.instance(p.id).placement);
  config_ = std::move(config);
  try {
    before.created = place(placed);
  } catch (...) {  // place() removed what it created: the rest is put back as it was
    trial_ = std::move(before);
    put_back();
    throw;
  }
  for (const auto& [gauge, id] : placed) before.set_aside.push_back(id);  // on no line of the new file
  for (size_t s = 0; s < sections_.size(); ++s)
    if (auto it = open.find({sections_[s]->kind, sections_[s]->number});
        it != open.end() && !aircraft_window(*sections_[s]))
      own_open_[s] = it->second;
  trial_ = std::move(before);
  ++reloads_;
}

void Panel::keep() {
  if (!trial_) return;
  for (InstanceId id : trial_->set_aside) host_.remove(id);
  trial_.reset();
}

void Panel::roll_back() {
  if (!trial_) return;
  for (InstanceId id : trial_->created) host_.remove(id);
  put_back();
  ++reloads_;
}

// The panel before the trial made current again; the trial closed.
void Panel::put_back() {
  for (const auto& [id, at] : trial_->moved) host_.instance(id).placement = at;
  config_ = std::move(trial_->config);
  sections_ = std::move(trial_->sections);
  placements_ = std::move(trial_->placements);
  own_open_ = std::move(trial_->own_open);
  host_.aircraft().open_windows() = std::move(trial_->aircraft_open);
  trial_.reset();
}

bool Panel::is_open(size_t section) const {
  const PanelWindow& w = *sections_.at(section);
  if (w.kind == PanelSectionKind::VirtualCockpit) return true;
  if (aircraft_window(w)) return host_.aircraft().open_windows().count(*w.ident) != 0;
  return own_open_[section];
}

void Panel::set_open(size_t section, bool open) {
  const PanelWindow& w = *sections_.at(section);
  own_open_[section] = open;
  // Every window of its ident with it.
  if (w.kind == PanelSectionKind::Window && (w.ident || !w.ident_name.empty()))
    for (size_t s = 0; s < sections_.size(); ++s)
      if (same_ident(*sections_[s], w)) own_open_[s] = open;
  if (!aircraft_window(w)) return;
  if (open) host_.aircraft().open_windows().insert(*w.ident);
  else host_.aircraft().open_windows().erase(*w.ident);
}

std::optional<PanelHit> Panel::gauge_at(size_t section, double x, double y) const {
  // The topmost gauge with a clickable area under the point; else the topmost gauge there.
  std::optional<PanelHit> top;
  const auto& list = placements_.at(section);
  // Later gauges lie over earlier ones, so the list is walked backwards.
  for (auto p = list.rbegin(); p != list.rend(); ++p) {
    if (p->id == 0 || p->width <= 0 || p->height <= 0) continue;
    if (x < p->x || y < p->y || x >= p->x + p->width || y >= p->y + p->height) continue;
    // Scales from the box to the gauge's own units: 150 into a box 300 wide, with own width 200,
    // gives 100. The size test above rules out dividing by zero.
    const PanelHit hit{p->id, (x - p->x) * p->own_width / p->width, (y - p->y) * p->own_height / p->height};
    if (host_.pointer(hit.id, hit.x, hit.y).over_child) return hit;
    if (!top) top = hit;
  }
  return top;
}

const PanelPlacement* Panel::find(const std::string& name) const {
  // Gauges that were not created match too, so the result may have id 0.
  for (const auto& list : placements_)
    for (const PanelPlacement& p : list)
      if (p.line->name == name) return &p;
  return nullptr;
}

size_t Panel::section_of(InstanceId id) const {
  for (size_t s = 0; s < placements_.size(); ++s)
    for (const PanelPlacement& p : placements_[s])
      if (p.id == id) return s;
  // One past the last index means no section holds the id; check for it before indexing.
  return sections_.size();
}

std::vector<std::string> Panel::pending() const {
  std::vector<std::string> out;
  for (const auto& list : placements_)
    for (const PanelPlacement& p : list)
      if (const std::string name = p.line->module + "!" + p.line->name;
          p.id == 0 && std::find(out.begin(), out.end(), name) == out.end())
        out.push_back(name);
  return out;
}

}  // namespace q58

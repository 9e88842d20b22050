#include "host/gauge_instance.h"

#include "host/needle_math.h"

namespace q58 {

namespace {

void add_views(ElementCommon* e, int depth, std::vector<ElementView>& out) {
  ElementView v;
  v.element = e;
  v.depth = depth;
  if (e->kind == kElementNeedle) {
    auto* n = reinterpret_cast<NeedleElement*>(e);
    if (n->table != nullptr && n->point_count > 0)
      v.table_angles = unwrapped_table_angles({n->table, n->point_count}, e->x, e->y);
  }
  if (e->kind == kElementString) {
    auto* s = reinterpret_cast<StringElement*>(e);
    v.text_buffer.assign(size_t(s->max_length) + 1, '\0');
  }
  out.push_back(std::move(v));
  if (e->children == nullptr) return;
  for (ElementCommon** c = e->children; *c != nullptr; ++c) add_views(*c, depth + 1, out);
}

}  // namespace

std::vector<ElementView> element_views(GaugeDefinition& definition) {
  std::vector<ElementView> out;
  if (definition.elements == nullptr) return out;
  for (ElementCommon** e = definition.elements; *e != nullptr; ++e) add_views(*e, 0, out);
  return out;
}

const char* element_kind_name(uint32_t kind) {
  static const char* const kNames[] = {"static", "needle", "string", "slider", "icon", "moving", "sprite"};
  return kind < std::size(kNames) ? kNames[kind] : "unknown";
}

}  // namespace q58

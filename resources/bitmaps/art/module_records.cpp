/*
 * Finds the module's gauges and their parts through null-terminated pointer tables. A gauge is
 * looked up by name in registry order, its element tree is walked depth first, and a needle is
 * chosen during that walk. The pointers handed back refer to the module's own records, not to
 * copies.
 */
#include "resources/bitmaps/art/module_records.h"

namespace q58art {

std::vector<const GaugeDefinition*> registered_gauges() {
  std::vector<const GaugeDefinition*> gauges;
  for (const GaugeDefinition* g : Linkage.gauges) {
    if (g == nullptr) break;
    gauges.push_back(g);
  }
  return gauges;
}

const GaugeDefinition* find_gauge(std::string_view name) {
  for (const GaugeDefinition* g : registered_gauges())
    if (g->name != nullptr && name == g->name) return g;
  return nullptr;
}

static void visit_tree(const ElementCommon& element, const std::function<void(const ElementCommon&)>& visit) {
  visit(element);
  if (element.children == nullptr) return;
  for (ElementCommon* const* child = element.children; *child != nullptr; ++child) visit_tree(**child, visit);
}

void for_each_element(const GaugeDefinition& gauge, const std::function<void(const ElementCommon&)>& visit) {
  if (gauge.elements == nullptr) return;
  for (ElementCommon* const* root = gauge.elements; *root != nullptr; ++root) visit_tree(**root, visit);
}

const NeedleElement* find_needle(std::string_view gauge, int bitmap, int occurrence) {
  const GaugeDefinition* g = find_gauge(gauge);
  if (g == nullptr) return nullptr;
  const NeedleElement* found = nullptr;
  int seen = 0;
  for_each_element(*g, [&](const ElementCommon& e) {
    if (e.kind != kElementNeedle || e.bitmap_id != bitmap || found != nullptr) return;
    // The counter rises only on needles with the right bitmap, so occurrence 1 passes over the
    // first match and takes the second. The kind test above is what permits the cast.
    if (seen++ == occurrence) found = reinterpret_cast<const NeedleElement*>(&e);
  });
  return found;
}

}  // namespace q58art

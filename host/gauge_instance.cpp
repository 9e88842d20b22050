#include "host/gauge_instance.h"

#include "base/needle_math.h"

namespace q58 {

namespace {

// A fresh view of the element's kind: a needle's table unwrapped about its pivot, a string's
// text buffer sized for its maximum length and a terminator, every other kind's as it starts.
NeedleView fresh_view(NeedleElement& n) {
  NeedleView v;
  if (n.table != nullptr && n.point_count > 0)
    v.table_angles = unwrapped_table_angles({n.table, n.point_count}, n.common.x, n.common.y);
  return v;
}

StringView fresh_view(StringElement& s) {
  StringView v;
  // Counted in 64 bits, so a length of 0xFFFFFFFF cannot wrap a 32-bit host's size to 0.
  const uint64_t size = uint64_t(s.max_length) + 1;
  if (size > kLongestText + 1)
    throw HostError("a string element's maximum length of " + std::to_string(s.max_length) +
                    " characters is more than the host gives (" + std::to_string(kLongestText) + ")");
  v.text_buffer.assign(size_t(size), '\0');
  return v;
}

template <typename Record>
auto fresh_view(Record&) {
  return std::monostate{};
}

ElementState state_of(ElementCommon* e) {
  return with_kind(e->kind, [&]<typename Kind>(Kind) -> ElementState {
    auto& record = record_of<Kind>(*e);
    if constexpr (std::is_same_v<decltype(fresh_view(record)), std::monostate>)
      return ElementState(std::in_place_index<row_index<Kind>()>);
    else return ElementState(std::in_place_index<row_index<Kind>()>, fresh_view(record));
  });
}

void add_views(ElementCommon* e, int depth, std::vector<ElementView>& out) {
  ElementView v;
  v.element = e;
  v.depth = depth;
  v.state = state_of(e);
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
  return with_kind(kind, []<typename Kind>(Kind) { return Kind::name; });
}

std::string a_kind(uint32_t kind) {
  const std::string name = element_kind_name(kind);
  return (std::string("aeiou").find(name[0]) == std::string::npos ? "a " : "an ") + name;
}

}  // namespace q58

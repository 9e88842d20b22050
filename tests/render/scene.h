// Small gauges built in the test itself, with tiny pictures, to draw without a module.
#pragma once

#include <cairo.h>

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "host/gauge_instance.h"
#include "render/bitmap_source.h"

namespace q58::render::testing {

// A picture of one colour (palette entry 1; entry 0 is black).
IndexedBitmap solid(int32_t width, int32_t height, Rgb colour);
// Sets the pixel to palette black, which is see-through under the transparency flag.
void punch(IndexedBitmap& b, int32_t x, int32_t y);

// One gauge: a root picture and elements added under it (or under one another), then placed.
class Scene {
 public:
  explicit Scene(int32_t root_bitmap, uint32_t root_flags = kImageTransparent);
  // Adds an element under `parent` (the root when null) and returns it; the scene owns it.
  template <typename Element>
  Element& add(Element e, ElementCommon* parent = nullptr) {
    auto& stored = *static_cast<Element*>(keep(std::make_shared<Element>(e)));
    stored.common.gauge = &definition_;
    link(&stored.common, parent);
    return stored;
  }
  void set_areas(std::vector<MouseArea> areas);
  // The root's record, for a test that changes it as a module may.
  StaticImageElement& root() { return root_; }
  // The instance, with a view per element in drawing order; views are made on first call.
  GaugeInstance& instance();
  ElementView& view(const ElementCommon& element);

 private:
  void* keep(std::shared_ptr<void> element);
  void link(ElementCommon* child, ElementCommon* parent);

  GaugeDefinition definition_{};
  StaticImageElement root_{};
  ElementCommon* elements_[2] = {};
  std::deque<std::shared_ptr<void>> owned_;
  std::map<ElementCommon*, std::vector<ElementCommon*>> children_;
  std::vector<MouseArea> areas_;
  GaugeInstance instance_;
  bool built_ = false;
};

ElementCommon common(ElementKind kind, int32_t bitmap, uint32_t flags, int32_t x = 0, int32_t y = 0,
                     int32_t offset_x = 0, int32_t offset_y = 0);

// An element record of kind `Element`, zero but for its common part.
template <typename Element>
Element record(ElementCommon c) {
  Element e{};
  e.common = c;
  return e;
}

// The pixel's colour in an ARGB32 surface (alpha dropped, un-premultiplied on opaque pixels).
Rgb pixel(cairo_surface_t* s, int x, int y);
uint8_t alpha(cairo_surface_t* s, int x, int y);

}  // namespace q58::render::testing

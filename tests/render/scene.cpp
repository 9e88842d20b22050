/*
 * Builds a small gauge in memory and reads back the pixels drawn from it. Added elements gather in
 * child lists by parent; the first call of instance() or view() closes those lists, hangs them on
 * their parents and makes the views, so elements and mouse areas must be added before it.
 */
#include "tests/render/scene.h"

#include <cstring>

namespace q58::render::testing {

IndexedBitmap solid(int32_t width, int32_t height, Rgb colour) {
  IndexedBitmap b;
  b.width = width;
  b.height = height;
  b.palette[0] = kSeeThrough;
  b.palette[1] = colour;
  b.pixels.assign(size_t(width) * size_t(height), 1);
  return b;
}

// Rows are stored one after another: in a picture 10 wide, (2, 3) is index 3 * 10 + 2 = 32.
void punch(IndexedBitmap& b, int32_t x, int32_t y) { b.pixels[size_t(y) * size_t(b.width) + size_t(x)] = 0; }

ElementCommon common(ElementKind kind, int32_t bitmap, uint32_t flags, int32_t x, int32_t y, int32_t offset_x,
                     int32_t offset_y) {
  ElementCommon c{};
  c.kind = kind;
  c.bitmap_id = bitmap;
  c.x = x, c.y = y, c.offset_x = offset_x, c.offset_y = offset_y;
  c.image_flags = flags;
  return c;
}

// The gauge's records point into this object, so a copied scene would still refer to the one it
// came from.
Scene::Scene(int32_t root_bitmap, uint32_t root_flags) {
  root_.common = common(kElementStaticImage, root_bitmap, root_flags);
  root_.common.gauge = &definition_;
  elements_[0] = &root_.common;
  definition_.name = "Scene";
  definition_.elements = elements_;
}

void* Scene::keep(std::shared_ptr<void> element) { return owned_.emplace_back(std::move(element)).get(); }

void Scene::link(ElementCommon* child, ElementCommon* parent) {
  children_[parent == nullptr ? &root_.common : parent].push_back(child);
}

void Scene::set_areas(std::vector<MouseArea> areas) { areas_ = std::move(areas); }

GaugeInstance& Scene::instance() {
  if (built_) return instance_;
  for (auto& [parent, list] : children_) {
    // The closing null goes in before data() is taken, as push_back may move the list's storage.
    list.push_back(nullptr);
    parent->children = list.data();
  }
  instance_.id = 1;
  instance_.definition = &definition_;
  instance_.elements = element_views(definition_);
  if (!areas_.empty()) instance_.areas = parse_mouse_areas(areas_.data());
  built_ = true;
  return instance_;
}

ElementView& Scene::view(const ElementCommon& element) {
  for (ElementView& v : instance().elements)
    if (v.element == &element) return v;
  throw RenderError("the element is not in the scene");
}

static uint32_t word(cairo_surface_t* s, int x, int y) {
  // Cairo must finish pending drawing before its memory is read directly.
  cairo_surface_flush(s);
  uint32_t v;
  std::memcpy(&v, cairo_image_surface_get_data(s) + ptrdiff_t(y) * cairo_image_surface_get_stride(s) + x * 4, 4);
  return v;
}

Rgb pixel(cairo_surface_t* s, int x, int y) {
  const uint32_t v = word(s, x, y);
  return Rgb{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

uint8_t alpha(cairo_surface_t* s, int x, int y) { return uint8_t(word(s, x, y) >> 24); }

}  // namespace q58::render::testing

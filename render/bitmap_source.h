// Where the renderer gets the pictures of a module: its bitmap resources, or any other table
// of pictures by numeric id (tests hand in tiny ones).
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "host/module_resources.h"
#include "render/indexed_bitmap.h"

namespace q58::render {

class BitmapSource {
 public:
  virtual ~BitmapSource() = default;
  // The picture with this id, or null when there is none.
  virtual const IndexedBitmap* find(int32_t id) const = 0;
};

// A plain table of pictures.
class BitmapTable : public BitmapSource {
 public:
  void add(int32_t id, IndexedBitmap bitmap) { bitmaps_[id] = std::move(bitmap); }
  const IndexedBitmap* find(int32_t id) const override;

 private:
  std::map<int32_t, IndexedBitmap> bitmaps_;
};

// The bitmap resources of a loaded module, decoded on first use. A resource that is there but
// cannot be read throws RenderError naming its id.
class ResourceBitmaps : public BitmapSource {
 public:
  explicit ResourceBitmaps(const ModuleResources& resources, uint16_t language = kLangCzech)
      : resources_(resources), language_(language) {}
  const IndexedBitmap* find(int32_t id) const override;

 private:
  const ModuleResources& resources_;
  uint16_t language_;
  mutable std::map<int32_t, std::unique_ptr<IndexedBitmap>> decoded_;  // null: no such resource
};

}  // namespace q58::render

/*
 * Looks pictures up by id in a plain table or in module resources, decoding each resource once and
 * remembering absent ones as null.
 */
#include "render/bitmap_source.h"

namespace q58::render {

const IndexedBitmap* BitmapTable::find(int32_t id) const {
  auto it = bitmaps_.find(id);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

const IndexedBitmap* ResourceBitmaps::find(int32_t id) const {
  if (id < 0) return nullptr;
  auto [it, fresh] = decoded_.try_emplace(id);
  if (!fresh) return it->second.get();
  const auto bytes = resources_.find("BITMAP", uint32_t(id), language_);
  if (!bytes) return nullptr;
  try {
    it->second = std::make_unique<IndexedBitmap>(decode_bitmap(*bytes));
  } catch (const RenderError& e) {
    // Without this erase, the entry's null would make the next call report a missing bitmap
    // instead of throwing again.
    decoded_.erase(it);
    throw RenderError("bitmap resource " + std::to_string(id) + ": " + e.what());
  }
  return it->second.get();
}

}  // namespace q58::render

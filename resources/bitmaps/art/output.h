// Painting the catalogue and writing what the build and people look at.
#pragma once

#include <filesystem>
#include <optional>

#include "resources/bitmaps/art/catalogue.h"
#include "resources/bitmaps/art/indexed_image.h"

namespace q58art {

// Paints one resource and reduces it to 256 colours.
IndexedImage render(const Resource& resource);

struct WriteReport {
  size_t written = 0;
};

// Writes out/bitmaps/<file>.bmp for every resource and out/bitmaps.rc; with `previews`, also a
// PNG of each bitmap as its palette shows it.
WriteReport write_bitmaps(const std::filesystem::path& out, const std::optional<std::filesystem::path>& previews);

// One picture of every bitmap, each over panel grey (so see-through parts show) with its
// resource name and language under it.
void write_contact_sheet(const std::filesystem::path& file);

}  // namespace q58art

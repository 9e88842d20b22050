// Pictures of gauges for people: one gauge, a few side by side, or a contact sheet of every
// gauge in a module with its name under it, written as PNG.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/cairo_handles.h"

namespace q58::sheet {

struct Tile {
  cairo_surface_t* picture;  // not owned
  std::string name;
};

// Lays the tiles out in rows no wider than `max_width` (a wider tile gets a row of its own),
// each with its name under it, on a slate background.
SurfaceHandle compose(const std::vector<Tile>& tiles, int max_width);

}  // namespace q58::sheet

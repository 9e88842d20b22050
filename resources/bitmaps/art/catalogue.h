// The declarative table of every bitmap resource of the module: id, size, languages, role and
// the recipe that paints it. Everything the program writes follows from this table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "module/bitmap_ids.h"
#include "resources/bitmaps/art/basics.h"
#include "resources/bitmaps/art/painter.h"

namespace q58art {

// ORDER Role
enum class Role {
  Face,         // a dial or plate that carries turning parts
  Body,         // an instrument case drawn under its luminous face
  Plate,        // a static picture: bezel, slot, button, click-spot plate
  Overlay,      // drawn above the needles: range arcs, covers, markings
  Needle,       // turned by the simulator about its offset point
  IconImage,    // one image of an icon
  SliderImage,  // moved by a slider
  MovingImage,  // moved behind its mask
  Sprite,       // the attitude card
  Mask,         // white where the moving picture shows, see-through elsewhere
  Spare,        // carried by the module, named by no element
  Count,
};

const char* role_name(Role role);

using Recipe = void (*)(const Painter&);

struct BitmapEntry {
  int id;            // numeric resource id; 0 for the one named bitmap
  const char* name;  // the resource name of the named bitmap, else null
  Size size;
  bool bilingual;  // also in English beside the Czech version
  Role role;
  Recipe recipe;
  const char* shows;
};

std::span<const BitmapEntry> catalogue();

// Icon images the module names by count but does not carry: that state of the icon shows
// nothing, so the picture under it shows through.
inline constexpr int kAbsentIds[] = {
    kBmpHorizonCageFlagRunning,
    kBmpStarterButtonReleased,
    kBmpPitotTestButtonReleased,
};

// One bitmap resource: a table row in one language.
struct Resource {
  const BitmapEntry* entry;
  Language language;
  std::string file_name() const;      // "4098_1029.bmp", "BMP_ZATACKOMER_MASKA.bmp"
  std::string resource_name() const;  // "4098", "BMP_ZATACKOMER_MASKA"
};

// Every resource the module carries: each row in Czech, and the bilingual rows in English too.
std::vector<Resource> resources();

// The resource-script lines for them, in windres syntax, paths under "bitmaps/".
std::string resource_script(const std::vector<Resource>& list);

}  // namespace q58art

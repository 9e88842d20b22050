// The module's bitmap resource ids by name, made from the bitmap list.
#pragma once

#include <cstdint>

enum BitmapId : int32_t {
#define Q58_BITMAP(name, id) name = id,
#include "module/bitmap_list.h"
};

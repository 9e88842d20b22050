// The pictures made by assets/gen_assets.cpp at build time (q58lm_assets.cpp).
#pragma once

#include <cstddef>

namespace q58lm::assets {

extern const unsigned char kImage1Jpeg[];  // Image1: JPEG, 300 x 136
extern const std::size_t kImage1JpegSize;
extern const unsigned char kIconRgba[];  // window icon: kIconSize x kIconSize RGBA
extern const std::size_t kIconRgbaSize;
extern const int kIconSize;

}  // namespace q58lm::assets

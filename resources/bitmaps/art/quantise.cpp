/*
 * Reduces a painted cairo surface to a palette image and can turn such an image back into a
 * surface. Pixels are first made either fully opaque or see-through, then the opaque colours are
 * counted and divided by median cut into up to 255 palette entries. Each opaque pixel takes the
 * closest entry, while the others keep the transparent index. Pure black is reserved for
 * see-through pixels, so painted black is replaced both before the cut and after averaging.
 */
#include <algorithm>
#include <unordered_map>

#include "resources/bitmaps/art/canvas.h"
#include "resources/bitmaps/art/indexed_image.h"

namespace q58art {

namespace {

struct Opaque {
  Size size;
  std::vector<Rgb8> colour;
  std::vector<bool> covered;
};

uint32_t key(Rgb8 c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }
Rgb8 from_key(uint32_t k) { return Rgb8{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}; }

// Cairo stores channels multiplied by alpha. Adding half of alpha rounds to nearest: channel 64 at
// alpha 128 gives (16320 + 64) / 128 = 128. Alpha must not be zero, which the caller ensures by
// converting only painted pixels.
uint8_t unpremultiply(uint32_t channel, uint32_t alpha) {
  return uint8_t(std::min<uint32_t>(255, (channel * 255 + alpha / 2) / alpha));
}

// Reads the surface: coverage of half or more counts as painted, in its full colour.
Opaque flatten(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  Opaque out{{cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)}, {}, {}};
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < out.size.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    for (int x = 0; x < out.size.width; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      const bool painted = a >= 128;
      Rgb8 c = painted
                   ? Rgb8{unpremultiply(p >> 16 & 255, a), unpremultiply(p >> 8 & 255, a), unpremultiply(p & 255, a)}
                   : kTransparentBlack;
      if (painted && c == kTransparentBlack) c = kNearBlack;
      out.colour.push_back(c);
      out.covered.push_back(painted);
    }
  }
  return out;
}

struct Entry {
  Rgb8 colour;
  uint32_t count;
};

// One box of the median cut: a run of histogram entries.
struct Box {
  size_t begin, end;
  int axis = 0;
  int extent = -1;
};

int channel(Rgb8 c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

void measure(Box& box, const std::vector<Entry>& entries) {
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (size_t i = box.begin; i < box.end; ++i)
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], channel(entries[i].colour, a));
      hi[a] = std::max(hi[a], channel(entries[i].colour, a));
    }
  box.extent = -1;
  for (int a = 0; a < 3; ++a)
    if (hi[a] - lo[a] > box.extent) box.extent = hi[a] - lo[a], box.axis = a;
  if (box.end - box.begin < 2) box.extent = -1;  // a single colour cannot be split
}

// Splits a box at the weighted median of its longest axis.
Box split(Box& box, std::vector<Entry>& entries) {
  const int axis = box.axis;
  std::sort(entries.begin() + box.begin, entries.begin() + box.end,
            [axis](const Entry& a, const Entry& b) { return channel(a.colour, axis) < channel(b.colour, axis); });
  uint64_t total = 0, run = 0;
  for (size_t i = box.begin; i < box.end; ++i) total += entries[i].count;
  size_t cut = box.begin + 1;
  // Stopping before the last entry leaves at least one colour on each side. Counts 1, 1, 8 never
  // reach half the total of 10 early, so the cut falls before the 8.
  for (size_t i = box.begin; i + 1 < box.end; ++i) {
    run += entries[i].count;
    cut = i + 1;
    if (run * 2 >= total) break;
  }
  Box upper{cut, box.end};
  box.end = cut;
  measure(box, entries);
  measure(upper, entries);
  return upper;
}

Rgb8 mean(const Box& box, const std::vector<Entry>& entries) {
  double sum[3] = {0, 0, 0}, n = 0;
  for (size_t i = box.begin; i < box.end; ++i) {
    for (int a = 0; a < 3; ++a) sum[a] += double(channel(entries[i].colour, a)) * entries[i].count;
    n += entries[i].count;
  }
  if (n == 0) return Rgb8{0, 0, 0};  // a box of no pixels (a picture all see-through)
  auto avg = [&](int a) { return uint8_t(std::clamp(sum[a] / n + 0.5, 0.0, 255.0)); };
  return Rgb8{avg(0), avg(1), avg(2)};
}

std::vector<Rgb8> median_cut(std::vector<Entry> entries, size_t colours) {
  std::vector<Box> boxes{{0, entries.size()}};
  measure(boxes[0], entries);
  while (boxes.size() < colours) {
    auto widest =
        std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.extent < b.extent; });
    // Entries are distinct colours, so this is reached when each box holds at most one. A picture
    // with 255 colours or fewer therefore keeps them exactly.
    if (widest->extent <= 0) break;
    Box upper = split(*widest, entries);
    boxes.push_back(upper);
  }
  std::vector<Rgb8> palette;
  for (const Box& b : boxes) palette.push_back(mean(b, entries));
  return palette;
}

std::vector<Entry> histogram(const Opaque& picture) {
  std::unordered_map<uint32_t, uint32_t> counts;
  for (size_t i = 0; i < picture.colour.size(); ++i)
    if (picture.covered[i]) ++counts[key(picture.colour[i])];
  std::vector<Entry> entries;
  for (auto [k, n] : counts) entries.push_back({from_key(k), n});
  // Hash map order is unspecified; sorting by colour gives the cut a defined starting order.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return key(a.colour) < key(b.colour); });
  return entries;
}

int distance(Rgb8 a, Rgb8 b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// The search starts at slot 1, so painted pixels never land on slot 0. On a tie the lower slot
// wins.
uint8_t nearest(const IndexedImage& image, size_t used, Rgb8 c) {
  size_t best = 1;
  for (size_t i = 2; i <= used; ++i)
    if (distance(image.palette[i], c) < distance(image.palette[best], c)) best = i;
  return uint8_t(best);
}

}  // namespace

IndexedImage quantise(cairo_surface_t* surface) {
  const Opaque picture = flatten(surface);
  IndexedImage image{picture.size, {}, std::vector<uint8_t>(picture.colour.size(), kTransparentIndex)};
  // 255 entries leave slot 0 free, as the colours go into slots 1 to 255.
  const std::vector<Rgb8> palette = median_cut(histogram(picture), 255);
  for (size_t i = 0; i < palette.size(); ++i)
    image.palette[i + 1] = palette[i] == kTransparentBlack ? kNearBlack : palette[i];
  // Remembers the slot of each colour so the palette is searched once per distinct colour, not
  // once per pixel.
  std::unordered_map<uint32_t, uint8_t> lookup;
  for (size_t i = 0; i < picture.colour.size(); ++i) {
    if (!picture.covered[i]) continue;
    const uint32_t k = key(picture.colour[i]);
    auto found = lookup.find(k);
    if (found == lookup.end()) found = lookup.emplace(k, nearest(image, palette.size(), picture.colour[i])).first;
    image.pixels[i] = found->second;
  }
  return image;
}

SurfaceHandle to_surface(const IndexedImage& image) {
  SurfaceHandle handle = make_surface(CAIRO_FORMAT_ARGB32, image.size.width, image.size.height);
  cairo_surface_t* s = handle.get();
  const int stride = cairo_image_surface_get_stride(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  for (int y = 0; y < image.size.height; ++y)
    for (int x = 0; x < image.size.width; ++x) {
      const Rgb8 c = image.colour(x, y);
      // Alpha is either 0 or 255 here, so the channels need no premultiplying.
      const uint32_t argb = image.transparent(x, y) ? 0u : 0xFF000000u | key(c);
      reinterpret_cast<uint32_t*>(data + size_t(y) * stride)[x] = argb;
    }
  // Cairo must be told that the pixels were written directly, or it may use stale cached contents.
  cairo_surface_mark_dirty(s);
  return handle;
}

}  // namespace q58art

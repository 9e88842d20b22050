/*
 * Runs each catalogue entry's recipe on a fresh canvas and reduces the result to a palette image,
 * which then goes to disk or onto an overview sheet. Both outputs go through render, so the sheet
 * and the PNG previews show the reduced colours and not the raw painting. Folders must exist
 * before old bitmaps are cleared and new ones written.
 */
#include "resources/bitmaps/art/output.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/file.h"
#include "resources/bitmaps/art/bmp.h"
#include "resources/bitmaps/art/canvas.h"
#include "resources/bitmaps/art/painter.h"

namespace q58art {

namespace {

void make_folder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) throw ArtError("cannot create the folder " + dir.string() + ": " + ec.message());
}

// Removes bitmaps of earlier runs that the catalogue no longer has.
void remove_stale(const std::filesystem::path& dir, const std::vector<Resource>& list) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool known = std::any_of(list.begin(), list.end(), [&](const Resource& r) { return r.file_name() == name; });
    // Both conditions matter: files with other extensions stay, even when the catalogue does not
    // know them.
    if (!known && entry.path().extension() == ".bmp") std::filesystem::remove(entry.path());
  }
}

constexpr int kCell = 150, kThumb = 132, kLabel = 22, kColumns = 12;

void sheet_cell(const Painter& sheet, const Resource& r, int index) {
  // Cells fill row by row. Index 13 is column 1 of row 1, so x = 150 + 9 = 159 and y = 172 + 9 =
  // 181.
  const double x = (index % kColumns) * kCell + 9, y = (index / kColumns) * (kCell + kLabel) + 9;
  const IndexedImage image = render(r);
  const SurfaceHandle thumb = to_surface(image);
  // The cap of 1 keeps small pictures at their own size. A 264 x 100 picture gets scale 0.5 and is
  // drawn 66 wide and 50 high.
  const double scale = std::min(1.0, double(kThumb) / std::max(image.size.width, image.size.height));
  sheet.rect(x, y, kThumb, kThumb, Colour{0.33, 0.36, 0.40});
  // Keeps the shift and scale below from reaching the label and the next cell.
  SavedState s(sheet.cr());
  cairo_translate(sheet.cr(), x + (kThumb - image.size.width * scale) / 2,
                  y + (kThumb - image.size.height * scale) / 2);
  cairo_scale(sheet.cr(), scale, scale);
  cairo_set_source_surface(sheet.cr(), thumb.get(), 0, 0);
  cairo_paint(sheet.cr());
}

void sheet_label(const Painter& sheet, const Resource& r, int index) {
  const double x = (index % kColumns) * kCell + 9 + kThumb / 2.0,
               y = (index / kColumns) * (kCell + kLabel) + 9 + kThumb + 10;
  const std::string label = r.resource_name() + (r.language == Language::English ? " EN" : "") + "  " +
                            std::to_string(r.entry->size.width) + "x" + std::to_string(r.entry->size.height);
  sheet.text({x, y}, label, 11, Typeface::Sans, paint::kWhite);
}

}  // namespace

IndexedImage render(const Resource& resource) {
  Canvas canvas(resource.entry->size.width, resource.entry->size.height);
  resource.entry->recipe(Painter(canvas.cr(), canvas.size(), resource.language));
  return quantise(canvas.surface());
}

WriteReport write_bitmaps(const std::filesystem::path& out, const std::optional<std::filesystem::path>& previews) {
  const std::vector<Resource> list = resources();
  make_folder(out / "bitmaps");
  if (previews) make_folder(*previews);
  remove_stale(out / "bitmaps", list);
  WriteReport report;
  for (const Resource& r : list) {
    const IndexedImage image = render(r);
    q58::write_file(out / "bitmaps" / r.file_name(), encode_bmp(image));
    if (previews) q58::write_png(to_surface(image).get(), *previews / (r.file_name() + ".png"));
    ++report.written;
  }
  q58::write_file(out / "bitmaps.rc", resource_script(list));
  return report;
}

void write_contact_sheet(const std::filesystem::path& file) {
  const std::vector<Resource> list = resources();
  // Rounds up so a partly filled last row still gets space: 25 pictures give (25 + 11) / 12 = 3
  // rows.
  const int rows = int(list.size() + kColumns - 1) / kColumns;
  Canvas canvas(kColumns * kCell + 9, rows * (kCell + kLabel) + 9);
  const Painter sheet(canvas.cr(), canvas.size(), Language::Czech);
  sheet.fill_all(Colour{0.12, 0.13, 0.14});
  for (size_t i = 0; i < list.size(); ++i) {
    sheet_cell(sheet, list[i], int(i));
    sheet_label(sheet, list[i], int(i));
  }
  q58::write_png(canvas.surface(), file);
}

}  // namespace q58art

// Makes the load manager's pictures: Image1 (300 x 136, the Q-58 in flight against a sky,
// drawn with cairo and encoded as a JPEG with libjpeg) and the 32 x 32 window icon (at most
// 256 colours). Writes, into the folder given as its argument:
//   Image1.jpg        the JPEG the program shows,
//   icon.png          the icon, for people to look at,
//   q58lm_assets.cpp  both embedded as byte arrays (the JPEG as it is, the icon as RGBA).
// Run at build time; the output depends only on this program and the fonts found by cairo.

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <jpeglib.h>  // after <cstdio> and <cstddef>: it needs FILE and size_t

namespace {

constexpr int kPictureW = 300;
constexpr int kPictureH = 136;
constexpr int kIconSize = 32;

void RoundedCloud(cairo_t* cr, double cx, double cy, double scale, double alpha) {
  // A cumulus: a flat-bottomed heap of soft puffs.
  struct Puff {
    double dx, dy, r;
  };
  const Puff puffs[] = {{-22, 2, 10}, {-10, -6, 13}, {6, -9, 15}, {20, -3, 11}, {30, 3, 8}, {-30, 5, 7}, {0, 2, 12}};
  for (const Puff& p : puffs) {
    const double x = cx + p.dx * scale, y = cy + p.dy * scale, r = p.r * scale;
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.4, r * 0.1, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0.0, 1.0, 1.0, 1.0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 0.93, 0.95, 0.98, alpha * 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1.0, 0.85, 0.89, 0.95, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void DrawSky(cairo_t* cr) {
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 112);
  cairo_pattern_add_color_stop_rgb(sky, 0.0, 0.16, 0.36, 0.70);
  cairo_pattern_add_color_stop_rgb(sky, 0.6, 0.38, 0.60, 0.88);
  cairo_pattern_add_color_stop_rgb(sky, 1.0, 0.74, 0.85, 0.96);
  cairo_set_source(cr, sky);
  cairo_rectangle(cr, 0, 0, kPictureW, kPictureH);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  // Sun glow, top left.
  cairo_pattern_t* sun = cairo_pattern_create_radial(18, 10, 2, 18, 10, 70);
  cairo_pattern_add_color_stop_rgba(sun, 0.0, 1.0, 1.0, 0.92, 0.85);
  cairo_pattern_add_color_stop_rgba(sun, 0.25, 1.0, 0.97, 0.85, 0.35);
  cairo_pattern_add_color_stop_rgba(sun, 1.0, 1.0, 0.95, 0.80, 0.0);
  cairo_set_source(cr, sun);
  cairo_rectangle(cr, 0, 0, kPictureW, kPictureH);
  cairo_fill(cr);
  cairo_pattern_destroy(sun);

  // Far landscape below the horizon: hazy hills and fields.
  cairo_pattern_t* land = cairo_pattern_create_linear(0, 108, 0, kPictureH);
  cairo_pattern_add_color_stop_rgb(land, 0.0, 0.55, 0.66, 0.70);
  cairo_pattern_add_color_stop_rgb(land, 0.35, 0.42, 0.56, 0.45);
  cairo_pattern_add_color_stop_rgb(land, 1.0, 0.33, 0.48, 0.30);
  cairo_set_source(cr, land);
  cairo_move_to(cr, 0, 112);
  cairo_curve_to(cr, 40, 104, 70, 110, 110, 108);
  cairo_curve_to(cr, 150, 106, 190, 112, 230, 107);
  cairo_curve_to(cr, 260, 104, 285, 109, 300, 108);
  cairo_line_to(cr, 300, kPictureH);
  cairo_line_to(cr, 0, kPictureH);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_pattern_destroy(land);
  // Field strips.
  const double strips[][4] = {{10, 124, 60, 3}, {90, 121, 50, 2}, {170, 127, 70, 3}, {250, 122, 40, 2}};
  for (const auto& s : strips) {
    cairo_set_source_rgba(cr, 0.62, 0.62, 0.38, 0.35);
    cairo_rectangle(cr, s[0], s[1], s[2], s[3]);
    cairo_fill(cr);
  }

  // Haze line over the horizon.
  cairo_pattern_t* haze = cairo_pattern_create_linear(0, 98, 0, 118);
  cairo_pattern_add_color_stop_rgba(haze, 0.0, 0.85, 0.90, 0.97, 0.0);
  cairo_pattern_add_color_stop_rgba(haze, 0.5, 0.88, 0.92, 0.97, 0.55);
  cairo_pattern_add_color_stop_rgba(haze, 1.0, 0.85, 0.90, 0.95, 0.0);
  cairo_set_source(cr, haze);
  cairo_rectangle(cr, 0, 98, kPictureW, 20);
  cairo_fill(cr);
  cairo_pattern_destroy(haze);

  RoundedCloud(cr, 40, 96, 0.9, 0.85);
  RoundedCloud(cr, 190, 100, 1.1, 0.9);
  RoundedCloud(cr, 270, 48, 0.8, 0.8);
  RoundedCloud(cr, 205, 20, 0.55, 0.6);
  RoundedCloud(cr, 20, 40, 0.5, 0.5);
}

// The aircraft in its own coordinates: nose to the right at x = +84, tail at x = -92,
// fuselage axis at y = 0, up is negative y.
void FuselagePath(cairo_t* cr) {
  cairo_move_to(cr, 84, -1);
  cairo_curve_to(cr, 82, -7, 76, -10, 66, -11);      // cowling top
  cairo_line_to(cr, 42, -12);                        // to windshield base
  cairo_curve_to(cr, 32, -22, 22, -24, 8, -24);      // windshield to canopy top
  cairo_line_to(cr, -14, -23);                       // canopy top
  cairo_curve_to(cr, -24, -22, -30, -16, -36, -11);  // canopy rear
  cairo_curve_to(cr, -56, -9, -78, -7, -92, -5);     // rear fuselage top
  cairo_line_to(cr, -93, 1);                         // tail end
  cairo_curve_to(cr, -70, 3, -40, 7, -10, 10);       // rear belly
  cairo_curve_to(cr, 20, 12, 50, 11, 68, 8);         // belly
  cairo_curve_to(cr, 78, 7, 83, 4, 84, -1);          // chin
  cairo_close_path(cr);
}

void DrawAircraft(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 118, 66);
  cairo_rotate(cr, -5.0 * M_PI / 180.0);  // climbing gently
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Far-side tailplane and wing tip, behind the fuselage.
  cairo_set_source_rgb(cr, 0.66, 0.68, 0.70);
  cairo_move_to(cr, -68, -5);
  cairo_line_to(cr, -84, -12);
  cairo_line_to(cr, -94, -12);
  cairo_line_to(cr, -92, -5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 26, -4);
  cairo_line_to(cr, 10, -15);
  cairo_line_to(cr, -4, -15);
  cairo_line_to(cr, -8, -4);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Fin and rudder.
  cairo_move_to(cr, -64, -8);
  cairo_curve_to(cr, -74, -16, -82, -30, -86, -38);
  cairo_line_to(cr, -95, -38);
  cairo_curve_to(cr, -97, -28, -96, -14, -94, -4);
  cairo_close_path(cr);
  cairo_pattern_t* fin = cairo_pattern_create_linear(0, -38, 0, -4);
  cairo_pattern_add_color_stop_rgb(fin, 0, 0.98, 0.98, 0.97);
  cairo_pattern_add_color_stop_rgb(fin, 1, 0.84, 0.85, 0.86);
  cairo_set_source(cr, fin);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fin);
  cairo_set_source_rgb(cr, 0.35, 0.37, 0.42);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Red rudder band with the registration colours.
  cairo_move_to(cr, -86, -38);
  cairo_line_to(cr, -95, -38);
  cairo_curve_to(cr, -96.5, -32, -96.8, -27, -96.6, -24);
  cairo_line_to(cr, -82, -27);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.12);
  cairo_fill(cr);

  // Fuselage, shaded top to bottom.
  FuselagePath(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(0, -24, 0, 12);
  cairo_pattern_add_color_stop_rgb(body, 0.0, 1.0, 1.0, 1.0);
  cairo_pattern_add_color_stop_rgb(body, 0.55, 0.93, 0.93, 0.92);
  cairo_pattern_add_color_stop_rgb(body, 1.0, 0.70, 0.72, 0.76);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  cairo_set_source_rgb(cr, 0.30, 0.32, 0.38);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);

  // Cheat line: red stripe from the cowling to the tail, inside the fuselage.
  cairo_save(cr);
  FuselagePath(cr);
  cairo_clip(cr);
  cairo_move_to(cr, 86, -4);
  cairo_curve_to(cr, 40, -5, -20, -4, -95, -3);
  cairo_line_to(cr, -95, 0);
  cairo_curve_to(cr, -20, 0, 40, 0, 86, 0);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.12);
  cairo_fill(cr);
  cairo_move_to(cr, 86, 1.2);
  cairo_curve_to(cr, 40, 1.2, -20, 1.3, -95, 1.3);
  cairo_set_source_rgb(cr, 0.15, 0.20, 0.45);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);

  // Canopy glass: windshield and two side windows.
  cairo_move_to(cr, 40, -12.5);
  cairo_curve_to(cr, 32, -20, 24, -22.5, 12, -22.5);
  cairo_line_to(cr, 12, -12.5);
  cairo_close_path(cr);
  cairo_move_to(cr, 9, -22.5);
  cairo_line_to(cr, -12, -22);
  cairo_line_to(cr, -12, -12.5);
  cairo_line_to(cr, 9, -12.5);
  cairo_close_path(cr);
  cairo_move_to(cr, -15, -21.5);
  cairo_curve_to(cr, -23, -21, -28, -16, -33, -12);
  cairo_line_to(cr, -15, -12.5);
  cairo_close_path(cr);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, -23, 0, -12);
  cairo_pattern_add_color_stop_rgb(glass, 0.0, 0.55, 0.70, 0.85);
  cairo_pattern_add_color_stop_rgb(glass, 1.0, 0.16, 0.24, 0.36);
  cairo_set_source(cr, glass);
  cairo_fill(cr);
  cairo_pattern_destroy(glass);
  // Reflection.
  cairo_move_to(cr, 30, -18);
  cairo_line_to(cr, 20, -20.5);
  cairo_line_to(cr, 0, -20.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

  // Cowling details: seam, exhaust stubs, air intake.
  cairo_set_source_rgba(cr, 0.25, 0.27, 0.32, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_move_to(cr, 48, -12);
  cairo_curve_to(cr, 50, -4, 50, 4, 48, 10.5);
  cairo_stroke(cr);
  cairo_set_source_rgb(cr, 0.22, 0.22, 0.24);
  cairo_rectangle(cr, 54, 4, 6, 2);
  cairo_fill(cr);
  cairo_move_to(cr, 70, 8);
  cairo_curve_to(cr, 72, 11, 62, 12, 60, 9.5);
  cairo_close_path(cr);
  cairo_fill(cr);

  // Tailplane, near side.
  cairo_move_to(cr, -66, 1);
  cairo_line_to(cr, -84, 8);
  cairo_line_to(cr, -98, 8);
  cairo_line_to(cr, -94, 1);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.90, 0.90, 0.90);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.30, 0.32, 0.38);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);

  // Near wing (low wing), seen a little from below and in front.
  cairo_move_to(cr, 34, 8);
  cairo_line_to(cr, -14, 9);
  cairo_line_to(cr, -20, 30);
  cairo_line_to(cr, 4, 31);
  cairo_close_path(cr);
  cairo_pattern_t* wing = cairo_pattern_create_linear(0, 8, 0, 31);
  cairo_pattern_add_color_stop_rgb(wing, 0.0, 0.88, 0.89, 0.90);
  cairo_pattern_add_color_stop_rgb(wing, 1.0, 0.97, 0.97, 0.97);
  cairo_set_source(cr, wing);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(wing);
  cairo_set_source_rgb(cr, 0.30, 0.32, 0.38);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  // Red wing tip and the aileron line.
  cairo_move_to(cr, -19, 26);
  cairo_line_to(cr, -20, 30);
  cairo_line_to(cr, 4, 31);
  cairo_line_to(cr, 6, 27);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.12);
  cairo_fill(cr);
  cairo_move_to(cr, -16, 17);
  cairo_line_to(cr, -19, 26);
  cairo_set_source_rgba(cr, 0.3, 0.32, 0.38, 0.8);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);

  // Registration on the rear fuselage.
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 7.0);
  cairo_move_to(cr, -60, -6);
  cairo_set_source_rgb(cr, 0.15, 0.20, 0.45);
  cairo_show_text(cr, "Q-58");

  // Spinner and the blurred propeller disc.
  cairo_move_to(cr, 84, -6);
  cairo_curve_to(cr, 90, -5, 94, -2, 94, 0);
  cairo_curve_to(cr, 94, 2, 90, 4, 84, 4);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.12);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 87, -1);
  cairo_scale(cr, 0.16, 1.0);
  cairo_pattern_t* disc = cairo_pattern_create_radial(0, 0, 4, 0, 0, 27);
  cairo_pattern_add_color_stop_rgba(disc, 0.0, 0.25, 0.25, 0.28, 0.45);
  cairo_pattern_add_color_stop_rgba(disc, 0.85, 0.30, 0.30, 0.33, 0.22);
  cairo_pattern_add_color_stop_rgba(disc, 1.0, 0.30, 0.30, 0.33, 0.0);
  cairo_set_source(cr, disc);
  cairo_arc(cr, 0, 0, 27, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
  cairo_restore(cr);

  cairo_restore(cr);
}

bool WriteJpeg(cairo_surface_t* surface, const std::string& path, std::vector<unsigned char>& out) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface);
  const int h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* mem = nullptr;
  unsigned long mem_size = 0;
  jpeg_mem_dest(&cinfo, &mem, &mem_size);
  cinfo.image_width = static_cast<JDIMENSION>(w);
  cinfo.image_height = static_cast<JDIMENSION>(h);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(w) * 3);
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(cinfo.next_scanline) * stride);
    for (int x = 0; x < w; ++x) {
      row[static_cast<size_t>(x) * 3 + 0] = static_cast<unsigned char>((px[x] >> 16) & 0xFF);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>((px[x] >> 8) & 0xFF);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(px[x] & 0xFF);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  out.assign(mem, mem + mem_size);
  free(mem);

  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

// The icon: the aircraft seen from above, white and red on a sky-blue disc, drawn without
// anti-aliasing so that it keeps to a handful of colours (well within 256) and a 1-bit mask.
cairo_surface_t* DrawIcon() {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kIconSize, kIconSize);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, 0, 0, 0, 0);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);

  cairo_arc(cr, 16, 16, 15.5, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 0.16, 0.38, 0.75);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.08, 0.16, 0.40);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  // Wing.
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, 2, 13);
  cairo_line_to(cr, 30, 13);
  cairo_line_to(cr, 30, 17);
  cairo_line_to(cr, 2, 17);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Fuselage.
  cairo_move_to(cr, 14, 4);
  cairo_line_to(cr, 18, 4);
  cairo_line_to(cr, 18, 20);
  cairo_line_to(cr, 17, 27);
  cairo_line_to(cr, 15, 27);
  cairo_line_to(cr, 14, 20);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Tailplane.
  cairo_rectangle(cr, 10, 25, 12, 3);
  cairo_fill(cr);
  // Red spinner, wing tips and canopy.
  cairo_set_source_rgb(cr, 0.80, 0.10, 0.12);
  cairo_rectangle(cr, 15, 2, 2, 2);
  cairo_rectangle(cr, 2, 13, 3, 4);
  cairo_rectangle(cr, 27, 13, 3, 4);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.10, 0.18, 0.35);
  cairo_rectangle(cr, 15, 9, 2, 4);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

std::vector<unsigned char> IconRgba(cairo_surface_t* s) {
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  std::vector<unsigned char> rgba;
  rgba.reserve(kIconSize * kIconSize * 4);
  for (int y = 0; y < kIconSize; ++y) {
    const uint32_t* px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < kIconSize; ++x) {
      const uint32_t p = px[x];
      const unsigned a = (p >> 24) & 0xFF;
      auto un = [a](unsigned c) { return a == 0 ? 0u : (c * 255 + a / 2) / a; };  // un-premultiply
      rgba.push_back(static_cast<unsigned char>(un((p >> 16) & 0xFF)));
      rgba.push_back(static_cast<unsigned char>(un((p >> 8) & 0xFF)));
      rgba.push_back(static_cast<unsigned char>(un(p & 0xFF)));
      rgba.push_back(static_cast<unsigned char>(a));
    }
  }
  return rgba;
}

void WriteArray(std::FILE* f, const char* name, const std::vector<unsigned char>& bytes) {
  std::fprintf(f, "extern const unsigned char %s[] = {", name);
  for (size_t i = 0; i < bytes.size(); ++i) {
    std::fprintf(f, "%s%u,", i % 20 == 0 ? "\n  " : "", bytes[i]);
  }
  std::fprintf(f, "\n};\nextern const std::size_t %sSize = %zu;\n\n", name, bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];

  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPictureW, kPictureH);
  cairo_t* cr = cairo_create(picture);
  DrawSky(cr);
  DrawAircraft(cr);
  cairo_destroy(cr);
  std::vector<unsigned char> jpeg;
  if (!WriteJpeg(picture, dir + "/Image1.jpg", jpeg)) {
    std::fprintf(stderr, "gen_assets: cannot write %s/Image1.jpg\n", dir.c_str());
    return 1;
  }
  cairo_surface_destroy(picture);

  cairo_surface_t* icon = DrawIcon();
  if (cairo_surface_write_to_png(icon, (dir + "/icon.png").c_str()) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "gen_assets: cannot write %s/icon.png\n", dir.c_str());
    return 1;
  }
  std::vector<unsigned char> rgba = IconRgba(icon);
  cairo_surface_destroy(icon);
  std::set<uint32_t> colours;
  for (size_t i = 0; i < rgba.size(); i += 4)
    colours.insert(static_cast<uint32_t>(rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2]) |
                   (rgba[i + 3] == 0 ? 0x1000000u : 0u));
  if (colours.size() > 256) {
    std::fprintf(stderr, "gen_assets: the icon has %zu colours, more than 256\n", colours.size());
    return 1;
  }

  const std::string out = dir + "/q58lm_assets.cpp.new";
  std::FILE* f = std::fopen(out.c_str(), "w");
  if (!f) {
    std::fprintf(stderr, "gen_assets: cannot write %s\n", out.c_str());
    return 1;
  }
  std::fprintf(f, "// Generated by loadmanager/assets/gen_assets.cpp. Do not edit.\n");
  std::fprintf(f, "#include <cstddef>\n\nnamespace q58lm::assets {\n\n");
  WriteArray(f, "kImage1Jpeg", jpeg);
  WriteArray(f, "kIconRgba", rgba);
  std::fprintf(f, "extern const int kIconSize = %d;\n\n}  // namespace q58lm::assets\n", kIconSize);
  if (std::fclose(f) != 0 || std::rename(out.c_str(), (dir + "/q58lm_assets.cpp").c_str()) != 0) {
    std::fprintf(stderr, "gen_assets: cannot write %s/q58lm_assets.cpp\n", dir.c_str());
    return 1;
  }
  cairo_debug_reset_static_data();
  return 0;
}

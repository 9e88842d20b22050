// The drawing kit every picture is painted with: shapes, lettering and dial parts on one
// cairo context, in the bitmap's own pixels. Angles are degrees clockwise from the +x axis
// (y grows downwards), the way the simulator turns a needle drawn pointing right.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "resources/bitmaps/art/basics.h"
#include "resources/bitmaps/art/fonts.h"

namespace q58art {

namespace paint {
// Dark paint is never exact black: that is the see-through colour.
constexpr Colour kFace{0.055, 0.055, 0.06};
constexpr Colour kCase{0.10, 0.10, 0.11};
constexpr Colour kCaseLight{0.24, 0.24, 0.26};
constexpr Colour kPanel{0.16, 0.17, 0.18};
constexpr Colour kWhite{0.95, 0.95, 0.91};
constexpr Colour kGrey{0.62, 0.63, 0.64};
constexpr Colour kDarkGrey{0.30, 0.31, 0.32};
constexpr Colour kMetal{0.78, 0.79, 0.80};
constexpr Colour kMetalDark{0.42, 0.43, 0.45};
constexpr Colour kGreen{0.10, 0.72, 0.25};
constexpr Colour kYellow{0.98, 0.80, 0.10};
constexpr Colour kRed{0.88, 0.12, 0.10};
constexpr Colour kArcWhite{0.96, 0.96, 0.96};
constexpr Colour kOrange{0.98, 0.55, 0.10};
constexpr Colour kMask{1.0, 1.0, 1.0};
constexpr Colour kInk{0.03, 0.03, 0.035};  // near-black paint
}  // namespace paint

// Where the point at distance r along `degrees` from c lies.
Point polar(Point c, double r, double degrees);

class Painter {
 public:
  Painter(cairo_t* cr, Size size, Language language) : cr_(cr), size_(size), language_(language) {}

  cairo_t* cr() const { return cr_; }
  Size size() const { return size_; }
  Point centre() const { return {size_.width / 2.0, size_.height / 2.0}; }
  Language language() const { return language_; }
  // The legend in the picture's language.
  std::string_view say(std::string_view czech, std::string_view english) const {
    return language_ == Language::English ? english : czech;
  }

  void colour(Colour c) const;
  void fill_all(Colour c) const;
  void circle(Point c, double r, Colour colour) const;
  void ring(Point c, double r_in, double r_out, Colour colour) const;
  void rect(double x, double y, double w, double h, Colour colour) const;
  void rounded_rect(double x, double y, double w, double h, double radius, Colour colour) const;
  void rounded_path(double x, double y, double w, double h, double radius) const;
  void line(Point a, Point b, double width, Colour colour) const;
  void polygon(const std::vector<Point>& points, Colour colour) const;
  void outline_polygon(const std::vector<Point>& points, double width, Colour colour) const;
  // A disc lit from the upper left: `light` at the top-left edge, `dark` at the lower right.
  void shaded_circle(Point c, double r, Colour light, Colour dark) const;
  void radial_circle(Point c, double r, Colour inner, Colour outer) const;
  void vertical_gradient_rect(double x, double y, double w, double h, double radius, Colour top, Colour bottom) const;

  // Lettering centred on `centre` by its ink; `condense` narrows the letters.
  void text(Point centre, std::string_view s, double size, Typeface face, Colour colour, double condense = 1.0) const;
  // The same, turned by `degrees` about its centre.
  void text_turned(Point centre, std::string_view s, double size, Typeface face, Colour colour, double degrees) const;
  double text_width(std::string_view s, double size, Typeface face, double condense = 1.0) const;

  // Dial parts about the centre c.
  void tick(Point c, double degrees, double r_in, double r_out, double width, Colour colour) const;
  void band(Point c, double from_degrees, double to_degrees, double r_in, double r_out, Colour colour) const;
  void number(Point c, double degrees, double r, std::string_view s, double size, Colour colour = paint::kWhite,
              double condense = 0.9) const;

 private:
  void set_font(double size, Typeface face, double condense) const;
  cairo_t* cr_;
  Size size_;
  Language language_;
};

}  // namespace q58art

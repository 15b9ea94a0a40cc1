/*
 * Turns instrument values into directions on a dial and paints ticks, labels and coloured bands
 * there. The painting methods all ask degrees() for the direction, so they agree with one another
 * whether the scale comes from a needle's marks or from a plain linear rule.
 */
#include "tools/artwork/dial.h"

#include <cmath>
#include <cstdio>

#include "tools/artwork/instruments.h"

namespace artwork {

// Without marks the scale is plain and keeps the defaults of 1 degree per unit and 0 at zero, so
// the value is itself the angle.
DialScale::DialScale(const ELEMENT_NEEDLE& needle)
    : cx_(needle.header.position.x),
      cy_(needle.header.position.y),
      scale_(needle.marks, needle.mark_count, needle.header.position),
      plain_(needle.marks == nullptr || needle.mark_count == 0) {}

DialScale::DialScale(double cx, double cy, double degrees_per_unit, double degrees_at_zero)
    : cx_(cx), cy_(cy), plain_(true), per_unit_(degrees_per_unit), at_zero_(degrees_at_zero) {}

double DialScale::degrees(double value) const {
  return plain_ ? at_zero_ + value * per_unit_ : scale_.angle(value);
}

void DialScale::ticks(Canvas& c, double from, double to, double step, double r0, double r1, double width,
                      uint32_t colour) const {
  if (step <= 0) return;
  // The small addition saves the last tick from rounding: 0.3 / 0.1 comes out just under 3 and
  // would lose the tick at 0.3. A `to` below `from` draws nothing.
  const int n = static_cast<int>(std::floor((to - from) / step + 1e-9));
  for (int i = 0; i <= n; ++i) c.tick(cx_, cy_, degrees(from + i * step), r0, r1, width, colour);
}

void DialScale::labels(Canvas& c, const std::vector<double>& values, double r, double size, uint32_t colour,
                       const std::function<std::string(double)>& text) const {
  for (double v : values) {
    double x, y;
    polar(cx_, cy_, degrees(v), r, x, y);
    c.text(x, y, text ? text(v) : number_label(v), size, colour, Align::CENTRE, true);
  }
}

void DialScale::labels_inside(Canvas& c, const std::vector<double>& values, double r, double size,
                              uint32_t colour, const std::function<std::string(double)>& text) const {
  constexpr double RADIANS_PER_DEGREE = 3.14159265358979323846 / 180;
  for (double v : values) {
    const std::string s = text ? text(v) : number_label(v);
    const double deg = degrees(v), half_w = text_width(c, s, size, true) / 2, half_h = size * 0.36;
    // Half the label's box, projected on the line from the centre. A label 30 wide at 90 degrees
    // reaches 15, so with r = 80 its middle sits at 65.
    const double reach = half_w * std::fabs(std::sin(deg * RADIANS_PER_DEGREE)) +
                         half_h * std::fabs(std::cos(deg * RADIANS_PER_DEGREE));
    double x, y;
    polar(cx_, cy_, deg, r - reach, x, y);
    c.text(x, y, s, size, colour, Align::CENTRE, true);
  }
}

void DialScale::band(Canvas& c, double v0, double v1, double r0, double r1, uint32_t colour) const {
  // Many short pieces, so that a band follows a scale that is not linear in degrees.
  const int pieces = 48;
  for (int i = 0; i < pieces; ++i) {
    const double a = degrees(v0 + (v1 - v0) * i / pieces), b = degrees(v0 + (v1 - v0) * (i + 1) / pieces);
    // The pieces overlap by 0.2 degrees at each end to hide the seams between anti-aliased edges.
    // Ordering a and b keeps that widening outward when angles fall as values rise.
    c.arc_band(cx_, cy_, r0, r1, std::fmin(a, b) - 0.2, std::fmax(a, b) + 0.2, colour);
  }
}

void round_instrument(Canvas& c, double cx, double cy, double radius) {
  c.circle(cx, cy, radius, 0x2b2e31);
  c.circle(cx, cy, radius * 0.94, DARK);
  c.ring(cx, cy, radius * 0.97, radius * 0.02, 0x55595e);
}

std::string number_label(double v) {
  char buf[32];
  // Whole numbers avoid %g, which would write 1000000 as 1e+06.
  if (v == std::floor(v)) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

}  // namespace artwork

#pragma once

// Dials painted from a needle's own table: the scale marks lie where the needle's
// nonlinearity table puts them, and every value in between at the angle our host turns the
// needle to (host/needle.h), so that a needle drawn by the host points at the mark its value
// is written beside.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/gauge.h"
#include "host/needle.h"
#include "tools/artwork/canvas.h"

namespace artwork {

class DialScale {
 public:
  // The scale of a needle element of the gauge: its pivot on the face and its marks.
  explicit DialScale(const ELEMENT_NEEDLE& needle);
  // A scale of plain degrees about a centre (a needle without marks: value = degrees).
  DialScale(double cx, double cy, double degrees_per_unit, double degrees_at_zero = 0);

  double cx() const { return cx_; }
  double cy() const { return cy_; }
  double degrees(double value) const;  // the direction of `value`, clockwise from up

  // Ticks from value `from` to `to` every `step`, between radii r0 and r1.
  void ticks(Canvas& c, double from, double to, double step, double r0, double r1, double width,
             uint32_t colour = WHITE) const;
  // The values written at radius r, each as `text(value)` (the number itself by default).
  void labels(Canvas& c, const std::vector<double>& values, double r, double size, uint32_t colour = WHITE,
              const std::function<std::string(double)>& text = {}) const;
  // The same, each label kept inside radius r: its box reaches r along the line from the
  // centre, so that long and short numbers stand the same distance clear of the ticks.
  void labels_inside(Canvas& c, const std::vector<double>& values, double r, double size,
                     uint32_t colour = WHITE, const std::function<std::string(double)>& text = {}) const;
  // A coloured band over the values v0 .. v1 between radii r0 and r1.
  void band(Canvas& c, double v0, double v1, double r0, double r1, uint32_t colour) const;

 private:
  double cx_, cy_;
  gaugehost::NeedleScale scale_;
  bool plain_ = false;
  double per_unit_ = 1, at_zero_ = 0;
};

// The common round instrument: a dark face inside a bezel, filling a square of `size` pixels
// around the centre (cx, cy).
void round_instrument(Canvas& c, double cx, double cy, double radius);

// A number as a dial writes it: no decimals for whole numbers.
std::string number_label(double v);

}  // namespace artwork

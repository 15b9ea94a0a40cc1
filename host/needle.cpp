#include "host/needle.h"

#include <cmath>
#include <vector>

namespace gaugehost {
namespace {

constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

double mark_direction(PIXPOINT pivot, PIXPOINT mark) {
  double dx = mark.x - pivot.x;
  double dy = mark.y - pivot.y;
  return normalized_degrees(std::atan2(dx, -dy) * DEGREES_PER_RADIAN);
}

}  // namespace

double normalized_degrees(double angle) {
  double a = std::fmod(angle, 360.0);
  if (a < 0) a += 360.0;
  if (a >= 360.0) a -= 360.0;
  return a;
}

double needle_angle(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot, double value) {
  if (marks == nullptr || count == 0) return value;
  // Unwrapped mark angles: each mark lies clockwise of the one before.
  std::vector<double> angle(count);
  angle[0] = mark_direction(pivot, marks[0].at);
  for (uint32_t i = 1; i < count; ++i) {
    double step = normalized_degrees(mark_direction(pivot, marks[i].at) - mark_direction(pivot, marks[i - 1].at));
    angle[i] = angle[i - 1] + step;
  }
  if (count == 1) return angle[0];
  uint32_t seg = count - 2;  // past the end: the last segment goes on
  for (uint32_t i = 0; i + 1 < count; ++i) {
    double a = marks[i].value, b = marks[i + 1].value;
    if ((value >= a && value <= b) || (value <= a && value >= b)) {
      seg = i;
      break;
    }
  }
  // Before the first mark (on the side away from the second): the first segment goes on.
  if (seg == count - 2 && (value - marks[0].value) * (marks[1].value - marks[0].value) < 0) seg = 0;
  double v0 = marks[seg].value, v1 = marks[seg + 1].value;
  if (v1 == v0) return angle[seg];
  return angle[seg] + (value - v0) * (angle[seg + 1] - angle[seg]) / (v1 - v0);
}

}  // namespace gaugehost

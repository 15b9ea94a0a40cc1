#include "host/needle.h"

#include <cmath>

#include "framework/helpers.h"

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

NeedleScale::NeedleScale(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot) {
  if (marks == nullptr) return;
  // Unwrapped mark angles: each mark lies clockwise of the one before.
  for (uint32_t i = 0; i < count; ++i) {
    value_.push_back(marks[i].value);
    double direction = mark_direction(pivot, marks[i].at);
    if (i == 0)
      angle_.push_back(direction);
    else
      angle_.push_back(angle_.back() +
                       normalized_degrees(direction - mark_direction(pivot, marks[i - 1].at)));
  }
}

double NeedleScale::angle(double value) const {
  const size_t count = value_.size();
  if (count == 0) return value;
  if (count == 1) return angle_[0];
  size_t seg = count - 2;  // past the end: the last segment goes on
  for (size_t i = 0; i + 1 < count; ++i) {
    double a = value_[i], b = value_[i + 1];
    if ((value >= a && value <= b) || (value <= a && value >= b)) {
      seg = i;
      break;
    }
  }
  // Before the first mark (on the side away from the second): the first segment goes on.
  if (seg == count - 2 && (value - value_[0]) * (value_[1] - value_[0]) < 0) seg = 0;
  double v0 = value_[seg], v1 = value_[seg + 1];
  if (v1 == v0) return angle_[seg];
  return angle_[seg] + (value - v0) * (angle_[seg + 1] - angle_[seg]) / (v1 - v0);
}

double needle_angle(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot, double value) {
  return NeedleScale(marks, count, pivot).angle(value);
}

double limited_angle(double current, double target, int32_t max_deg_per_tick) {
  if (max_deg_per_tick <= 0 || !std::isfinite(current) || !std::isfinite(target)) return target;
  // A needle is never more than a turn from where its value points: after a wild value it
  // comes back by whole turns at once, and only the last part of a turn takes its time.
  const double behind = target - current;
  if (std::fabs(behind) >= 360) current += 360 * std::trunc(behind / 360);
  const double turn = max_deg_per_tick;
  return current + cockpit::limit(target - current, -turn, turn);
}

}  // namespace gaugehost

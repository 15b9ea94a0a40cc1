#pragma once

// How our host turns a needle's value into an angle.
//
// Angles are degrees clockwise from straight up on the gauge face (y runs down). A scale
// mark's angle is the direction from the needle's pivot to the mark. Along the table the
// scale runs clockwise from mark to mark (each step between 0 and 360 degrees), and between
// two marks the angle is linear in the value. Beyond the first or last mark the nearest
// segment goes on (an airspeed needle past its last mark keeps turning at the last
// segment's rate). A needle without marks takes its value as the angle.

#include <cstdint>
#include <vector>

#include "framework/gauge.h"

namespace gaugehost {

// A needle's scale turned into angles once, when its instance is made; angle() then costs
// no allocation, frame after frame.
class NeedleScale {
 public:
  NeedleScale() = default;
  NeedleScale(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot);

  // The needle's angle, not brought into 0 .. 360 (one full turn more is a different place
  // on a multi-turn scale).
  double angle(double value) const;

 private:
  std::vector<double> value_;  // the marks' values, in table order
  std::vector<double> angle_;  // their unwrapped angles
};

// The same, for a scale used once.
double needle_angle(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot, double value);

// An angle brought into [0, 360).
double normalized_degrees(double angle);

// Where a needle that turns at most `max_deg_per_tick` degrees a tick stands after one tick
// towards `target`, along the scale. It is never more than one turn from its target: whole
// turns it makes up at once, so that a wild value on one frame cannot leave it wound round
// the dial for good. Without a limit, or with a value that is no number, it stands at the
// target.
double limited_angle(double current, double target, int32_t max_deg_per_tick);

}  // namespace gaugehost

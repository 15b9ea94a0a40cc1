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

#include "framework/gauge.h"

namespace gaugehost {

// The needle's angle, not brought into 0 .. 360 (one full turn more is a different place on
// a multi-turn scale).
double needle_angle(const NONLINEARITY* marks, uint32_t count, PIXPOINT pivot, double value);

// An angle brought into [0, 360).
double normalized_degrees(double angle);

}  // namespace gaugehost

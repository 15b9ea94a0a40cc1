#include "host/needle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using gaugehost::needle_angle;
using gaugehost::normalized_degrees;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr PIXPOINT pivot{100, 100};
}

TEST(NeedleAngle, InterpolatesClockwiseBetweenMarks) {
  // Marks straight up, right, down, left of the pivot: 0, 90, 180, 270 degrees.
  NONLINEARITY torque[] = {{{100, 0}, 0}, {{200, 100}, 30}, {{100, 200}, 60}, {{0, 100}, 90}};
  // A table listed from high to low values, still clockwise along the table.
  NONLINEARITY amps[] = {{{200, 100}, 40}, {{100, 200}, 0}, {{0, 100}, -40}};
  // A scale that passes straight up: 300, 0 and 60 degrees.
  NONLINEARITY wrap[] = {{{13, 50}, 0}, {{100, 0}, 10}, {{187, 50}, 20}};
  struct Case {
    const NONLINEARITY* marks;
    uint32_t count;
    double value;
    double degrees;  // unwrapped
  } cases[] = {
      {torque, 4, 0, 0},
      {torque, 4, 15, 45},       // half way from up to right
      {torque, 4, 60, 180},
      {torque, 4, 100, 300},     // past the last mark: the last segment goes on (3 deg per unit)
      {torque, 4, 120, 360},     // a full turn of a 120 scale
      {torque, 4, -10, -30},     // before the first mark: the first segment goes back
      {amps, 3, 40, 90},
      {amps, 3, 20, 135},
      {amps, 3, -40, 270},
      {amps, 3, 60, 45},         // beyond the first mark, on the side away from the second
      {wrap, 3, 5, 329.94326},   // half way from 299.8865 (atan2 of -87 and 50) to 360
      {wrap, 3, 15, 390.05674},  // half way from 360 to 420.1135
  };
  for (const Case& c : cases)
    EXPECT_NEAR(needle_angle(c.marks, c.count, pivot, c.value), c.degrees, 1e-4) << c.value;
}

TEST(NeedleAngle, WithoutMarksTheValueIsTheAngle) {
  EXPECT_EQ(needle_angle(nullptr, 0, pivot, 719), 719);    // one turn plus 359 degrees
  EXPECT_EQ(needle_angle(nullptr, 0, pivot, -45), -45);
  EXPECT_NEAR(normalized_degrees(719), 359, 1e-12);
  EXPECT_NEAR(normalized_degrees(-45), 315, 1e-12);
}

TEST(NeedleAngle, EqualNeighbourValuesDoNotDivideByZero) {
  NONLINEARITY flat[] = {{{100, 0}, 5}, {{200, 100}, 5}};
  EXPECT_EQ(needle_angle(flat, 2, pivot, 5), 0);
  NONLINEARITY one[] = {{{200, 100}, 5}};
  EXPECT_EQ(needle_angle(one, 1, pivot, 50), 90);
}

TEST(NeedleAngle, ALimitedNeedleTurnsAlongItsScaleAndNeverMoreThanATurnBehind) {
  struct Case {
    const char* label;
    double current, target;
    int32_t limit;
    double after;
  } cases[] = {
      {"no limit: straight to the target", 10, 700, 0, 700},
      {"a small step is taken whole", 10, 14, 6, 14},
      {"clockwise at the limit", 10, 100, 6, 16},
      {"anticlockwise at the limit", 100, 10, 6, 94},
      {"along the scale past the top, not the short way back", 179, 437, 6, 185},
      {"a wild value: whole turns at once, then the limit", 180, 3600180 + 50, 6, 3600186},
      // 47000000 is 200 past a whole turn: the needle comes back to 560, a turn above 200, then
      // steps 6 towards 350.
      {"back from a wild value", 47000000, 350, 6, 554},
      {"a target that is no number", 10, NaN, 6, NaN},
  };
  for (const Case& c : cases) {
    double after = gaugehost::limited_angle(c.current, c.target, c.limit);
    if (std::isnan(c.after)) EXPECT_TRUE(std::isnan(after)) << c.label;
    else EXPECT_NEAR(after, c.after, 1e-6) << c.label;
  }
}

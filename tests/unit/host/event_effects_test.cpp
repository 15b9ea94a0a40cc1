#include "host/event_effects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using gaugehost::apply_event;
using gaugehost::MAX_SIMULATED_TIME;
using gaugehost::TIME_UNITS_PER_SECOND;
using gaugehost::TIME_UNITS_PER_TICK;
using gaugehost::Variables;

TEST(EventEffects, ChangeTheVariablesTheCockpitExpects) {
  struct Case {
    uint32_t event;
    int32_t argument;
    uint32_t token;
    double before, after;
  } cases[] = {
      {0x102c1, 0, 0x16c, 0, 1},        // battery switch toggles on
      {0x102c1, 0, 0x16c, 1, 0},        // ... and off
      {0x102c1, 7, 0x16c, 1, 0},        // a plain toggle ignores its argument
      {0x100d6, 0, 0x00a, 1, 0},        // argument 0 toggles the panel lights
      {0x100d6, 1, 0x00a, 1, 1},        // a light already on is switched on again
      {0x102f5, 1, 0x2e4, 0, 1},        // avionics master set by its argument
      {0x10204, 0, 0x00b, 0, 1},        // white strobe on
      {0x10205, 0, 0x00b, 1, 0},        // white strobe off
      {0x1003f, 0, 0x148, 0, 10923},    // flap handle to landing
      {0x1015b, 0, 0x04b, 1013, 1014},  // altimeter setting one millibar up
  };
  for (const Case& c : cases) {
    Variables v;
    v.set(c.token, c.before);
    EXPECT_TRUE(apply_event(v, c.event, c.argument));
    EXPECT_EQ(v.get(c.token), c.after) << std::hex << c.event;
  }
}

TEST(EventEffects, UnknownEventsAndHeldVariablesChangeNothing) {
  Variables v;
  v.set(0x16c, 1);
  EXPECT_FALSE(apply_event(v, 0x1F999, 5));
  EXPECT_EQ(v.get(0x16c), 1);
  v.hold(0x16c, 1);
  EXPECT_TRUE(apply_event(v, 0x102c1, 0));  // known, but the simulator does not follow
  EXPECT_EQ(v.get(0x16c), 1);
  v.free(0x16c);
  apply_event(v, 0x102c1, 0);
  EXPECT_EQ(v.get(0x16c), 0);
}

TEST(Variables, TimeTokensRunOnSimulatedTime) {
  Variables v;
  EXPECT_EQ(v.get(0x1), 0);
  v.advance(TIME_UNITS_PER_TICK * 17);
  EXPECT_EQ(v.get(0x1), 17);
  v.advance(TIME_UNITS_PER_TICK);
  EXPECT_EQ(v.get(0x1), 18);                  // 18 ticks a second
  EXPECT_EQ(v.get(0x5), 1);                   // the clock starts at 12:00:00
  EXPECT_EQ(v.get(0x3), 12);
  v.set(0x1, 65534);
  v.advance(3 * TIME_UNITS_PER_TICK);
  EXPECT_EQ(v.get(0x1), 1);                   // wraps at 65536
  v.set_clock(23 * 3600 + 59 * 60 + 58);
  v.advance(3 * TIME_UNITS_PER_SECOND);
  EXPECT_EQ(v.get(0x3), 0);
  EXPECT_EQ(v.get(0x4), 0);
  EXPECT_EQ(v.get(0x5), 1);
  v.set(0x5, 40);                             // the second hand alone moves
  EXPECT_EQ(v.get(0x5), 40);
  EXPECT_EQ(v.get(0x4), 0);
}

TEST(Variables, RampsMoveInAStraightLine) {
  Variables v;
  v.set(0x3d, 80);
  ASSERT_TRUE(v.ramp(0x3d, 100, 2 * TIME_UNITS_PER_SECOND));
  v.advance(TIME_UNITS_PER_SECOND / 2);
  EXPECT_EQ(v.get(0x3d), 85);
  v.advance(TIME_UNITS_PER_SECOND);
  EXPECT_EQ(v.get(0x3d), 95);
  v.advance(TIME_UNITS_PER_SECOND);
  EXPECT_EQ(v.get(0x3d), 100);                // and stay at the target
  v.hold(0x4a, 5);
  EXPECT_FALSE(v.ramp(0x4a, 10, 1));           // a held variable is not ramped
  EXPECT_FALSE(v.ramp(0x1, 10, 1));            // nor one that runs on time
}

TEST(Variables, SettingTheClockStartsAWholeSecond) {
  Variables v;
  v.advance(TIME_UNITS_PER_TICK * 10);        // part way into a second
  v.set_clock(14 * 3600 + 35 * 60 + 58);
  v.advance(TIME_UNITS_PER_TICK * 17);
  EXPECT_EQ(v.get(0x5), 58);                  // 17 ticks later still the same second
  v.advance(TIME_UNITS_PER_TICK);
  EXPECT_EQ(v.get(0x5), 59);                  // the 18th tick starts the next one
  EXPECT_EQ(v.get(0x4), 35);
}

TEST(Variables, OrdinaryVariablesTakeAnyValueTimeTokensOnlyWhatTheyCanShow) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double INF = std::numeric_limits<double>::infinity();
  struct Case {
    uint32_t token;
    double value;
    bool taken;
  } cases[] = {
      {0x7001, NaN, true},      // hostile values for a module to cope with
      {0x7001, INF, true},
      {0x7001, -INF, true},
      {0x7001, 1e300, true},
      {0x1, 65535, true},       // the tick counter: whole numbers 0 .. 65535
      {0x1, 65536, false},
      {0x1, -1, false},
      {0x1, 9.3e18, false},     // beyond 64 bits
      {0x1, NaN, false},
      {0x3, 23, true},          // the clock: hours 0 .. 23
      {0x3, 24, false},
      {0x3, 1e19, false},
      {0x4, 59, true},          // minutes 0 .. 59
      {0x4, -INF, false},
      {0x5, 0, true},           // seconds 0 .. 59
      {0x5, 59.5, false},
      {0x5, 60, false},
      {0x5, NaN, false},        // once moved the clock to 20:29:52
      {0x22d, -1e300, true},    // the simulation time: any finite number of seconds
      {0x22d, INF, false},
      {0x22d, NaN, false},
  };
  for (const Case& c : cases) {
    Variables v;
    v.advance(TIME_UNITS_PER_TICK * 5);
    double before[] = {v.get(0x1), v.get(0x3), v.get(0x4), v.get(0x5), v.get(0x22d)};
    EXPECT_EQ(v.set(c.token, c.value), c.taken) << std::hex << c.token << " " << c.value;
    if (c.taken) {
      double now = v.get(c.token);
      EXPECT_TRUE(std::isnan(c.value) ? std::isnan(now) : now == c.value) << std::hex << c.token;
    } else {
      double after[] = {v.get(0x1), v.get(0x3), v.get(0x4), v.get(0x5), v.get(0x22d)};
      for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]) << std::hex << c.token << " " << c.value;
      EXPECT_FALSE(v.hold(c.token, c.value));
      EXPECT_FALSE(v.is_held(c.token));
    }
  }
}

TEST(Variables, SimulatedTimeStopsAtItsEnd) {
  Variables v;
  v.set_clock(0);
  v.advance(MAX_SIMULATED_TIME - TIME_UNITS_PER_SECOND);
  v.advance(MAX_SIMULATED_TIME);               // would pass the end
  EXPECT_EQ(v.now(), MAX_SIMULATED_TIME);
  EXPECT_EQ(v.get(0x22d), 1e9);                // 10^9 seconds
  // 10^9 s = 11574 days, 1 hour, 46 minutes, 40 seconds.
  EXPECT_EQ(v.get(0x3), 1);
  EXPECT_EQ(v.get(0x4), 46);
  EXPECT_EQ(v.get(0x5), 40);
}

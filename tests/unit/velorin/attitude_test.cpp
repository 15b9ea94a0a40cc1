// The attitude indicators' own callbacks on the module state of a fresh load (every test case
// runs in a process of its own). No host is attached: each test hands the callbacks their
// variables' values, and stands in for the gauges not built yet (the overhead panel's standby
// horizon switch, the flight-director coupler) and for the power panel's voltages by writing
// their state directly.

#include <gtest/gtest.h>

#include "framework/elements.h"
#include "velorin/fcc/flight_director.h"
#include "velorin/fcc/steering.h"
#include "velorin/gauges/attitude.h"
#include "velorin/gauges/electrical.h"
#include "velorin/gauges/overhead.h"
#include "velorin/gauges/registry.h"

namespace {

using velorin::attitude;

velorin::Electrical& power() { return const_cast<velorin::Electrical&>(velorin::electrical); }
velorin::OverheadSwitches& overhead() { return const_cast<velorin::OverheadSwitches&>(velorin::overhead); }
velorin::FlightDirector& coupler() { return const_cast<velorin::FlightDirector&>(velorin::flight_director); }
velorin::Steering& steering() { return const_cast<velorin::Steering&>(velorin::steering); }

template <class Record>
Record element_at(GAUGEHDR& g, int depth) {
  ELEMENT_HEADER* e = gauge::face(&g);
  for (int i = 0; i < depth; ++i) e = gauge::child(e, 0);
  return *reinterpret_cast<Record*>(e);
}

// The standby horizon's elements, updated as the host updates them each frame: the ball's
// pitch and bank callbacks, then the bank pointer with the tick counter, then the ATT flag.
struct StandbyHorizon {
  ELEMENT_SPRITE ball = element_at<ELEMENT_SPRITE>(velorin::ADI_standby, 2);
  ELEMENT_NEEDLE pointer = element_at<ELEMENT_NEEDLE>(velorin::ADI_standby, 3);
  ELEMENT_ICON flag = element_at<ELEMENT_ICON>(velorin::ADI_standby, 4);
  double flag_shown = 0;  // the ATT flag's image of the last frame: 0 drawn, -1 not

  void frame(int tick, double pitch, double host_bank) {
    ball.y_source.value = pitch;
    ball.rotation_source.value = host_bank;
    ball.y_callback(&ball);
    ball.rotation_callback(&ball);
    pointer.source.value = tick;
    pointer.callback(&pointer);
    flag_shown = flag.callback(&flag);
  }
};

// On its battery the standby horizon draws 0.0005 V a tick, in steps of 35 ticks (the first
// frame only starts the count). From 16.1 V: five steps leave 16.1 - 5 x 0.0175 = 16.0125 V and
// the horizon still follows; the sixth leaves 15.995 V, and from then on it shows the attitude
// of that frame and its ATT flag. The count runs through the tick counter's wrap at 65536.
TEST(StandbyHorizon, RunsOnItsBatteryDownTo16VoltsThenFreezes) {
  overhead().standby_horizon = 1;
  power().dc2_peak_volts = 16.1f;
  StandbyHorizon h;
  int tick = 65500;
  h.frame(tick, 2, -5);
  EXPECT_EQ(attitude.tick_count, 65500);
  EXPECT_EQ(attitude.standby_drain_tick, 65500);
  for (int step = 1; step <= 5; ++step)
    for (int t = 0; t < 35; ++t) h.frame(++tick % 65536, 2 + step, -5);
  EXPECT_EQ(attitude.tick_count, (65500 + 175) % 65536);
  EXPECT_NEAR(velorin::electrical.dc2_peak_volts, 16.0125, 1e-4);
  EXPECT_EQ(attitude.standby_pitch, 7);
  EXPECT_EQ(attitude.standby_bank, 5);
  EXPECT_EQ(h.flag_shown, -1);

  for (int t = 0; t < 35; ++t) h.frame(++tick % 65536, 8, -12);
  EXPECT_NEAR(velorin::electrical.dc2_peak_volts, 15.995, 1e-4);
  EXPECT_EQ(attitude.standby_pitch, 8) << "the frame of the last step still follows";
  EXPECT_EQ(h.flag_shown, 0);
  for (int t = 0; t < 100; ++t) h.frame(++tick % 65536, 20, 40);
  EXPECT_EQ(attitude.standby_pitch, 8) << "frozen";
  EXPECT_EQ(attitude.standby_bank, 12);
  EXPECT_EQ(h.flag_shown, 0);
  EXPECT_LT(velorin::electrical.dc2_peak_volts, 15.995f) << "the battery drains on below 16 V";
}

// On mains the standby horizon takes nothing from its battery: every frame restarts the count.
TEST(StandbyHorizon, DrawsNothingOnMains) {
  overhead().standby_horizon = 1;
  power().dc2_volts = 28;
  power().dc2_peak_volts = 24;
  StandbyHorizon h;
  for (int tick = 0; tick < 200; ++tick) h.frame(tick, 3, 10);
  EXPECT_EQ(velorin::electrical.dc2_peak_volts, 24);
  EXPECT_EQ(attitude.standby_drain_tick, 199);
  EXPECT_EQ(attitude.standby_bank, -10);
  EXPECT_EQ(h.flag_shown, -1);
}

// The flight director's bars: the command less the attitude, 4.2 pixels a degree of pitch and
// 2.1 a degree of bank, held to 63 pixels either way and truncated; in the middle while the
// cyclic flight director is off.
TEST(PrimaryAdi, CommandBarsShowTheFlightDirectorsCommands) {
  struct Case {
    const char* label;
    int32_t cyclic_fd;
    double pitch_command, bank_command;
    double pitch_bar, roll_bar;  // pixels
  };
  // The attitude: pitch 2, host bank -10 (shown as 10).
  const Case cases[] = {
      {"flight director off", 0, 12, 30, 0, 0},
      {"on: 10 degrees of pitch, 20 of bank", 1, 12, 30, 42, 42},  // 10 x 4.2, 20 x 2.1
      {"coupled: the same", 2, 12, 30, 42, 42},
      {"beyond the travel", 1, 40, 60, 63, 63},            // 159.6 and 105 held to 63
      {"beyond the travel the other way", 1, -40, -60, -63, -63},
      {"truncated towards zero", 1, -1.3, 9.5, -13, -1},  // -3.3 x 4.2 = -13.86; -0.5 x 2.1 = -1.05
  };
  power().dc2_volts = 28;
  ELEMENT_SPRITE ball = element_at<ELEMENT_SPRITE>(velorin::ADI_primary, 1);
  ELEMENT_SLIDER pitch_bar = element_at<ELEMENT_SLIDER>(velorin::ADI_primary, 4);
  ELEMENT_SLIDER roll_bar = element_at<ELEMENT_SLIDER>(velorin::ADI_primary, 5);
  ball.y_source.value = 2;
  ball.rotation_source.value = -10;
  ball.y_callback(&ball);
  for (const Case& c : cases) {
    coupler().cyclic_fd = static_cast<uint8_t>(c.cyclic_fd);
    steering().fd_pitch_command = c.pitch_command;
    steering().fd_bank_command = c.bank_command;
    EXPECT_EQ(pitch_bar.y_callback(&pitch_bar), c.pitch_bar) << c.label;
    EXPECT_EQ(roll_bar.x_callback(&roll_bar), c.roll_bar) << c.label;
  }
}

}  // namespace

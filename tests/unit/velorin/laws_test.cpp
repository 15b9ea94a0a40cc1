// The control laws on local state and inputs, against values worked by hand. Unless a case
// says otherwise the helicopter is at rest: the tick counter stands, so the rate estimates stay
// 0, and the roll and pitch gains are 300.

#include "velorin/fcc/laws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "velorin/input/control_config.h"

namespace {

using velorin::AttitudeHoldTable;
using velorin::ControlEvents;
using velorin::LawInputs;
using velorin::LawState;
namespace event = sim::event;

constexpr uint32_t YAW = velorin::input_flag::YAW_ASSIGNED;
constexpr uint32_t COLLECTIVE = velorin::input_flag::COLLECTIVE_ASSIGNED;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

using Events = std::vector<std::pair<uint32_t, int32_t>>;

Events events(const ControlEvents& out) {
  Events e;
  for (int i = 0; i < out.count; ++i) e.emplace_back(out.sent[i].event.id, out.sent[i].argument);
  return e;
}

// Every value the laws keep, in one list, to compare two runs and to look for a bad one.
std::vector<double> kept(const LawState& s) {
  return {s.pitch_reference, s.bank_reference, s.pitch_rate, s.roll_rate, s.pitch_acceleration,
          s.roll_acceleration, s.pitch_sample, s.bank_sample, s.pitch_rate_sample,
          s.roll_rate_sample, static_cast<double>(s.rate_sample_tick), s.pitch_integrator,
          s.roll_integrator, s.yaw_integrator, s.pitch_actuator, s.roll_actuator, s.yaw_actuator,
          s.heading_integrator, static_cast<double>(s.turn_rate_sample),
          static_cast<double>(s.turn_rate_trend), static_cast<double>(s.turn_sample_tick),
          s.collective_position};
}

bool all_finite(const LawState& s) {
  for (double v : kept(s))
    if (!std::isfinite(v)) return false;
  return true;
}

TEST(Laws, EventsAreTruncatedTowardsZeroAndSaturated) {
  struct Case {
    double position;
    int32_t sent;
  };
  const Case cases[] = {
      {-100.7, -100},                               // towards zero, not down
      {16383.9, 16383},
      {1e10, std::numeric_limits<int32_t>::max()},  // beyond 32 bits
      {-INF, std::numeric_limits<int32_t>::min()},
      {NaN, 0},
  };
  for (const Case& c : cases) {
    ControlEvents out;
    out.send(event::collective_set, c.position);
    EXPECT_EQ(out.sent[0].argument, c.sent) << c.position;
  }
}

TEST(Laws, RatesAreMeasuredOverFourToSeventeenTicks) {
  struct Case {
    const char* label;
    int32_t sample_tick, tick;
    double bank, pitch;  // adi_bank, adi_pitch
    double roll_rate, pitch_rate, roll_acceleration, pitch_acceleration, bank_sample;
    int32_t sample_tick_after;
  };
  // Before: bank 1 and pitch 2 at the last sample, rates 3 and -1 (also at that sample).
  const Case cases[] = {
      // Bank +2 and pitch -1 over 4 ticks: 2 / 4 x 18 = 9, -1 / 4 x 18 = -4.5;
      // (9 - 3) x 18 / 4 = 27, (-4.5 + 1) x 18 / 4 = -15.75.
      {"4 ticks", 100, 104, 3, 1, 9, -4.5, 27, -15.75, 3, 104},
      // The counter wraps at 65536: 65534 to 2 is 4 ticks.
      {"4 ticks across the wrap", 65534, 2, 3, 1, 9, -4.5, 27, -15.75, 3, 2},
      // Bank +17, pitch -17 over 17 ticks: 18 and -18; (18 - 3) x 18 / 17, (-18 + 1) x 18 / 17.
      {"17 ticks", 100, 117, 18, -15, 18, -18, 270.0 / 17, -18, 18, 117},
      {"3 ticks use the last rates", 100, 103, 3, 1, 3, -1, 0, 0, 1, 100},
      {"18 ticks restart the sample", 100, 118, 3, 1, 3, -1, 0, 0, 1, 118},
      {"a counter behind is 65535 ticks", 100, 99, 3, 1, 3, -1, 0, 0, 1, 99},
  };
  for (const Case& c : cases) {
    LawState s;
    s.bank_sample = 1, s.pitch_sample = 2, s.rate_sample_tick = c.sample_tick;
    s.roll_rate = s.roll_rate_sample = 3, s.pitch_rate = s.pitch_rate_sample = -1;
    LawInputs in;
    in.tick_count = c.tick, in.adi_bank = c.bank, in.adi_pitch = c.pitch;
    ControlEvents out;
    velorin::augmentation_core(s, in, 0, 0, 0, out);
    EXPECT_DOUBLE_EQ(s.roll_rate, c.roll_rate) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_rate, c.pitch_rate) << c.label;
    EXPECT_DOUBLE_EQ(s.roll_acceleration, c.roll_acceleration) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_acceleration, c.pitch_acceleration) << c.label;
    EXPECT_EQ(s.bank_sample, c.bank_sample) << c.label;
    EXPECT_EQ(s.roll_rate_sample, s.roll_rate) << c.label;
    EXPECT_EQ(s.pitch_rate_sample, s.pitch_rate) << c.label;
    EXPECT_EQ(s.rate_sample_tick, c.sample_tick_after) << c.label;
  }
}

TEST(Laws, AugmentationCoreOneCycle) {
  struct Case {
    const char* label;
    LawState before;
    double airspeed;
    uint16_t switches;
    double a, b, k;
    double roll_integrator, roll_actuator, pitch_integrator, pitch_actuator;
    int32_t roll, pitch;  // the events, in the order sent
  };
  const Case cases[] = {
      {"no error at rest", {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // 0.2 x 100 x 100 = 2000 with zero error and empty integrators.
      {"speed offset at 100 kt", {}, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000},
      // Roll gain 300 - 140 = 160, pitch gain 150 + 3000 / 120 = 175; 175 + 2000.
      {"gains at 100 kt", {}, 100, 0, 1, -1, 0, 0, 160, 0, 175, 160, 2175},
      // The pitch gain takes the airspeed as 0: 150 + 3000 / 20 = 300 (not 3000 / 0); the
      // offset uses -20 as it reads: 0.2 x 400 = 80.
      {"airspeed exactly -20", {}, -20, 0, 1, 0, 0, 0, 0, 0, 300, 0, 380},
      // R = 10 asks for 3000: the actuator moves 1024; integrator 100 + 10 x 1.5.
      {"roll trim winds up", {.roll_integrator = 100}, 0, 0x04, 0, -10, 0, 115, 1024, 0, 0, 1139, 0},
      // Integrator and R of opposite signs: -100 + 10 x 3.0.
      {"roll trim unwinds twice as fast", {.roll_integrator = -100}, 0, 0x04, 0, -10, 0, -70, 1024, 0, 0,
       954, 0},
      {"roll trim bounded", {.roll_integrator = 4090}, 0, 0x04, 0, -10, 0, 4096, 1024, 0, 0, 5120, 0},
      {"roll trim switched off", {.roll_integrator = 500}, 0, 0, 0, -10, 0, 0, 1024, 0, 0, 1024, 0},
      // P = 10: integrator 10 x 4 x 1.2 = 48; actuator 1024; 1024 + 48.
      {"pitch trim with factor 1.2", {}, 0, 0x02, 10, 0, 1.2, 0, 0, 48, 1024, 0, 1072},
      {"pitch trim switched off", {.pitch_integrator = 1000}, 0, 0, 10, 0, 1.2, 0, 0, 0, 1024, 0, 1024},
      // 20000 is first brought to 16384, then moves 1024 towards 0.
      {"actuator beyond its range", {.roll_actuator = 20000}, 0, 0, 0, 0, 0, 0, 15360, 0, 0, 15360, 0},
      // 14976 + 4000 is more than the output may be.
      {"output bounded", {.roll_integrator = 4000, .roll_actuator = 16000}, 0, 0x04, 0, 0, 0, 4000, 14976,
       0, 0, 16384, 0},
  };
  for (const Case& c : cases) {
    LawState s = c.before;
    LawInputs in;
    in.indicated_airspeed = c.airspeed, in.autopilot_switches = c.switches;
    ControlEvents out;
    velorin::augmentation_core(s, in, c.a, c.b, c.k, out);
    EXPECT_DOUBLE_EQ(s.roll_integrator, c.roll_integrator) << c.label;
    EXPECT_DOUBLE_EQ(s.roll_actuator, c.roll_actuator) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_integrator, c.pitch_integrator) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_actuator, c.pitch_actuator) << c.label;
    const Events sent = {{event::cyclic_roll_set.id, c.roll}, {event::cyclic_pitch_set.id, c.pitch}};
    EXPECT_EQ(events(out), sent) << c.label;
  }
}

TEST(Laws, RollActuatorReachesAStepInThreeCycles) {
  // A roll rate command of 10 degrees per second (b = -10: b enters R negated) asks for
  // 300 x 10 = 3000, reached at 1024 a cycle.
  LawState s;
  const LawInputs in;
  for (int32_t expected : {1024, 2048, 3000, 3000}) {
    ControlEvents out;
    velorin::augmentation_core(s, in, 0, -10, 0, out);
    EXPECT_EQ(s.roll_actuator, expected);
    EXPECT_EQ(out.sent[0].argument, expected);
  }
}

TEST(Laws, PitchTrimStopsAt16384AndAtMinus4096) {
  struct Case {
    double a;
    double stops_at;
  };
  // 10 x 4 x 1.2 = 48 a cycle: 342 cycles pass 16384, 86 pass -4096.
  const Case cases[] = {{10, 16384}, {-10, -4096}};
  for (const Case& c : cases) {
    LawState s;
    LawInputs in;
    in.autopilot_switches = 0x02;
    for (int i = 0; i < 400; ++i) {
      ControlEvents out;
      velorin::augmentation_core(s, in, c.a, 0, 1.2, out);
    }
    EXPECT_EQ(s.pitch_integrator, c.stops_at);
  }
}

TEST(Laws, StickAugmentation) {
  struct Case {
    const char* label;
    double airspeed, stick_pitch, stick_roll, pedal_yaw;
    uint32_t input_flags;
    uint16_t switches;
    int cycles;
    double pitch_actuator, roll_actuator, pitch_integrator;
    Events last;  // the events of the last cycle
  };
  const Case cases[] = {
      // a = 16383 x 0.0025 = 40.9575 and b = -40.9575 degrees per second: 300 x 40.9575 =
      // 12287.25 on both actuators after 12 cycles (11 x 1024 + 1023.25).
      {"full stick at rest", 0, 16383, 16383, 0, 0, 0, 12, 12287.25, 12287.25, 0,
       {{event::cyclic_roll_set.id, 12287}, {event::cyclic_pitch_set.id, 12287}}},
      // a = 16383 x 0.002 = 32.766, x 175 = 5734.05; roll 40.9575 x 160 = 6553.2; pitch offset 2000.
      {"full stick at 100 kt", 100, 16383, 16383, 0, 0, 0, 8, 5734.05, 6553.2, 0,
       {{event::cyclic_roll_set.id, 6553}, {event::cyclic_pitch_set.id, 7734}}},
      // a = 4000 x 0.0025 = 10: the integrator takes 10 x 4 x 2.0 = 80; 1024 + 80.
      {"pitch integrator factor 2", 0, 4000, 0, 0, 0, 0x02, 1, 1024, 0, 80,
       {{event::cyclic_roll_set.id, 0}, {event::cyclic_pitch_set.id, 1104}}},
      // The damper with x = -1000 x 0.5: ((0 + 500) x 1.5) x 1.5 = 1125.
      {"pedals through the yaw damper", 0, 0, 0, 1000, YAW, 0, 1, 0, 0, 0,
       {{event::cyclic_roll_set.id, 0}, {event::cyclic_pitch_set.id, 0}, {event::yaw_pedals_set.id, 1125}}},
      {"no yaw event while yaw is unassigned", 0, 0, 0, 1000, 0, 0, 1, 0, 0, 0,
       {{event::cyclic_roll_set.id, 0}, {event::cyclic_pitch_set.id, 0}}},
  };
  for (const Case& c : cases) {
    LawState s;
    LawInputs in;
    in.indicated_airspeed = c.airspeed, in.stick_pitch = c.stick_pitch, in.stick_roll = c.stick_roll;
    in.pedal_yaw = c.pedal_yaw, in.input_flags = c.input_flags, in.autopilot_switches = c.switches;
    ControlEvents out;
    for (int i = 0; i < c.cycles; ++i) {
      out = {};
      velorin::stick_augmentation(s, in, out);
    }
    EXPECT_NEAR(s.pitch_actuator, c.pitch_actuator, 1e-9) << c.label;
    EXPECT_NEAR(s.roll_actuator, c.roll_actuator, 1e-9) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_integrator, c.pitch_integrator) << c.label;
    EXPECT_EQ(events(out), c.last) << c.label;
  }
}

TEST(Laws, AttitudeHold) {
  struct Case {
    const char* label;
    AttitudeHoldTable table;
    double low_realism_gain;
    uint16_t switches;
    double bank_error, pitch_error;  // reference less attitude
    double roll_actuator, pitch_actuator, pitch_integrator;
  };
  const Case cases[] = {
      // b = 0.5 x 1.5 = 0.75, R = -0.75, x 300; a = -0.5 x 1.5 = -0.75, x 300.
      {"gains of 1.5", {}, 0, 0, 0.5, -0.5, -225, -225, 0},
      // Gains 1.5 x 2.3 = 3.45: b = 1.725, a = -1.725, x 300 = 517.5.
      {"easier handling", {}, 2.3, 0, 0.5, -0.5, -517.5, -517.5, 0},
      // 10 x 1.5 = 15 is bounded to the bank limit 2 (x 300); -15 to the pitch limit -1.
      {"commands bounded by the table", {2, 1, 1.2, 1.5, 1.5}, 0, 0, 10, -10, -600, -300, 0},
      // The table's factor: -0.75 x 4 x 0.5.
      {"pitch integrator factor from the table", {5, 5, 0.5, 1.5, 1.5}, 0, 0x02, 0.5, -0.5, -225, -225, -1.5},
  };
  for (const Case& c : cases) {
    LawState s;
    s.bank_reference = 3 + c.bank_error, s.pitch_reference = 1 + c.pitch_error;
    LawInputs in;
    in.adi_bank = 3, in.adi_pitch = 1, in.low_realism_gain = c.low_realism_gain;
    in.autopilot_switches = c.switches;
    ControlEvents out;
    velorin::attitude_hold(s, in, c.table, out);
    EXPECT_DOUBLE_EQ(s.roll_actuator, c.roll_actuator) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_actuator, c.pitch_actuator) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_integrator, c.pitch_integrator) << c.label;
    EXPECT_EQ(out.count, 2) << c.label;
  }
}

TEST(Laws, YawDamper) {
  struct Case {
    const char* label;
    LawState before;
    int32_t tick;
    double turn_rate, x, airspeed, ball;
    uint16_t switches;
    bool hyd_isolate;
    double yaw_actuator, yaw_integrator, turn_rate_trend;
    int32_t sample_tick;
    Events sent;
  };
  const uint32_t PEDALS = event::yaw_pedals_set.id;
  // Unless a case says otherwise: Y = ((100 + 900) x 1.5 + 0) x 1.5 = 2250, no turn sample.
  const Case cases[] = {
      {"without the yaw trim", {.yaw_integrator = 500}, 0, 100, -900, 100, -2, 0, false, 2250, 0, 0, 0,
       {{PEDALS, 2250}}},
      // 2250 x 0.003 - 100 x -2 x 0.005 = 6.75 + 1.
      {"with the yaw trim", {}, 0, 100, -900, 100, -2, 0x08, false, 2250, 7.75, 0, 0, {{PEDALS, 2257}}},
      // No yaw rate: the trim is the ball term alone, -100 x 10 x 0.005.
      {"ball term", {}, 0, 0, 0, 100, 10, 0x08, false, 0, -5, 0, 0, {{PEDALS, -5}}},
      {"yaw trim bounded", {.yaw_integrator = 8190}, 0, 100, -900, 100, -2, 0x08, false, 2250, 8192, 0, 0,
       {{PEDALS, 10442}}},
      // Turn rate 1 to 4 over 6 ticks: (4 - 1) x 18 / 6 = 9; Y = (4 x 1.5 + 9) x 1.5.
      {"turn sample over 6 ticks", {.turn_rate_sample = 1}, 6, 4, 0, 0, 0, 0, false, 22.5, 0, 9, 6,
       {{PEDALS, 22}}},
      // 36 ticks only restart the sample; the trend 2 stays: (6 + 2) x 1.5.
      {"36 ticks restart the turn sample", {.turn_rate_sample = 1, .turn_rate_trend = 2}, 36, 4, 0, 0, 0, 0,
       false, 12, 0, 2, 36, {{PEDALS, 12}}},
      {"3 ticks keep the trend", {.turn_rate_sample = 1, .turn_rate_trend = 2}, 3, 4, 0, 0, 0, 0, false, 12,
       0, 2, 0, {{PEDALS, 12}}},
      // 10000 x 1.5 x 1.5 = 22500.
      {"output bounded", {}, 0, 10000, 0, 0, 0, 0, false, 22500, 0, 0, 0, {{PEDALS, 16383}}},
      {"hydraulics isolated", {}, 0, 100, -900, 100, -2, 0x08, true, 2250, 7.75, 0, 0, {}},
  };
  for (const Case& c : cases) {
    LawState s = c.before;
    LawInputs in;
    in.tick_count = c.tick, in.turn_rate = c.turn_rate, in.indicated_airspeed = c.airspeed;
    in.ball = c.ball, in.autopilot_switches = c.switches, in.hyd_isolate = c.hyd_isolate;
    ControlEvents out;
    velorin::yaw_damper(s, in, c.x, out);
    EXPECT_DOUBLE_EQ(s.yaw_actuator, c.yaw_actuator) << c.label;
    EXPECT_DOUBLE_EQ(s.yaw_integrator, c.yaw_integrator) << c.label;
    EXPECT_EQ(static_cast<double>(s.turn_rate_trend), c.turn_rate_trend) << c.label;
    EXPECT_EQ(s.turn_sample_tick, c.sample_tick) << c.label;
    EXPECT_EQ(events(out), c.sent) << c.label;
  }
}

TEST(Laws, YawDamperWorksInSinglePrecision) {
  // 0.1 is no float: the sample keeps 0.1f, and Y = 0.1 x 1.5 x 1.5 is kept as 0.225f.
  LawState s;
  LawInputs in;
  in.tick_count = 4, in.turn_rate = 0.1;
  ControlEvents out;
  velorin::yaw_damper(s, in, 0, out);
  EXPECT_EQ(s.turn_rate_sample, 0.1f);
  EXPECT_EQ(s.turn_rate_trend, 0.45f);  // 0.1 x 18 / 4
  // Y = (0.1 x 1.5 + 0.45f) x 1.5, rounded to a float.
  const double y = (0.1 * 1.5 + static_cast<double>(0.45f)) * 1.5;
  EXPECT_EQ(s.yaw_actuator, static_cast<double>(static_cast<float>(y)));
  EXPECT_NE(s.yaw_actuator, y);
}

TEST(Laws, HeadingModeYawLaw) {
  struct Case {
    const char* label;
    double heading_integrator;  // before
    int32_t mode;
    double heading_index, heading, turn_rate, airspeed, ball, pedal_yaw;
    bool hyd_isolate;
    double heading_integrator_after, yaw_actuator;
    Events sent;
  };
  const uint32_t PEDALS = event::yaw_pedals_set.id;
  const Case cases[] = {
      // e = 10 - 350 = -340, + 360 = 20: integrator -24, d = 2000, Y = (5 - 2000) x 4.
      {"hover 100 across north", 0, 100, 10, 350, 5, 0, 0, 0, false, -24, -7980, {{PEDALS, -8004}}},
      // e = 340 - 360 = -20: integrator +24, d = -2000, Y = 2000 x 4.
      {"hover 107 the other way", 0, 107, 350, 10, 0, 0, 0, 0, false, 24, 8000, {{PEDALS, 8024}}},
      // e = 180 becomes -180: integrator +216, d = -4096, Y = (10 + 4096) x 4 bounded to 16384;
      // the event may pass 16384.
      {"an error of 180 turns left", 0, 100, 180, 0, 10, 0, 0, 0, false, 216, 16384, {{PEDALS, 16600}}},
      // e = -181 becomes 179: integrator -214.8, d = 4096, Y = (-10 - 4096) x 4 bounded.
      {"an error of -181 turns right", 0, 100, 0, 181, -10, 0, 0, 0, false, -214.8, -16384,
       {{PEDALS, -16598}}},
      {"heading trim bounded", 4090, 107, 350, 10, 0, 0, 0, 0, false, 4096, 8000, {{PEDALS, 12096}}},
      // k = 160 - 100 = 60: Y = 1000 x 0.3 - 60 x 2 x 0.3 = 264; integrator -2 x 0.25.
      {"other modes centre the ball", 0, 1, 0, 0, 0, 100, 2, 1000, false, -0.5, 264, {{PEDALS, 263}}},
      // k = 160 - 200 is negative, so 0: Y = 300.
      {"no ball term above 160 kt", 0, 1, 0, 0, 0, 200, 2, 1000, false, -0.5, 300, {{PEDALS, 299}}},
      {"hydraulics isolated", 0, 100, 10, 350, 5, 0, 0, 0, true, -24, -7980, {}},
  };
  for (const Case& c : cases) {
    LawState s;
    s.heading_integrator = c.heading_integrator;
    LawInputs in;
    in.hsi_heading = c.heading, in.turn_rate = c.turn_rate, in.indicated_airspeed = c.airspeed;
    in.ball = c.ball, in.pedal_yaw = c.pedal_yaw, in.hyd_isolate = c.hyd_isolate;
    ControlEvents out;
    velorin::heading_yaw_law(s, in, c.mode, c.heading_index, out);
    EXPECT_DOUBLE_EQ(s.heading_integrator, c.heading_integrator_after) << c.label;
    EXPECT_DOUBLE_EQ(s.yaw_actuator, c.yaw_actuator) << c.label;
    EXPECT_EQ(events(out), c.sent) << c.label;
  }
}

TEST(Laws, PassThrough) {
  struct Case {
    const char* label;
    uint32_t input_flags;
    bool hyd_isolate;
    double stick_roll;
    Events sent;
  };
  const uint32_t ROLL = event::cyclic_roll_set.id, PITCH = event::cyclic_pitch_set.id;
  const uint32_t PEDALS = event::yaw_pedals_set.id;
  const Case cases[] = {
      {"roll, pitch, then yaw", YAW, false, -100.7, {{ROLL, -100}, {PITCH, 200}, {PEDALS, -300}}},
      {"yaw unassigned", 0, false, -100.7, {{ROLL, -100}, {PITCH, 200}}},
      {"hydraulics isolated", YAW, true, -100.7, {{ROLL, -100}, {PITCH, 200}}},
      // Keeping no state, the pass-through has no last good stick: a bad one goes out as 0.
      {"a bad stick is sent as 0", 0, false, NaN, {{ROLL, 0}, {PITCH, 200}}},
  };
  for (const Case& c : cases) {
    LawInputs in;
    in.input_flags = c.input_flags, in.hyd_isolate = c.hyd_isolate;
    in.stick_roll = c.stick_roll, in.stick_pitch = 200.9, in.pedal_yaw = -300;
    ControlEvents out;
    velorin::pass_through(in, out);
    EXPECT_EQ(events(out), c.sent) << c.label;
  }
}

TEST(Laws, PilotCollective) {
  struct Case {
    const char* label;
    uint32_t input_flags;
    double airspeed;
    int32_t cyclic_fd;
    double lever, host, droop;
    double position;
    int32_t sent;
  };
  const Case cases[] = {
      // d = (1 - 8 / 32) x 16383.5 - 10000 = 2287.625.
      {"75 % authority at rest", COLLECTIVE, 0, 0, 16383.5, 10000, 0, 12287.625, 12287},
      {"coupled: at most 256 up a cycle", COLLECTIVE, 0, 2, 16383.5, 10000, 0, 10256, 10256},
      {"coupled: at most 256 down a cycle", COLLECTIVE, 0, 2, 0, 10000, 0, 9744, 9744},
      // (1 - 8 / 132) x 13200 = 12400, less the droop 0.5.
      {"authority at 100 kt", COLLECTIVE, 100, 0, 13200, 0, 0.5, 12400, 12399},
      // The airspeed is taken as 0 in 8 / (V + 32), not divided by 0.
      {"airspeed exactly -32", COLLECTIVE, -32, 0, 16383.5, 10000, 0, 12287.625, 12287},
      {"unassigned lever: the host's collective less the droop", 0, 0, 0, 16000, 10000, 300, 10000, 9700},
      // No good airspeed yet: a bad one counts as 0.
      {"bad airspeed on the first frame", COLLECTIVE, NaN, 0, 16383.5, 10000, 0, 12287.625, 12287},
  };
  for (const Case& c : cases) {
    LawState s;
    LawInputs in;
    in.input_flags = c.input_flags, in.indicated_airspeed = c.airspeed, in.cyclic_fd = c.cyclic_fd;
    in.collective_input = c.lever, in.host_collective = c.host, in.rotor_droop = c.droop;
    ControlEvents out;
    velorin::pilot_collective(s, in, out);
    EXPECT_NEAR(s.collective_position, c.position, 1e-9) << c.label;
    EXPECT_EQ(events(out), (Events{{event::collective_set.id, c.sent}})) << c.label;
  }
}

// A flight of 30 frames through every law that keeps state, with inputs that change every
// frame; the tick counter steps once a frame, so rate and turn samples fall on ticks 4, 8, 12...
struct Frame {
  LawInputs in;
  double heading_bug;
  AttitudeHoldTable table;
};

Frame frame(int i) {
  const double t = i;
  Frame f;
  LawInputs& in = f.in;
  in.tick_count = i;
  in.adi_pitch = 2 * std::sin(0.3 * t), in.adi_bank = 5 * std::cos(0.2 * t);
  in.hsi_heading = std::fmod(350 + 3 * t, 360), in.indicated_airspeed = 40 + 2 * t;
  in.autopilot_switches = 0x0E, in.input_flags = YAW | COLLECTIVE;
  in.stick_pitch = 3000 * std::sin(0.1 * t), in.stick_roll = -2000 * std::cos(0.15 * t);
  in.pedal_yaw = 500 * std::sin(0.25 * t), in.collective_input = 8000 + 100 * t;
  in.rotor_droop = 10 * t, in.turn_rate = 3 * std::sin(0.4 * t), in.ball = 0.5 * std::cos(0.35 * t);
  in.host_collective = 9000 + 50 * t;
  f.heading_bug = 20 + t;
  f.table.bank_limit = 3 + 0.1 * t;
  return f;
}

using Law = void (*)(LawState&, const Frame&, ControlEvents&);
const Law LAWS[] = {
    [](LawState& s, const Frame& f, ControlEvents& o) { velorin::augmentation_core(s, f.in, 2, -3, 1.2, o); },
    [](LawState& s, const Frame& f, ControlEvents& o) { velorin::stick_augmentation(s, f.in, o); },
    [](LawState& s, const Frame& f, ControlEvents& o) { velorin::attitude_hold(s, f.in, f.table, o); },
    // As the cycle calls it in attitude hold: the pedals halved.
    [](LawState& s, const Frame& f, ControlEvents& o) {
      velorin::yaw_damper(s, f.in, -f.in.pedal_yaw / 2, o);
    },
    [](LawState& s, const Frame& f, ControlEvents& o) {
      velorin::heading_yaw_law(s, f.in, 100, f.heading_bug, o);
    },
    [](LawState& s, const Frame& f, ControlEvents& o) {
      velorin::heading_yaw_law(s, f.in, 1, f.heading_bug, o);
    },
    [](LawState& s, const Frame& f, ControlEvents& o) { velorin::pilot_collective(s, f.in, o); },
};

Events fly(LawState& s, const Frame& f) {
  Events sent;
  for (Law law : LAWS) {
    ControlEvents out;
    law(s, f, out);
    for (const auto& e : events(out)) sent.push_back(e);
  }
  return sent;
}

constexpr int FRAMES = 30;
constexpr int BAD_FRAME = 12;  // a sample tick

TEST(Laws, ABadInputCountsAsTheLastGoodOne) {
  struct Case {
    const char* label;
    double& (*input)(Frame&);
    double bad;
  };
  const Case cases[] = {
      {"turn rate", [](Frame& f) -> double& { return f.in.turn_rate; }, NaN},
      {"ball", [](Frame& f) -> double& { return f.in.ball; }, NaN},
      {"airspeed", [](Frame& f) -> double& { return f.in.indicated_airspeed; }, NaN},
      {"airspeed infinite", [](Frame& f) -> double& { return f.in.indicated_airspeed; }, INF},
      {"pitch attitude", [](Frame& f) -> double& { return f.in.adi_pitch; }, NaN},
      {"bank attitude", [](Frame& f) -> double& { return f.in.adi_bank; }, NaN},
      {"heading", [](Frame& f) -> double& { return f.in.hsi_heading; }, NaN},
      {"stick pitch", [](Frame& f) -> double& { return f.in.stick_pitch; }, NaN},
      {"stick roll", [](Frame& f) -> double& { return f.in.stick_roll; }, NaN},
      {"pedal", [](Frame& f) -> double& { return f.in.pedal_yaw; }, NaN},
      {"collective lever", [](Frame& f) -> double& { return f.in.collective_input; }, NaN},
      {"host collective", [](Frame& f) -> double& { return f.in.host_collective; }, NaN},
      {"rotor droop", [](Frame& f) -> double& { return f.in.rotor_droop; }, NaN},
      {"heading bug", [](Frame& f) -> double& { return f.heading_bug; }, NaN},
      {"bank limit of the table", [](Frame& f) -> double& { return f.table.bank_limit; }, NaN},
  };
  for (const Case& c : cases) {
    // The same flight with the sensor repeating its last reading in the bad frame.
    LawState held, bad;
    for (int i = 0; i < FRAMES; ++i) {
      Frame f_held = frame(i), f_bad = frame(i);
      if (i == BAD_FRAME) {
        Frame before = frame(i - 1);
        c.input(f_held) = c.input(before);
        c.input(f_bad) = c.bad;
      }
      EXPECT_EQ(fly(bad, f_bad), fly(held, f_held)) << c.label << ", frame " << i;
      EXPECT_TRUE(all_finite(bad)) << c.label << ", frame " << i;
    }
    EXPECT_EQ(kept(bad), kept(held)) << c.label;
  }
}

TEST(Laws, ABadValueKeptReturnsToZero) {
#define FIELD(f) {#f, [](LawState& s, double v) { s.f = static_cast<decltype(s.f)>(v); }}
  struct Case {
    const char* label;
    void (*set)(LawState&, double);
  };
  const Case cases[] = {
      FIELD(pitch_reference),   FIELD(bank_reference),    FIELD(pitch_rate),       FIELD(roll_rate),
      FIELD(pitch_acceleration), FIELD(roll_acceleration), FIELD(pitch_sample),     FIELD(bank_sample),
      FIELD(pitch_rate_sample), FIELD(roll_rate_sample),  FIELD(pitch_integrator), FIELD(roll_integrator),
      FIELD(yaw_integrator),    FIELD(pitch_actuator),    FIELD(roll_actuator),    FIELD(yaw_actuator),
      FIELD(heading_integrator), FIELD(turn_rate_sample), FIELD(turn_rate_trend),  FIELD(collective_position),
  };
#undef FIELD
  for (const Case& c : cases) {
    // Each law acts as on a 0 and leaves nothing bad behind, whoever wrote the bad value.
    LawState flown;
    for (int i = 0; i < BAD_FRAME; ++i) fly(flown, frame(i));
    for (Law law : LAWS) {
      LawState zeroed = flown, bad = flown;
      c.set(zeroed, 0), c.set(bad, NaN);
      ControlEvents zeroed_out, bad_out;
      law(zeroed, frame(BAD_FRAME), zeroed_out);
      law(bad, frame(BAD_FRAME), bad_out);
      EXPECT_EQ(events(bad_out), events(zeroed_out)) << c.label;
      EXPECT_TRUE(all_finite(bad)) << c.label;
    }
    // And the flight goes on as if the value had been 0.
    LawState zeroed, bad;
    for (int i = 0; i < FRAMES; ++i) {
      if (i == BAD_FRAME) c.set(zeroed, 0), c.set(bad, NaN);
      EXPECT_EQ(fly(bad, frame(i)), fly(zeroed, frame(i))) << c.label << ", frame " << i;
    }
    EXPECT_EQ(kept(bad), kept(zeroed)) << c.label;
  }
}

TEST(Laws, NothingBadIsKeptFromAStep) {
  // At 1.5e308 kt (finite) the roll gain 300 - 1.4 x V overflows; times a roll error of 0 it is
  // NaN, which the actuator would keep. The step ends with the actuator back at 0, the roll sent
  // as 0, the pitch output bounded.
  LawState s;
  LawInputs in;
  in.indicated_airspeed = 1.5e308;
  ControlEvents out;
  velorin::augmentation_core(s, in, 0, 0, 0, out);
  EXPECT_TRUE(all_finite(s));
  EXPECT_EQ(s.roll_actuator, 0);
  EXPECT_EQ(events(out), (Events{{event::cyclic_roll_set.id, 0}, {event::cyclic_pitch_set.id, 16384}}));
}

}  // namespace

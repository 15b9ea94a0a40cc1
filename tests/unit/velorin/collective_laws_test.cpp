// The collective flight director's laws on local state against values worked by hand, with a
// stand-in for the mode logic (fake_mode_logic.h). Unless a case says otherwise the collective
// starts at 5000 and the airspeed law's lower bound at -2.

#include "velorin/fcc/collective_laws.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_mode_logic.h"

namespace {

using velorin::ControlEvents;
using velorin::FlightDirector;
using velorin::Steering;
using velorin::SteeringInputs;
namespace flag = velorin::transition_flag;

using Events = std::vector<std::pair<uint32_t, int32_t>>;
Events events(const ControlEvents& out) {
  Events e;
  for (int i = 0; i < out.count; ++i) e.emplace_back(out.sent[i].event.id, out.sent[i].argument);
  return e;
}

TEST(CollectiveLaws, CouplingTerm) {
  struct Case {
    const char* label;
    double before, d, bound;
    double after;
  };
  const Case cases[] = {
      {"a rising collective lowers the bound", 0, 1000, -10, -1.2},       // 1000 x 0.0012
      {"a falling one gives a third of it back", -5, -1000, -10, -4.6},    // 1000 x 0.0004
      {"no lower than the bound", -5, 10000, -10, -10},                    // -17
      {"a tighter bound", -5, 10000, -7.5, -7.5},
      {"no higher than 0", -1, -10000, -10, 0},                            // +3
      {"a bound already passed is taken back", -12, 0, -7.5, -7.5},
  };
  for (const Case& c : cases) {
    Steering s;
    s.pitch_lower_limit = c.before;
    velorin::coupling_term(s, c.d, c.bound);
    EXPECT_DOUBLE_EQ(s.pitch_lower_limit, c.after) << c.label;
  }
}

TEST(CollectiveLaws, CollectiveLawByMode) {
  struct Case {
    const char* label;
    FlightDirector fd;
    SteeringInputs in;
    double height, vertical_speed;  // H (ft), W (ft/min)
    double position, lower;         // after: collective_position, pitch_lower_limit
    bool sets_level_off;
  };
  const FlightDirector VS{.fd_collective_mode = 40};
  const FlightDirector VS_DOWN{.fd_collective_mode = 40, .fd_transition_flags = flag::T_DOWN_ARMED};
  const Case cases[] = {
      // e = (500 - 100) x 0.5 = 200; g = 0.005 x 60 + 0.5 = 0.8: d = (200 - 20) x 0.3 x 0.8 =
      // 43.2; bound -2 - 43.2 x 0.0012.
      {"V/S at 60 kt", VS, {.indicated_airspeed = 60, .vertical_speed = 100, .vertical_acceleration = 20}, 0,
       500, 5043.2, -2.05184, false},
      // g = 1 from 100 kt: d = 180 x 0.3 = 54.
      {"V/S at 120 kt", VS, {.indicated_airspeed = 120, .vertical_speed = 100, .vertical_acceleration = 20},
       0, 500, 5054, -2.0648, false},
      // 3000 x 0.5 limited to 500; g = 0.5 at rest: d = 75.
      {"V/S error bounded", VS, {}, 0, 3000, 5075, -2.09, false},
      // Counted as 0 kt: g = 0.5, not 0.25.
      {"V/S at a negative airspeed reading", VS, {.indicated_airspeed = -50}, 0, 3000, 5075, -2.09, false},
      {"V/S with ALT armed", {.fd_collective_mode = 71}, {}, 0, 3000, 5075, -2.09, false},
      // e = (-500 + 400) x 0.5 = -50, d = -50 x 0.3 x 0.8 = -12; bound -2 + 12 x 0.0004.
      {"G/S", {.fd_collective_mode = 50}, {.indicated_airspeed = 60, .vertical_speed = -400}, 0, -500, 4988,
       -1.9952, false},
      {"go-around", {.fd_collective_mode = 60}, {}, 0, 3000, 5075, -2.09, false},
      // Approach height 80, sinking 20 ft/s: lead 160 limited to 40; 120 is not above 200 ft.
      {"V/S with T.DWN armed, high", VS_DOWN, {.radar_altitude = 200, .vertical_velocity = -20}, 0, 3000,
       5075, -2.09, false},
      {"V/S with T.DWN armed, at 120 ft", VS_DOWN, {.radar_altitude = 120, .vertical_velocity = -20}, 0, 3000,
       5075, -2.09, false},
      // 120 is above 100 ft: level-off, then the level-off law to 80 ft: e = -20 x 1.5 = -30;
      // -120 + 1200 limited to 500; d = 250; bound -2 - 0.3.
      {"V/S with T.DWN armed, low", VS_DOWN, {.radar_altitude = 100, .vertical_velocity = -20}, 0, 3000, 5250,
       -2.3, true},
      // Already levelled off: the level-off law, from 130 ft: e = -75, -300 + 0 - 0: d = -150.
      {"V/S with ALT armed and T.DWN, levelled off",
       {.fd_collective_mode = 70, .fd_transition_flags = flag::T_DOWN_ARMED | flag::LEVEL_OFF},
       {.radar_altitude = 130}, 0, 3000, 4850, -1.94, false},
      // Without T.DWN armed an old level-off does not count.
      {"V/S levelled off without T.DWN", {.fd_collective_mode = 40, .fd_transition_flags = flag::LEVEL_OFF},
       {.radar_altitude = 130}, 0, 3000, 5075, -2.09, false},
      // e = (100 - 80) x 0.1 = 2, less 0.5 ft/s climbing: 1.5 x 15; the bound becomes -5.
      {"H.HT in flight", {.fd_collective_mode = 100}, {.radar_altitude = 80, .vertical_velocity = 0.5}, 100,
       0, 5022.5, -5, false},
      // Six times faster: 1.5 x 90.
      {"H.HT on the ground", {.fd_collective_mode = 100},
       {.radar_altitude = 80, .vertical_velocity = 0.5, .on_ground = 1}, 100, 0, 5135, -5, false},
      // 300 x 0.1 limited to 7.5: x 15.
      {"H.HT error bounded", {.fd_collective_mode = 100}, {}, 300, 0, 5112.5, -5, false},
      // 1.5 + 20 x 0.1 + 1.0 = 4.5, x 15.
      {"H.HT climbing out (T.UP)", {.fd_collective_mode = 100, .fd_transition_flags = flag::T_UP_RUNNING},
       {.radar_altitude = 80, .longitudinal_speed = 20, .vertical_velocity = 0.5}, 100, 0, 5067.5, -5, false},
      // 1000 ft low: 150, x 4 = 600 limited to 500; d = 500 x 0.4 = 200; bound -2 - 0.24.
      {"CR.HT far below", {.fd_collective_mode = 90}, {}, 1000, 0, 5200, -2.24, false},
      // 100 x 4 - 2 x 60 = 280; (280 - 30) x 0.4 = 100.
      {"CR.HT climbing", {.fd_collective_mode = 91},
       {.vertical_acceleration = 30, .radar_altitude = 1000, .vertical_velocity = 2}, 1100, 0, 5100, -2.12,
       false},
      // 100 x 3 - 100 = 200, x 0.6 = 120; (120 - 10) x 0.4 x 1.0 = 44.
      {"ALT at 120 kt", {.fd_collective_mode = 30},
       {.indicated_airspeed = 120, .vertical_speed = 100, .vertical_acceleration = 10,
        .current_altitude = 2900},
       3000, 0, 5044, -2.0528, false},
      // 5000 low limited to 300: 900 x 0.6 = 540 limited to 500; x 0.4 x 0.5 at rest = 100.
      {"ALT far below", {.fd_collective_mode = 31}, {}, 5000, 0, 5100, -2.12, false},
  };
  for (const Case& c : cases) {
    Steering s;
    s.pitch_lower_limit = -2;
    double position = 5000;
    fake::ModeLogic modes;
    modes.fd = c.fd;
    modes.approach_height_ft = 80;
    ControlEvents out;
    velorin::collective_law(s, position, c.in, modes, c.height, c.vertical_speed, out);
    EXPECT_NEAR(position, c.position, 1e-9) << c.label;
    EXPECT_NEAR(s.pitch_lower_limit, c.lower, 1e-12) << c.label;
    EXPECT_EQ(modes.calls,
              c.sets_level_off ? std::vector<std::string>{"set level-off"} : std::vector<std::string>{})
        << c.label;
  }
}

TEST(CollectiveLaws, LevelOffLaw) {
  struct Case {
    const char* label;
    double height;
    SteeringInputs in;
    double lower;  // pitch_lower_limit before
    double d, lower_after;
  };
  const Case cases[] = {
      // (80 - 60) x 1.5 = 30, x 4 + 2 x 60 = 240; (240 - 50) x 0.5 = 95; bound -2 - 0.114.
      {"sinking onto 80 ft", 80, {.vertical_acceleration = 50, .radar_altitude = 60, .vertical_velocity = -2},
       -2, 95, -2.114},
      // 200 x 1.5 = 300 limited to 150; 600 limited to 500: 250; -7.4 - 0.3 stops at -7.5.
      {"far below", 200, {}, -7.4, 250, -7.5},
      // -300 limited to -150; -600 limited to -500: -250; -2 + 0.1.
      {"far above", 0, {.radar_altitude = 200}, -2, -250, -1.9},
  };
  for (const Case& c : cases) {
    Steering s;
    s.pitch_lower_limit = c.lower;
    double position = 5000;
    ControlEvents out;
    velorin::level_off_law(s, position, c.in, {}, c.height, out);
    EXPECT_DOUBLE_EQ(position, 5000 + c.d) << c.label;
    EXPECT_NEAR(s.pitch_lower_limit, c.lower_after, 1e-12) << c.label;
  }
}

TEST(CollectiveLaws, OutputStep) {
  struct Case {
    const char* label;
    double before;
    uint8_t collective_fd;
    bool force_trim;
    double after;
    Events sent;
  };
  const uint32_t COLLECTIVE = sim::event::collective_set.id;
  // CR.HT far below: d = 200 each cycle.
  const Case cases[] = {
      {"coupled", 5000.7, 2, false, 5200.7, {{COLLECTIVE, 5200}}},
      {"at most 14500", 14400, 2, false, 14500, {{COLLECTIVE, 14500}}},
      {"on, not coupled: the lever moves and nothing is sent", 5000, 1, false, 5200, {}},
      {"force trim held: nothing is sent", 5000, 2, true, 5200, {}},
  };
  for (const Case& c : cases) {
    Steering s;
    double position = c.before;
    fake::ModeLogic modes;
    modes.fd = {.fd_collective_mode = 90, .collective_fd = c.collective_fd};
    ControlEvents out;
    velorin::collective_law(s, position, {.force_trim_held = c.force_trim}, modes, 1000, 0, out);
    EXPECT_DOUBLE_EQ(position, c.after) << c.label;
    EXPECT_EQ(events(out), c.sent) << c.label;
  }
  // Far above in CR.HT: d = -200, and the lever stops at 0.
  Steering s;
  double position = 150;
  fake::ModeLogic modes;
  modes.fd = {.fd_collective_mode = 90, .collective_fd = 2};
  ControlEvents out;
  velorin::collective_law(s, position, {.radar_altitude = 2000}, modes, 0, 0, out);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(events(out), (Events{{COLLECTIVE, 0}}));
}

TEST(CollectiveLaws, CollectiveSteeringByMode) {
  struct Case {
    const char* label;
    FlightDirector fd;
    SteeringInputs in;
    bool glideslope_lost, altitude_captured;
    double position;  // after, from 5000
    double longitudinal_integrator;
    float go_around_target;
    std::vector<std::string> calls;
  };
  // The preselects: hover height 100, radio height 1000, altitude reference 3000.
  const FlightDirector P{.hover_height = 100, .radio_height = 1000, .altitude_reference = 3000};
  const auto modes_of = [&P](int16_t mode, uint8_t flags = 0) {
    FlightDirector fd = P;
    fd.fd_collective_mode = mode, fd.fd_transition_flags = flags;
    return fd;
  };
  const Case cases[] = {
      // As in the law's own cases.
      {"H.HT flies the hover height", modes_of(100), {.radar_altitude = 80, .vertical_velocity = 0.5}, false,
       false, 5022.5, 0, 0, {}},
      {"ALT flies the altitude reference", modes_of(30),
       {.indicated_airspeed = 120, .vertical_speed = 100, .vertical_acceleration = 10,
        .current_altitude = 2900},
       false, false, 5044, 0, 0, {}},
      {"CR.HT flies the radio height", modes_of(91), {}, false, false, 5200, 0, 0, {}},
      // Token 1000: 768.94685 ft/min; e = 384.473425, x 0.3 at 120 kt.
      {"V/S flies the simulator's reference", modes_of(40),
       {.indicated_airspeed = 120, .vertical_speed_reference = 1000}, false, false, 5115.3420275, 0, 0, {}},
      {"V/S with ALT armed, not captured", modes_of(70),
       {.indicated_airspeed = 120, .vertical_speed_reference = 1000}, false, false, 5115.3420275, 0, 0,
       {"capture altitude collective"}},
      {"V/S with ALT armed, captured", modes_of(71),
       {.indicated_airspeed = 120, .vertical_speed_reference = 1000}, false, true, 5000, 0, 0,
       {"capture altitude collective"}},
      // Integrator -10 / 196 = -0.05102040816326531; W = -5.48 x 60 - 80 - 0.05102040816326531
      // = -408.85102040816327; e = (W + 400) x 0.5 = -4.4255102040816; d = e x 0.3 x 0.8.
      {"G/S on the glide path", modes_of(50),
       {.indicated_airspeed = 60, .vertical_speed = -400, .glideslope_deviation = 10}, false, false,
       5000 - 1.0621224489795918, -0.05102040816326531, 0, {"glideslope usable collective"}},
      {"G/S after level-off", modes_of(50, flag::LEVEL_OFF),
       {.vertical_acceleration = 50, .radar_altitude = 60, .vertical_velocity = -2}, false, false, 5095, 0, 0,
       {"glideslope usable collective"}},
      {"G/S signal lost", modes_of(50), {.glideslope_deviation = 10}, true, false, 5000, 0, 0,
       {"glideslope usable collective"}},
      // 500 ft/min at 60 kt: e = 250, x 0.3 x 0.8 = 60.
      {"go-around at 60 kt", modes_of(60), {.indicated_airspeed = 60}, false, false, 5060, 0, 500, {}},
      {"go-around at 50 kt", modes_of(60), {.indicated_airspeed = 50}, false, false, 5000 + 125 * 0.3 * 0.75,
       0, 250, {}},
      // 750: e = 375, g = 0.85.
      {"go-around at 70 kt", modes_of(60), {.indicated_airspeed = 70}, false, false, 5000 + 375 * 0.3 * 0.85,
       0, 750, {}},
      {"HOV with G.SPD is no collective mode", modes_of(107), {}, false, false, 5000, 0, 0, {}},
      {"A/S is no collective mode", modes_of(20), {}, false, false, 5000, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Steering s;
    double position = 5000;
    fake::ModeLogic modes;
    modes.fd = c.fd;
    modes.approach_height_ft = 80;
    modes.glideslope_lost = c.glideslope_lost, modes.altitude_captured = c.altitude_captured;
    ControlEvents out;
    velorin::collective_steering(s, position, c.in, modes, out);
    EXPECT_NEAR(position, c.position, 1e-9) << c.label;
    EXPECT_NEAR(s.longitudinal_integrator, c.longitudinal_integrator, 1e-15) << c.label;
    EXPECT_EQ(s.go_around_target, c.go_around_target) << c.label;
    EXPECT_EQ(modes.calls, c.calls) << c.label;
  }
}

TEST(CollectiveLaws, AltitudeCaptureMarginIsTenPercentOfTheReference) {
  // Token 650: 499.8154525 ft/min; the collective's margin 49.98154525 (the pitch channel's is
  // 74.97).
  Steering s;
  double position = 0;
  fake::ModeLogic modes;
  modes.fd.fd_collective_mode = 70;
  ControlEvents out;
  velorin::collective_steering(s, position, {.vertical_speed_reference = 650}, modes, out);
  EXPECT_NEAR(modes.margin_ft, 49.98154525, 1e-9);
}

TEST(CollectiveLaws, GlidePathIntegratorBounds) {
  struct Case {
    double before, deviation, after;
  };
  const Case cases[] = {
      {-799.99, 10, -800},  // the collective's bound is -800, the cyclic's -700
      {499.99, -10, 500},
  };
  for (const Case& c : cases) {
    Steering s;
    s.longitudinal_integrator = c.before;
    double position = 5000;
    fake::ModeLogic modes;
    modes.fd.fd_collective_mode = 50;
    ControlEvents out;
    velorin::collective_steering(s, position, {.glideslope_deviation = c.deviation}, modes, out);
    EXPECT_DOUBLE_EQ(s.longitudinal_integrator, c.after) << c.before;
  }
}

}  // namespace

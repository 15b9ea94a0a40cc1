// The flight director's steering on local state against values worked by hand, with a
// stand-in for the mode logic (fake_mode_logic.h); then the cockpit's own steering and beep
// trim on the module state of a fresh load (every test case runs in a process of its own),
// against a fake host.

#include "velorin/fcc/steering.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "fake_mode_logic.h"
#include "framework/frame.h"
#include "velorin/fcc/beep_trim.h"
#include "velorin/fcc/flight_control.h"
#include "velorin/gauges/air_data.h"
#include "velorin/gauges/autopilot_control_unit.h"
#include "velorin/gauges/navigation.h"

namespace {

using velorin::AttitudeHoldTable;
using velorin::BeepTrimStep;
using velorin::ControlEvents;
using velorin::FlightDirector;
using velorin::LawState;
using velorin::Steering;
using velorin::SteeringInputs;
namespace event = sim::event;
namespace flag = velorin::transition_flag;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// A table whose every entry shows whether the steering set it.
constexpr AttitudeHoldTable UNTOUCHED{9, 9, 9, 9, 9};

// A "GPS DATA" block: the route word, then the cross-track deviation, desired track and
// correction at offsets 32, 40 and 48.
using GpsBlock = std::array<unsigned char, 56>;
GpsBlock gps_block(int32_t active, double cross_track, double desired_track, double correction) {
  GpsBlock b{};
  std::memcpy(b.data(), &active, sizeof active);
  std::memcpy(b.data() + 32, &cross_track, sizeof cross_track);
  std::memcpy(b.data() + 40, &desired_track, sizeof desired_track);
  std::memcpy(b.data() + 48, &correction, sizeof correction);
  return b;
}

std::vector<double> entries(const AttitudeHoldTable& t) {
  return {t.bank_limit, t.pitch_limit, t.pitch_integrator_factor, t.bank_gain, t.pitch_gain};
}

TEST(Steering, HeadingsWrapByOneTurn) {
  struct Case {
    double deg, wrapped;
  };
  const Case cases[] = {
      {359.5, 359.5}, {360, 0}, {-0.5, 359.5}, {0, 0},
      {725, 365},   // one turn at most
      {-400, -40},
  };
  for (const Case& c : cases) EXPECT_EQ(velorin::wrap_heading(c.deg), c.wrapped) << c.deg;
}

TEST(Steering, BankToHeading) {
  struct Case {
    const char* label;
    double target, heading, gain, airspeed;
    double bank;
  };
  const Case cases[] = {
      // Heading index 090, heading 080: e = 10, x 0.7 = 7 (limit 10 + 10 = 20).
      {"ten degrees right at 100 kt", 90, 80, 0.7, 100, 7},
      // 170 x 0.7 = 119, limited to 10 + 4 = 14.
      {"170 right at 40 kt", 170, 0, 0.7, 40, 14},
      // 190 becomes -170: -119, limited to -14.
      {"190 right turns left", 190, 0, 0.7, 40, -14},
      // 10 - 210 = -200 becomes 160: x 0.1 = 16.
      {"200 left turns right", 10, 210, 0.1, 100, 16},
      {"180 stays 180", 180, 0, 0.1, 100, 18},
      {"-180 stays -180", 0, 180, 0.1, 100, -18},
      // The airspeed counts as 0: the bank allowed is 10, not 10 - 15.
      {"negative airspeed reading", 100, 0, 1, -150, 10},
  };
  for (const Case& c : cases) {
    SteeringInputs in;
    in.hsi_heading = c.heading, in.indicated_airspeed = c.airspeed;
    EXPECT_DOUBLE_EQ(velorin::bank_to_heading(in, c.target, c.gain), c.bank) << c.label;
  }
}

TEST(Steering, LateralLawsAndTheirTableEntries) {
  const GpsBlock route = gps_block(1, 0.5, 100, 10);
  const GpsBlock far_off = gps_block(1, -1.0, 90, 0);
  const GpsBlock idle = gps_block(0, 0.5, 100, 10);
  const GpsBlock no_number = gps_block(1, NaN, 100, 10);
  const GpsBlock no_correction = gps_block(1, 0.5, 100, INF);
  struct Case {
    const char* label;
    int16_t mode;
    SteeringInputs in;
    double integrator;  // lateral_integrator before
    bool signal_lost;
    double bank_limit, bank_gain;  // the table after (9: not set)
    double command, integrator_after;
    bool asks_for_loss;  // revert_lost_lateral was called
  };
  // The command before each case is 4.
  const Case cases[] = {
      // e = 10, x 0.7.
      {"HDG", 200, {.indicated_airspeed = 100, .hsi_heading = 80, .heading_bug = 90}, 3, false, 5, 0.6, 7, 3,
       false},
      {"HDG with VOR1 armed", 203, {.indicated_airspeed = 100, .hsi_heading = 80, .heading_bug = 90}, 3,
       false, 5, 0.6, 7, 3, false},
      // Integrator 0 + 10 / 4096 = 0.00244140625, lead 2.6: target 92.60244140625, gain 1.0.
      {"LOC", 300,
       {.indicated_airspeed = 100, .radar_altitude = 500, .hsi_heading = 90, .course = 90,
        .nav_deviation = 10},
       0, false, 8, 1.8, 2.60244140625, 0.00244140625, true},
      // The same with gain 0.7: 1.821708984375.
      {"LOC below 200 ft", 300,
       {.indicated_airspeed = 100, .radar_altitude = 150, .hsi_heading = 90, .course = 90,
        .nav_deviation = 10},
       0, false, 8, 1.8, 1.821708984375, 0.00244140625, true},
      // Opposite signs: -1 + 10 / 512 = -0.98046875; target 90 - 0.98046875 + 2.6.
      {"LOC integrator unwinds", 300,
       {.indicated_airspeed = 100, .radar_altitude = 500, .hsi_heading = 90, .course = 90,
        .nav_deviation = 10},
       -1, false, 8, 1.8, 1.61953125, -0.98046875, true},
      // 10.99 + 127 / 4096 passes 11; target 90 + 11 + 33.02, e = 44.02 limited to 30 at 200 kt.
      {"LOC integrator bounded", 300,
       {.indicated_airspeed = 200, .radar_altitude = 500, .hsi_heading = 90, .course = 90,
        .nav_deviation = 127},
       10.99, false, 8, 1.8, 30, 11, true},
      // Target 355 + 50 / 4096 + 13 = 368.01220703125 wraps to 8.01220703125; from heading 350
      // e = -341.98779296875 + 360.
      {"LOC across north", 300,
       {.indicated_airspeed = 100, .radar_altitude = 500, .hsi_heading = 350, .course = 355,
        .nav_deviation = 50},
       0, false, 8, 1.8, 18.01220703125, 0.01220703125, true},
      // Reciprocal 270; integrator 0 - 10 / 512; lead -2.2: target 267.78046875, from 270.
      {"BC", 400,
       {.indicated_airspeed = 100, .radar_altitude = 500, .hsi_heading = 270, .course = 90,
        .nav_deviation = 10},
       0, false, 8, 1.8, -2.21953125, -0.01953125, true},
      // Opposite signs: -1 - 10 / 4096 = -1.00244140625; target 266.79755859375, e x 0.7.
      {"BC below 200 ft, integrator against the deviation", 400,
       {.indicated_airspeed = 100, .radar_altitude = 100, .hsi_heading = 270, .course = 90,
        .nav_deviation = 10},
       -1, false, 8, 1.8, -2.241708984375, -1.00244140625, true},
      // 6.99 + 127 / 4096 passes 7; target 270 + 7 + 27.94, e = 34.94 limited to 30.
      {"BC integrator bounded", 400,
       {.indicated_airspeed = 200, .radar_altitude = 500, .hsi_heading = 270, .course = 90,
        .nav_deviation = -127},
       6.99, false, 8, 1.8, 30, 7, true},
      // Integrator 100 / 4096; lead 52 limited to 30: target 120.0244140625, x 0.9.
      {"VOR1", 500, {.indicated_airspeed = 200, .hsi_heading = 90, .course = 90, .nav_deviation = 100}, 0,
       false, 5, 1.5, 27.02197265625, 0.0244140625, true},
      // 1 - 10 / 512 = 0.98046875; lead -5.2: target 85.78046875, e = -4.21953125, x 0.9.
      {"VOR1 integrator unwinds", 500,
       {.indicated_airspeed = 200, .hsi_heading = 90, .course = 90, .nav_deviation = -10}, 1, false, 5, 1.5,
       -3.797578125, 0.98046875, true},
      // Intercept -0.5 x 46 = -23: target 100 - 10 - 23 = 67, from 60: 7 x 0.9.
      {"NAV", 600, {.indicated_airspeed = 100, .hsi_heading = 60, .gps_data_block = route.data()}, 0, false,
       5, 1.5, 6.3, 0, false},
      {"NAV with LOC armed", 601,
       {.indicated_airspeed = 100, .hsi_heading = 60, .gps_data_block = route.data()}, 0, false, 5, 1.5, 6.3,
       0, false},
      // Intercept 46 limited to 35: target 125, from 100: 25 x 0.9.
      {"NAV intercept bounded", 603,
       {.indicated_airspeed = 200, .hsi_heading = 100, .gps_data_block = far_off.data()}, 0, false, 5, 1.5,
       22.5, 0, false},
      {"NAV with no route followed", 600,
       {.indicated_airspeed = 100, .hsi_heading = 60, .gps_data_block = idle.data()}, 0, false, 5, 1.5, 0, 0,
       false},
      {"NAV without the block", 600, {.indicated_airspeed = 100, .hsi_heading = 60}, 0, false, 5, 1.5, 0, 0,
       false},
      {"NAV with a cross-track that is no number", 600,
       {.indicated_airspeed = 100, .hsi_heading = 60, .gps_data_block = no_number.data()}, 0, false, 5, 1.5,
       0, 0, false},
      {"NAV with an infinite correction", 600,
       {.indicated_airspeed = 100, .hsi_heading = 60, .gps_data_block = no_correction.data()}, 0, false, 5,
       1.5, 0, 0, false},
      {"no lateral mode", 0, {.hsi_heading = 80, .heading_bug = 90}, 3, false, 9, 9, 0, 3, false},
      {"HOV", 100, {.hsi_heading = 80, .heading_bug = 90}, 3, false, 9, 9, 0, 3, false},
      {"HOV with G.SPD", 107, {.hsi_heading = 80, .heading_bug = 90}, 3, false, 9, 9, 0, 3, false},
      {"over-station", 700, {.hsi_heading = 80, .heading_bug = 90}, 3, false, 9, 9, 0, 3, false},
      // The mode reverts: its table entries stand, and neither command nor integrator moves.
      {"LOC signal lost", 300, {.indicated_airspeed = 100, .nav_deviation = 10}, 3, true, 8, 1.8, 4, 3, true},
      {"BC signal lost", 400, {.indicated_airspeed = 100, .nav_deviation = 10}, 3, true, 8, 1.8, 4, 3, true},
      {"VOR1 signal lost", 500, {.indicated_airspeed = 100, .nav_deviation = 10}, 3, true, 5, 1.5, 4, 3,
       true},
  };
  for (const Case& c : cases) {
    Steering s;
    s.fd_bank_command = 4, s.lateral_integrator = c.integrator;
    fake::ModeLogic modes;
    modes.fd.fd_lateral_mode = c.mode;
    modes.signal_lost = c.signal_lost;
    AttitudeHoldTable table = UNTOUCHED;
    velorin::lateral_steering(s, c.in, modes, table);
    EXPECT_EQ(entries(table), (std::vector<double>{c.bank_limit, 9, 9, c.bank_gain, 9})) << c.label;
    EXPECT_NEAR(s.fd_bank_command, c.command, 1e-9) << c.label;
    EXPECT_NEAR(s.lateral_integrator, c.integrator_after, 1e-12) << c.label;
    EXPECT_EQ(modes.calls,
              c.asks_for_loss ? std::vector<std::string>{"revert lost lateral"} : std::vector<std::string>{})
        << c.label;
  }
}

// Every pitch mode on one set of inputs: 60 kt, level at 900 ft baro and 60 ft radar, 10 ahead
// and 5 left of the hover, on the glideslope 20 high; the simulator's references 80 kt and
// 1000 x 0.76894685 = 768.94685 ft/min; ALT holding 1000 ft; the G.SPD target 20 ahead; the
// airspeed law's bounds -15 .. 15. Before each case the commands are 2.5 and 4, the pitch
// reference 3.25.
TEST(Steering, PitchModesTheirTableEntriesAndCommands) {
  struct Case {
    const char* label;
    int16_t mode;
    uint8_t flags;
    bool glideslope_lost, altitude_captured;
    AttitudeHoldTable table;  // after (9: not set)
    double pitch_command, bank_command, pitch_command_integrator, longitudinal_integrator;
  };
  const AttitudeHoldTable HOVER{10, 10, 1.0, 1.6, 1.6};
  const Case cases[] = {
      // Lateral 0 - (-5) = 5: bank 3.5; longitudinal 0 - 10 = -10: pitch -7, integrator -10 / 500.
      {"HOV", 100, 0, false, false, HOVER, -7, 3.5, 0, -0.02},
      // Longitudinal 20 - 10 = 10: pitch 7.
      {"HOV with G.SPD", 107, 0, false, false, HOVER, 7, 3.5, 0, 0.02},
      // Upper bound 12, lower -10 (no collective mode); e = (80 - 60) x 0.1 = 2, x 0.025.
      {"A/S", 20, 0, false, false, {9, 5, 4.0, 9, 1.2}, 0.05, 4, 0.05, 0},
      {"A/S (21)", 21, 0, false, false, {9, 5, 4.0, 9, 1.2}, 0.05, 4, 0.05, 0},
      // 1000 - 900 = 100: V/S law to 200: e = 120, k = 0.0072.
      {"ALT", 30, 0, false, false, {9, 6, 4.0, 9, 1.8}, -0.0072, 4, -0.0072, 0},
      {"ALT with G/S armed", 31, 0, false, false, {9, 6, 4.0, 9, 1.8}, -0.0072, 4, -0.0072, 0},
      // e = 768.94685 x 0.6 = 461.36811, k = 0.0276820866.
      {"V/S", 40, 0, false, false, {9, 6, 4.0, 9, 1.8}, -0.0276820866, 4, -0.0276820866, 0},
      {"V/S with G/S armed", 41, 0, false, false, {9, 6, 4.0, 9, 1.8}, -0.0276820866, 4, -0.0276820866, 0},
      {"V/S with ALT armed", 70, 0, false, false, {9, 6, 4.0, 9, 1.8}, -0.0276820866, 4, -0.0276820866, 0},
      {"ALT captured: no command this cycle", 71, 0, false, true, {9, 6, 4.0, 9, 1.8}, 2.5, 4, 0, 0},
      // Integrator -20 / 196; target -5.48 x 60 - 8 x 20 - 0.10204081632653061 =
      // -488.90204081632653; e = -293.34122448979592, k = -0.017600473469387755.
      {"G/S", 50, 0, false, false, {9, 4, 3.5, 9, 1.8}, 0.017600473469387755, 4, 0.017600473469387755,
       -0.10204081632653061},
      // Approach height 80, radar 60: altitude law to 20: V/S law to 40, e = 24, k = 0.00144.
      {"G/S after level-off", 50, flag::LEVEL_OFF, false, false, {9, 4, 3.5, 9, 1.8}, -0.00144, 4, -0.00144,
       0},
      {"G/S signal lost", 50, 0, true, false, {9, 4, 3.5, 9, 1.8}, 2.5, 4, 0, 0},
      // 437.5 ft/min at 60 kt: e = 262.5, k = 0.01575.
      {"go-around", 60, 0, false, false, {9, 4, 3.0, 9, 1.8}, -0.01575, 4, -0.01575, 0},
      {"no pitch mode holds the pitch reference", 0, 0, false, false, UNTOUCHED, 3.25, 4, 0, 0},
      {"CR.HT is no pitch mode", 90, 0, false, false, UNTOUCHED, 3.25, 4, 0, 0},
  };
  const SteeringInputs in{.indicated_airspeed = 60, .current_altitude = 900, .radar_altitude = 60,
                          .longitudinal_speed = 10, .lateral_speed = -5, .glideslope_deviation = 20,
                          .airspeed_reference = 80, .vertical_speed_reference = 1000};
  for (const Case& c : cases) {
    Steering s;
    s.fd_pitch_command = 2.5, s.fd_bank_command = 4, s.pitch_lower_limit = -15, s.pitch_upper_limit = 15;
    fake::ModeLogic modes;
    modes.fd.fd_pitch_mode = c.mode, modes.fd.fd_transition_flags = c.flags;
    modes.fd.altitude_reference = 1000, modes.fd.speed_target = 20;
    modes.glideslope_lost = c.glideslope_lost, modes.altitude_captured = c.altitude_captured;
    modes.approach_height_ft = 80;
    AttitudeHoldTable table = UNTOUCHED;
    velorin::pitch_steering(s, 3.25, in, modes, table);
    EXPECT_EQ(entries(table), entries(c.table)) << c.label;
    EXPECT_NEAR(s.fd_pitch_command, c.pitch_command, 1e-12) << c.label;
    EXPECT_NEAR(s.fd_bank_command, c.bank_command, 1e-12) << c.label;
    EXPECT_NEAR(s.pitch_command_integrator, c.pitch_command_integrator, 1e-12) << c.label;
    EXPECT_NEAR(s.longitudinal_integrator, c.longitudinal_integrator, 1e-15) << c.label;
  }
}

TEST(Steering, AltitudeCaptureMarginIsFifteenPercentOfTheReference) {
  // Token 650: 650 x 0.76894685 = 499.8154525 ft/min, margin 74.972317875.
  fake::ModeLogic modes;
  modes.fd.fd_pitch_mode = 70;
  Steering s;
  AttitudeHoldTable table;
  velorin::pitch_steering(s, 0, {.vertical_speed_reference = 650}, modes, table);
  EXPECT_NEAR(modes.margin_ft, 74.972317875, 1e-9);
  modes.fd.fd_pitch_mode = 71;
  velorin::pitch_steering(s, 0, {.vertical_speed_reference = -650}, modes, table);
  EXPECT_NEAR(modes.margin_ft, 74.972317875, 1e-9) << "a descent gives the same margin";
}

TEST(Steering, AirspeedHold) {
  struct Case {
    const char* label;
    FlightDirector fd;
    SteeringInputs in;
    double integrator, lower;  // pitch_command_integrator and pitch_lower_limit before
    double upper_after, lower_after, command;
  };
  const FlightDirector NO_COLLECTIVE{};
  const Case cases[] = {
      // Upper 0.15 x 30 + 6; e = (80 - 30) x 0.1 = 5, limited to 3, less a trend of 1: 2 x 0.025.
      {"30 kt", NO_COLLECTIVE, {.indicated_airspeed = 30, .airspeed_trend = 1, .airspeed_reference = 80}, 0,
       -15, 10.5, -10, 0.05},
      // e = 2, less a trend of 2: nothing.
      {"60 kt, accelerating", NO_COLLECTIVE, {.indicated_airspeed = 60, .airspeed_trend = 2,
       .airspeed_reference = 80}, 0, -15, 12, -10, 0},
      {"collective flying V/S keeps the lower bound",
       {.fd_collective_mode = 40, .collective_fd = 2}, {.indicated_airspeed = 60, .airspeed_reference = 80},
       0, -15, 12, -15, 0.05},
      {"collective flight director on without a mode", {.collective_fd = 2},
       {.indicated_airspeed = 60, .airspeed_reference = 80}, 0, -15, 12, -10, 0.05},
      {"collective mode with its flight director off", {.fd_collective_mode = 40},
       {.indicated_airspeed = 60, .airspeed_reference = 80}, 0, -15, 12, -10, 0.05},
      // Target 60 + 5: e = 0.5, x 0.025.
      {"collective go-around at 60 kt", {.fd_collective_mode = 60, .collective_fd = 2},
       {.indicated_airspeed = 60, .airspeed_reference = 80}, 0, -15, 12, -15, 0.0125},
      // Target 72 + 5 at most 75: e = 0.3.
      {"collective go-around at 72 kt", {.fd_collective_mode = 60, .collective_fd = 2},
       {.indicated_airspeed = 72, .airspeed_reference = 80}, 0, -15, 12, -15, 0.0075},
      // The deceleration's own target 50: e = -1.
      {"T.DWN armed", {.fd_transition_flags = flag::T_DOWN_ARMED, .deceleration_speed_target = 50},
       {.indicated_airspeed = 60, .airspeed_reference = 80}, 0, -15, 12, -10, -0.025},
      {"T.DWN armed in a collective go-around",
       {.fd_collective_mode = 60, .collective_fd = 2, .fd_transition_flags = flag::T_DOWN_ARMED,
        .deceleration_speed_target = 50},
       {.indicated_airspeed = 60, .airspeed_reference = 80}, 0, -15, 12, -15, 0.0125},
      // 10.49 + 0.075 passes 10.5.
      {"command bounded above", NO_COLLECTIVE, {.indicated_airspeed = 30, .airspeed_reference = 80}, 10.49,
       -15, 10.5, -10, 10.5},
      // -9.99 - 0.075 passes -10.
      {"command bounded below", NO_COLLECTIVE, {.indicated_airspeed = 30, .airspeed_reference = 0}, -9.99,
       -15, 10.5, -10, -10},
      // Counted as 0 kt: upper 6 (not 3), e = 8 limited to 3.
      {"negative airspeed reading", NO_COLLECTIVE, {.indicated_airspeed = -20, .airspeed_reference = 80}, 0,
       -15, 6, -10, 0.075},
  };
  for (const Case& c : cases) {
    Steering s;
    s.pitch_command_integrator = c.integrator, s.pitch_lower_limit = c.lower, s.pitch_upper_limit = 15;
    velorin::airspeed_hold(s, c.in, c.fd);
    EXPECT_DOUBLE_EQ(s.pitch_upper_limit, c.upper_after) << c.label;
    EXPECT_DOUBLE_EQ(s.pitch_lower_limit, c.lower_after) << c.label;
    EXPECT_NEAR(s.fd_pitch_command, c.command, 1e-12) << c.label;
    EXPECT_EQ(s.pitch_command_integrator, s.fd_pitch_command) << c.label;
  }
}

TEST(Steering, VerticalSpeedAndAltitudeLaws) {
  enum Law { VS, BARO, RADAR };
  struct Case {
    const char* label;
    Law law;
    double target;
    SteeringInputs in;
    double integrator;  // before
    double command, integrator_after;
  };
  const Case cases[] = {
      // e = 500 x 0.6 = 300, k = 0.018.
      {"climb", VS, 500, {}, 0, -0.018, -0.018},
      // 1000 x 0.6 limited to 500: k = 0.03.
      {"error bounded", VS, 1000, {}, 0, -0.03, -0.03},
      // (300 - 100) x 0.00006.
      {"vertical acceleration", VS, 500, {.vertical_acceleration = 100}, 0, -0.012, -0.012},
      // (300 + 10000) x 0.00006 limited to 0.3.
      {"step bounded", VS, 500, {.vertical_acceleration = -10000}, 0, -0.3, -0.3},
      {"integrator bounded below", VS, 500, {.vertical_acceleration = -10000}, -9.9, -10, -10},
      {"integrator bounded above", VS, -500, {.vertical_acceleration = 10000}, 14.9, 15, 15},
      // 30 x 0.04 = 1.2 more nose up, either way of the turn.
      {"30 degrees of bank", VS, 500, {.adi_bank = 30}, 0, -1.218, -0.018},
      {"-30 degrees of bank", VS, 500, {.adi_bank = -30}, 0, -1.218, -0.018},
      // 2 x (1000 - 900) = 200 ft/min: e = 120, k = 0.0072.
      {"barometric height", BARO, 1000, {.current_altitude = 900, .radar_altitude = 5000}, 0, -0.0072,
       -0.0072},
      // 1000 ft low is limited to 250: 500 ft/min.
      {"barometric error bounded", BARO, 2000, {.current_altitude = 1000}, 0, -0.018, -0.018},
      // 2 x (80 - 60) = 40: e = 24, k = 0.00144.
      {"radar height", RADAR, 80, {.current_altitude = 5000, .radar_altitude = 60}, 0, -0.00144, -0.00144},
  };
  for (const Case& c : cases) {
    Steering s;
    s.pitch_command_integrator = c.integrator;
    using velorin::HeightSource;
    const HeightSource source = c.law == BARO ? HeightSource::BAROMETRIC : HeightSource::RADAR;
    const double command = c.law == VS ? velorin::vertical_speed_law(s, c.in, c.target)
                                       : velorin::altitude_law(s, c.in, c.target, source);
    EXPECT_NEAR(command, c.command, 1e-12) << c.label;
    EXPECT_NEAR(s.pitch_command_integrator, c.integrator_after, 1e-12) << c.label;
  }
}

TEST(Steering, HoverLaw) {
  struct Case {
    const char* label;
    double x, y;  // targets
    double longitudinal_speed, lateral_speed;
    double longitudinal_integrator, lateral_integrator;  // before
    double pitch, bank, longitudinal_after, lateral_after;
  };
  const Case cases[] = {
      {"still in the hover", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      // ex = -10: pitch -7, integrator -10 / 500; el = 5: bank 3.5, integrator 5 / 300.
      {"drifting ahead and left", 0, 0, 10, -5, 0, 0, -7, 3.5, -0.02, 5.0 / 300},
      // Each command takes its integrator as it was: -7 - 1, 3.5 + 2.
      {"integrators before their step", 0, 0, 10, -5, -1, 2, -8, 5.5, -1.02, 2 + 5.0 / 300},
      // ex = 20 - 10 = 10.
      {"ground-speed targets", 20, 3, 10, 0, 0, 0, 7, 2.1, 0.02, 0.01},
      // Pitch 21 limited to 12, bank -28 limited to -20; integrators 4.99 + 0.06 and
      // -14.99 - 0.1333 pass their bounds.
      {"bounded", 30, -40, 0, 0, 4.99, -14.99, 12, -20, 5, -15},
  };
  for (const Case& c : cases) {
    Steering s;
    s.longitudinal_integrator = c.longitudinal_integrator, s.lateral_integrator = c.lateral_integrator;
    SteeringInputs in;
    in.longitudinal_speed = c.longitudinal_speed, in.lateral_speed = c.lateral_speed;
    const velorin::HoverCommands h = velorin::hover_law(s, in, c.x, c.y);
    EXPECT_NEAR(h.pitch_deg, c.pitch, 1e-12) << c.label;
    EXPECT_NEAR(h.bank_deg, c.bank, 1e-12) << c.label;
    EXPECT_NEAR(s.longitudinal_integrator, c.longitudinal_after, 1e-12) << c.label;
    EXPECT_NEAR(s.lateral_integrator, c.lateral_after, 1e-12) << c.label;
  }
}

TEST(Steering, GlidePathIntegratorAndGoAroundTargets) {
  struct Glide {
    double integrator, deviation, after;
  };
  const Glide glides[] = {
      {0, 19.6, -0.1},          // -19.6 / 196
      {-699.99, 10, -700},      // bounded below
      {499.99, -10, 500},       // bounded above
  };
  for (const Glide& g : glides) {
    Steering s;
    s.longitudinal_integrator = g.integrator;
    velorin::glideslope_pitch_law(s, {.glideslope_deviation = g.deviation}, false, 50);
    EXPECT_NEAR(s.longitudinal_integrator, g.after, 1e-12) << g.integrator;
  }

  struct Climb {
    double airspeed;
    float target;
  };
  const Climb climbs[] = {
      {0, 100}, {54.9, 100},
      {55, 125},      // (55 - 53) x 62.5
      {60, 437.5},
      {64.5, 718.75},
      {65, 750}, {200, 750},
  };
  for (const Climb& c : climbs) {
    Steering s;
    velorin::go_around_pitch_law(s, {.indicated_airspeed = c.airspeed});
    EXPECT_EQ(s.go_around_target, c.target) << c.airspeed;
  }
}

// One call of the steering, with every capture and loss at its point.
TEST(Steering, OneCallInItsOrder) {
  struct Case {
    const char* label;
    int16_t lateral, pitch, collective;
    uint16_t switches;
    std::vector<std::string> calls;
  };
  const std::string LATERAL = "capture lateral", LOSS = "revert lost lateral";
  const std::string PITCH_GS = "capture glideslope pitch", COLLECTIVE_GS = "capture glideslope collective";
  const Case cases[] = {
      {"every channel", 300, 70, 50, 0,
       {LATERAL, LOSS, PITCH_GS, "capture altitude pitch", COLLECTIVE_GS, "glideslope usable collective"}},
      {"HDG has no signal to lose", 200, 50, 71, 0,
       {LATERAL, PITCH_GS, "glideslope usable pitch", COLLECTIVE_GS, "capture altitude collective"}},
      {"SAS selected: no collective channel", 500, 0, 50, velorin::autopilot_switch::SAS,
       {LATERAL, LOSS, PITCH_GS}},
      {"collective mode below 10", 0, 20, 0, 0, {LATERAL, PITCH_GS}},
  };
  for (const Case& c : cases) {
    Steering s;
    LawState laws;
    AttitudeHoldTable table;
    fake::ModeLogic modes;
    modes.fd.fd_lateral_mode = c.lateral, modes.fd.fd_pitch_mode = c.pitch;
    modes.fd.fd_collective_mode = c.collective;
    ControlEvents out;
    velorin::steer(s, laws, table, {.autopilot_switches = c.switches}, modes, out);
    EXPECT_EQ(modes.calls, c.calls) << c.label;
  }
}

TEST(Steering, StepsWithTheModesTheCapturesLeave) {
  // HDG with LOC armed captures the localizer, and V/S with G/S armed the glideslope: the same
  // call steers LOC and G/S.
  Steering s;
  LawState laws;
  AttitudeHoldTable table;
  fake::ModeLogic modes;
  modes.fd.fd_lateral_mode = 201, modes.fd.fd_pitch_mode = 41;
  modes.lateral_after_capture = 300, modes.pitch_after_capture = 50;
  ControlEvents out;
  velorin::steer(s, laws, table, {}, modes, out);
  EXPECT_EQ(entries(table), (std::vector<double>{8, 4, 3.5, 1.8, 1.8}));
}

// The commands go into the attitude references only while the cyclic flight director is
// coupled; a lost signal computes nothing, so the last commands are held.
TEST(Steering, CoupledCommandsBecomeTheReferences) {
  struct Case {
    const char* label;
    uint8_t cyclic_fd;
    int16_t lateral, pitch;
    bool signal_lost, glideslope_lost;
    double pitch_reference, bank_reference;  // after
  };
  // Before: references 1 and 2, commands 2.5 and 4. HDG 10 degrees right at 100 kt: 7; V/S to
  // 0 from 500 ft/min: e = -300, k = -0.018.
  const Case cases[] = {
      {"coupled", 2, 200, 40, false, false, 0.018, 7},
      {"on, not coupled", 1, 200, 40, false, false, 1, 2},
      // Attitude hold keeps the wings level and the pitch attitude as it was.
      {"coupled without modes", 2, 0, 0, false, false, 1, 0},
      {"coupled, signals lost", 2, 300, 50, true, true, 2.5, 4},
  };
  for (const Case& c : cases) {
    Steering s;
    s.fd_pitch_command = 2.5, s.fd_bank_command = 4;
    LawState laws;
    laws.pitch_reference = 1, laws.bank_reference = 2;
    AttitudeHoldTable table;
    fake::ModeLogic modes;
    modes.fd.cyclic_fd = c.cyclic_fd, modes.fd.fd_lateral_mode = c.lateral, modes.fd.fd_pitch_mode = c.pitch;
    modes.signal_lost = c.signal_lost, modes.glideslope_lost = c.glideslope_lost;
    ControlEvents out;
    velorin::steer(s, laws, table,
                   {.indicated_airspeed = 100, .vertical_speed = 500, .hsi_heading = 80, .heading_bug = 90},
                   modes,
                   out);
    EXPECT_NEAR(laws.pitch_reference, c.pitch_reference, 1e-12) << c.label;
    EXPECT_NEAR(laws.bank_reference, c.bank_reference, 1e-12) << c.label;
  }
}

// Everything a frame hands the steering, so that one sample of it can be spoiled.
struct Frame {
  SteeringInputs in;
  FlightDirector fd;
  double pitch_reference = 0, approach_height = 0;
  GpsBlock gps{};
};

// A helicopter on the move, a little different every frame.
Frame frame(int k, const FlightDirector& modes) {
  Frame f;
  f.in = {.indicated_airspeed = 60.0 + k, .airspeed_trend = 0.5 - 0.1 * k, .vertical_speed = -300.0 + 10 * k,
          .vertical_acceleration = 20.0 - k, .current_altitude = 1500.0 - 5 * k,
          .radar_altitude = 120.0 - 3 * k,
          .longitudinal_speed = 20.0 - k, .lateral_speed = 2 - 0.5 * k, .vertical_velocity = -5 + 0.2 * k,
          .adi_bank = 10.0 - k, .hsi_heading = 80.0 + k, .heading_bug = 90, .course = 85,
          .nav_deviation = 15.0 - k, .glideslope_deviation = 10.0 - k, .airspeed_reference = 80.0 + k,
          .vertical_speed_reference = 500.0 + 10 * k, .on_ground = 0};
  f.fd = modes;
  f.fd.hover_height = 80, f.fd.radio_height = 500, f.fd.altitude = 2000;
  f.fd.altitude_reference = 1400.0f + static_cast<float>(k);
  f.fd.speed_target = 15.0f + static_cast<float>(k), f.fd.lateral_speed_target = 1;
  f.fd.deceleration_speed_target = 50.0f + static_cast<float>(k);
  f.pitch_reference = 2 + 0.1 * k;
  f.approach_height = 80 + k;
  f.gps = gps_block(1, 0.1 * k, 90, 2);
  return f;
}

struct Flight {
  Steering s;
  LawState laws;
  fake::ModeLogic modes;
  std::vector<double> kept;  // after the last frame

  void step(Frame f) {
    modes.fd = f.fd;
    modes.approach_height_ft = f.approach_height;
    laws.pitch_reference = f.pitch_reference;
    f.in.gps_data_block = f.gps.data();
    AttitudeHoldTable table;
    ControlEvents out;
    velorin::steer(s, laws, table, f.in, modes, out);
    kept = {s.fd_pitch_command, s.fd_bank_command, s.pitch_command_integrator, s.pitch_lower_limit,
            s.pitch_upper_limit, s.lateral_integrator, s.longitudinal_integrator,
            static_cast<double>(s.go_around_target), laws.pitch_reference, laws.bank_reference,
            laws.collective_position};
    for (int i = 0; i < out.count; ++i) kept.push_back(out.sent[i].argument);
  }
};

bool all_finite(const std::vector<double>& values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// A part of the frame to spoil: with a bad value, or with its value of another frame.
struct Input {
  const char* name;
  void (*spoil)(Frame&, double bad);
  void (*take)(Frame&, const Frame& from);
};
#define INPUT(part)                                                                        \
  Input {                                                                                  \
    #part, [](Frame& f, double bad) { f.part = static_cast<decltype(f.part)>(bad); },      \
        [](Frame& f, const Frame& from) { f.part = from.part; }                            \
  }

// One bad sample of any input counts as the last good one: the steering goes on exactly as if
// the frame before had been read again, and nothing it keeps or sends is ever non-finite. (The
// "GPS DATA" block alone is not held: NAV's table shows a bad route steering the wings level.)
TEST(Steering, OneBadSampleOfAnyInputCountsAsTheLastGoodOne) {
  const Input inputs[] = {
      INPUT(in.indicated_airspeed), INPUT(in.airspeed_trend), INPUT(in.vertical_speed),
      INPUT(in.vertical_acceleration), INPUT(in.current_altitude), INPUT(in.radar_altitude),
      INPUT(in.longitudinal_speed), INPUT(in.lateral_speed), INPUT(in.vertical_velocity),
      INPUT(in.adi_bank), INPUT(in.hsi_heading), INPUT(in.heading_bug), INPUT(in.course),
      INPUT(in.nav_deviation), INPUT(in.glideslope_deviation), INPUT(in.airspeed_reference),
      INPUT(in.vertical_speed_reference), INPUT(in.on_ground), INPUT(pitch_reference),
      INPUT(approach_height), INPUT(fd.hover_height), INPUT(fd.radio_height),
      INPUT(fd.altitude_reference), INPUT(fd.speed_target), INPUT(fd.lateral_speed_target),
      INPUT(fd.deceleration_speed_target),
  };
  // Between them these use every input: LOC, BC, VOR1, NAV, HDG and the hover; A/S (also in
  // a T.DWN), ALT, V/S with ALT armed, G/S on the path and after level-off, go-around and the
  // pitch reference; H.HT climbing out, CR.HT, ALT, V/S with T.DWN armed, G/S and go-around
  // on the collective.
  const FlightDirector mode_sets[] = {
      {.fd_lateral_mode = 300, .fd_pitch_mode = 20, .fd_collective_mode = 30, .cyclic_fd = 2,
       .collective_fd = 2},
      {.fd_lateral_mode = 600, .fd_pitch_mode = 50, .fd_collective_mode = 100, .cyclic_fd = 2,
       .collective_fd = 2,
       .fd_transition_flags = flag::T_UP_RUNNING},
      {.fd_lateral_mode = 107, .fd_pitch_mode = 107, .fd_collective_mode = 90, .cyclic_fd = 2,
       .collective_fd = 2},
      {.fd_lateral_mode = 200, .fd_pitch_mode = 50, .fd_collective_mode = 50, .cyclic_fd = 2,
       .collective_fd = 2,
       .fd_transition_flags = flag::LEVEL_OFF},
      {.fd_lateral_mode = 400, .fd_pitch_mode = 70, .fd_collective_mode = 40, .cyclic_fd = 2,
       .collective_fd = 2,
       .fd_transition_flags = flag::T_DOWN_ARMED},
      {.fd_lateral_mode = 500, .fd_pitch_mode = 30, .fd_collective_mode = 60, .cyclic_fd = 2,
       .collective_fd = 2},
      {.fd_lateral_mode = 100, .fd_pitch_mode = 60, .fd_collective_mode = 70, .cyclic_fd = 2,
       .collective_fd = 2},
      {.fd_lateral_mode = 0, .fd_pitch_mode = 0, .fd_collective_mode = 40, .cyclic_fd = 2,
       .collective_fd = 2},
      {.fd_pitch_mode = 21, .fd_collective_mode = 100, .cyclic_fd = 2, .collective_fd = 2,
       .fd_transition_flags = flag::T_DOWN_ARMED},
  };
  constexpr int FRAMES = 6, SPOILED = 3;
  for (const FlightDirector& modes : mode_sets) {
    for (const Input& input : inputs) {
      for (double bad : {NaN, INF, -INF}) {
        Flight spoiled, twin;
        for (int k = 0; k < FRAMES; ++k) {
          Frame f = frame(k, modes), g = frame(k, modes);
          if (k == SPOILED) {
            input.spoil(f, bad);
            input.take(g, frame(k - 1, modes));
          }
          spoiled.step(f);
          twin.step(g);
          const std::string where = std::string(input.name) + " = " + std::to_string(bad) + " in modes " +
                                    std::to_string(modes.fd_lateral_mode) + "/" +
                                    std::to_string(modes.fd_pitch_mode) + "/" +
                                    std::to_string(modes.fd_collective_mode) + ", frame " + std::to_string(k);
          ASSERT_TRUE(all_finite(spoiled.kept)) << where;
          ASSERT_EQ(spoiled.kept, twin.kept) << where;
        }
      }
    }
  }
}

// A bad value left in the steering's own state by anything returns to 0 at the next call.
TEST(Steering, NonFiniteStateReturnsToZero) {
  Steering s;
  s.pitch_command_integrator = NaN, s.lateral_integrator = INF, s.longitudinal_integrator = -INF;
  s.pitch_lower_limit = NaN, s.go_around_target = std::numeric_limits<float>::quiet_NaN();
  LawState laws;
  laws.collective_position = NaN;
  fake::ModeLogic modes;
  modes.fd = {.fd_lateral_mode = 300, .fd_pitch_mode = 40, .fd_collective_mode = 40, .cyclic_fd = 2,
              .collective_fd = 2};
  AttitudeHoldTable table;
  ControlEvents out;
  // V/S to 0 at rest: nothing moves, so each value shows what it was mended to.
  velorin::steer(s, laws, table, {.radar_altitude = 500}, modes, out);
  EXPECT_EQ(s.pitch_command_integrator, 0);
  EXPECT_EQ(s.lateral_integrator, 0);
  EXPECT_EQ(s.longitudinal_integrator, 0);
  EXPECT_EQ(s.pitch_lower_limit, 0);
  EXPECT_EQ(s.go_around_target, 0);
  EXPECT_EQ(laws.collective_position, 0);
}

using Step = std::tuple<double, double, float, float, std::vector<uint32_t>>;
Step seen(const BeepTrimStep& b) {
  std::vector<uint32_t> sent;
  for (int i = 0; i < b.event_count; ++i) sent.push_back(b.events[i].id);
  return {b.pitch_deg, b.bank_deg, b.speed, b.lateral_speed, sent};
}
Step trim(double pitch, double bank) { return {pitch, bank, 0, 0, {}}; }
Step speeds(float speed, float lateral) { return {0, 0, speed, lateral, {}}; }
Step sends(sim::Event e) { return {0, 0, 0, 0, {e.id}}; }

// The hat clockwise from straight ahead: 0, 4500, ... 31500.
TEST(BeepTrim, EveryHatDirectionInEveryPitchModeGroup) {
  struct Case {
    const char* label;
    int16_t pitch_mode;
    bool trims_attitude;
    Step at[8];  // when it does not
  };
  constexpr double P = 0.15;  // degrees of attitude a poll
  constexpr float S = 0.1f;   // of ground-speed target a poll
  const Step NONE = trim(0, 0);
  const Step AS_UP = sends(event::airspeed_reference_inc), AS_DOWN = sends(event::airspeed_reference_dec);
  const Step VS_UP = sends(event::vertical_speed_reference_inc);
  const Step VS_DOWN = sends(event::vertical_speed_reference_dec);
  const Step ATTITUDE[8] = {trim(P, 0),  trim(P, P),   trim(0, P),  trim(-P, P),
                            trim(-P, 0), trim(-P, -P), trim(0, -P), trim(P, -P)};
  const Case cases[] = {
      {"HOV with G.SPD", 107, false,
       {speeds(S, 0), speeds(S, S), speeds(0, S), speeds(-S, S), speeds(-S, 0), speeds(-S, -S), speeds(0, -S),
        speeds(S, -S)}},
      {"A/S", 20, false, {AS_UP, AS_UP, NONE, AS_DOWN, AS_DOWN, AS_DOWN, NONE, AS_UP}},
      // Forward lowers the vertical-speed reference, as the stick would.
      {"ALT", 30, false, {VS_DOWN, VS_DOWN, NONE, VS_UP, VS_UP, VS_UP, NONE, VS_DOWN}},
      {"V/S", 40, false, {VS_DOWN, VS_DOWN, NONE, VS_UP, VS_UP, VS_UP, NONE, VS_DOWN}},
      {"V/S with ALT armed", 70, false, {VS_DOWN, VS_DOWN, NONE, VS_UP, VS_UP, VS_UP, NONE, VS_DOWN}},
      {"no pitch mode", 0, true, {}},
      {"ALT with G/S armed trims the attitude", 31, true, {}},
      {"V/S with G/S armed", 41, true, {}},
      {"HOV", 100, true, {}},
      {"G/S", 50, true, {}},
      {"go-around", 60, true, {}},
  };
  for (const Case& c : cases) {
    for (int i = 0; i < 8; ++i) {
      const Step expected = c.trims_attitude ? ATTITUDE[i] : c.at[i];
      EXPECT_EQ(seen(velorin::beep_trim_step(c.pitch_mode, 0, i * 4500)), expected)
          << c.label << ", hat " << i * 4500;
    }
    for (int32_t hat : {-1, 1000, 36000, -4500})
      EXPECT_EQ(seen(velorin::beep_trim_step(c.pitch_mode, 0, hat)), NONE) << c.label << ": hat " << hat;
  }
}

TEST(BeepTrim, HeadingIndexInTheHeadingAndNavigationModes) {
  struct Case {
    int16_t lateral_mode;
    bool turns;
  };
  const Case cases[] = {
      {200, true}, {201, true}, {202, true}, {203, true}, {300, true}, {400, true}, {500, true}, {600, true},
      {0, false}, {100, false}, {107, false}, {601, false}, {603, false}, {700, false},
  };
  const uint32_t RIGHT = event::heading_index_inc.id, LEFT = event::heading_index_dec.id;
  const std::vector<uint32_t> by_direction[8] = {{}, {RIGHT}, {RIGHT}, {RIGHT}, {}, {LEFT}, {LEFT}, {LEFT}};
  for (const Case& c : cases) {
    for (int i = 0; i < 8; ++i) {
      const BeepTrimStep step = velorin::beep_trim_step(0, c.lateral_mode, i * 4500);
      EXPECT_EQ(std::get<4>(seen(step)), c.turns ? by_direction[i] : std::vector<uint32_t>{})
          << c.lateral_mode << ", hat " << i * 4500;
    }
  }
  // After the pitch mode's own event.
  EXPECT_EQ(std::get<4>(seen(velorin::beep_trim_step(20, 200, 4500))),
            (std::vector<uint32_t>{event::airspeed_reference_inc.id, RIGHT}));
  EXPECT_EQ(std::get<4>(seen(velorin::beep_trim_step(40, 500, 22500))),
            (std::vector<uint32_t>{event::vertical_speed_reference_inc.id, LEFT}));
}

// The simulator behind the cockpit's own steering and beep trim: the variables it is asked
// for, and the events it is sent.
std::map<uint32_t, double> host_variables;
std::vector<std::pair<uint32_t, int32_t>> host_events;
void GAUGE_CALL host_lookup_var(MODULE_VAR* v) {
  const auto it = host_variables.find(v->token);
  v->value = it == host_variables.end() ? 0 : it->second;
}
int32_t GAUGE_CALL host_trigger_key_event(uint32_t e, int32_t argument) {
  host_events.emplace_back(e, argument);
  return 0;
}
PANELS host_panels() {
  PANELS p{};
  p.lookup_var = host_lookup_var;
  p.trigger_key_event = host_trigger_key_event;
  return p;
}
PANELS panels = host_panels();

// The module's own state, written here as its owners (the coupler, the air data instruments,
// the HSI) would have left it.
class Cockpit : public ::testing::Test {
 protected:
  void SetUp() override {
    host_variables.clear();
    host_events.clear();
    ImportTable.entries[0].panels = &panels;
  }
  void TearDown() override { ImportTable.entries[0].panels = nullptr; }
  static FlightDirector& coupler() { return const_cast<FlightDirector&>(velorin::flight_director); }
  static velorin::AirData& air() { return const_cast<velorin::AirData&>(velorin::air_data); }
  static velorin::Navigation& hsi() { return const_cast<velorin::Navigation&>(velorin::navigation); }
};
using Sent = std::vector<std::pair<uint32_t, int32_t>>;

TEST_F(Cockpit, SteersOnTheInstrumentsAndTheSimulatorsReferences) {
  // NAV on a route, A/S on the cyclic and V/S on the collective, both coupled, at 60 kt.
  coupler() = {.fd_lateral_mode = 600, .fd_pitch_mode = 20, .fd_collective_mode = 40, .cyclic_fd = 2,
               .collective_fd = 2};
  air().indicated_airspeed = 60;
  const GpsBlock route = gps_block(1, 0.5, 100, 10);
  hsi().hsi_heading = 60, hsi().gps_data_block = route.data();
  host_variables = {{sim::var::airspeed_reference_kt.token, 80},
                    {sim::var::vertical_speed_reference_256ths_mps.token, 1000}};
  LawState laws;
  AttitudeHoldTable table;
  velorin::run_flight_director_steering(laws, table);
  // NAV: 6.3, as in the law's own case. A/S to the simulator's 80 kt: (2 - 0) x 0.025 above
  // the lower bound 0 of a fresh load (the collective is flying V/S).
  EXPECT_DOUBLE_EQ(velorin::steering.fd_bank_command, 6.3);
  EXPECT_DOUBLE_EQ(velorin::steering.fd_pitch_command, 0.05);
  EXPECT_DOUBLE_EQ(laws.bank_reference, 6.3);
  EXPECT_DOUBLE_EQ(laws.pitch_reference, 0.05);
  EXPECT_EQ(entries(table), (std::vector<double>{5, 5, 4.0, 1.5, 1.2}));
  // V/S to 768.94685 ft/min: e = 384.473425, x 0.3 x 0.8 = 92.273622; the bound falls by
  // 92.273622 x 0.0012.
  EXPECT_NEAR(laws.collective_position, 92.273622, 1e-9);
  EXPECT_NEAR(velorin::steering.pitch_lower_limit, -0.1107283464, 1e-12);
  EXPECT_EQ(host_events, (Sent{{event::collective_set.id, 92}}));
}

TEST_F(Cockpit, HoverHeightOnTheGround) {
  // H.HT 100 ft at 80 ft climbing 0.5 ft/s: 1.5 x 90 on the ground.
  coupler() = {.fd_collective_mode = 100, .cyclic_fd = 2, .collective_fd = 2, .hover_height = 100};
  air().radar_altitude = 80, air().vertical_velocity = 0.5;
  host_variables = {{sim::var::on_ground.token, 1}};
  LawState laws;
  AttitudeHoldTable table;
  velorin::run_flight_director_steering(laws, table);
  EXPECT_EQ(host_events, (Sent{{event::collective_set.id, 135}}));
}

TEST_F(Cockpit, BeepTrimNudgesTheHeldAttitudeAndTurnsTheHeadingIndex) {
  coupler() = {.fd_lateral_mode = 200, .cyclic_fd = 2};
  velorin::beep_trim(4500);  // forward right
  EXPECT_DOUBLE_EQ(velorin::laws.pitch_reference, 0.15);
  EXPECT_DOUBLE_EQ(velorin::laws.bank_reference, 0.15);
  velorin::beep_trim(-1);  // centred
  coupler().fd_pitch_mode = 20;
  velorin::beep_trim(18000);  // back
  EXPECT_DOUBLE_EQ(velorin::laws.pitch_reference, 0.15);
  EXPECT_EQ(host_events, (Sent{{event::heading_index_inc.id, 0}, {event::airspeed_reference_dec.id, 0}}));
}

}  // namespace

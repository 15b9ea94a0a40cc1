#include "velorin/fcc/steering.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "framework/helpers.h"
#include "framework/simulator.h"
#include "velorin/fcc/collective_laws.h"
#include "velorin/gauges/air_data.h"
#include "velorin/gauges/attitude.h"
#include "velorin/gauges/autopilot_control_unit.h"
#include "velorin/gauges/navigation.h"
#include "velorin/input/joystick_input.h"

namespace velorin {

using cockpit::limit;

namespace {

constinit Steering state = {};

// Lateral codes the laws tell apart.
constexpr int32_t HDG = 200, HDG_ARMED_LAST = 203;  // HDG, with LOC, BC or VOR1 armed
constexpr int32_t LOC = 300, BC = 400, VOR1 = 500;
constexpr int32_t NAV = 600, NAV_ARMED_LAST = 603;

// Pitch codes.
constexpr int32_t HOV = 100, HOV_GSPD = 107;

constexpr double FPM_PER_VERTICAL_SPEED_UNIT = 0.76894685;  // the host's 1/256 m/s in ft/min
constexpr double APPROACH_GAIN_HEIGHT_FT = 200;             // LOC and BC steer more gently below it

// "GPS DATA": a word not 0 while a route is followed, then the cross-track deviation, the
// desired track and a correction subtracted from it.
constexpr size_t GPS_ACTIVE_OFFSET = 0;
constexpr size_t GPS_CROSS_TRACK_OFFSET = 32;
constexpr size_t GPS_DESIRED_TRACK_OFFSET = 40;
constexpr size_t GPS_TRACK_CORRECTION_OFFSET = 48;
constexpr double GPS_CROSS_TRACK_DEG = 46;  // degrees of intercept per full-scale deviation

bool between(int32_t code, int32_t first, int32_t last) { return code >= first && code <= last; }

template <class T>
void mend(T& value) {
  if (!std::isfinite(value)) value = 0;
}

void mend(Steering& s) {
  for (double* v :
       {&s.fd_pitch_command, &s.fd_bank_command, &s.pitch_command_integrator, &s.pitch_lower_limit,
        &s.pitch_upper_limit, &s.lateral_integrator, &s.longitudinal_integrator})
    mend(*v);
  mend(s.go_around_target);
}

// A finite value becomes the last good one; a non-finite one is replaced by it.
template <class T>
T held(T& last_good, T value) {
  if (std::isfinite(value)) last_good = value;
  return last_good;
}

SteeringInputs held(SteeringInputs& g, const SteeringInputs& in) {
  SteeringInputs h = in;
  for (double SteeringInputs::*v :
       {&SteeringInputs::indicated_airspeed, &SteeringInputs::airspeed_trend, &SteeringInputs::vertical_speed,
        &SteeringInputs::vertical_acceleration, &SteeringInputs::current_altitude,
        &SteeringInputs::radar_altitude, &SteeringInputs::longitudinal_speed, &SteeringInputs::lateral_speed,
        &SteeringInputs::vertical_velocity, &SteeringInputs::adi_bank, &SteeringInputs::hsi_heading,
        &SteeringInputs::heading_bug, &SteeringInputs::course, &SteeringInputs::nav_deviation,
        &SteeringInputs::glideslope_deviation, &SteeringInputs::airspeed_reference,
        &SteeringInputs::vertical_speed_reference, &SteeringInputs::on_ground})
    h.*v = held(g.*v, in.*v);
  return h;
}

// The mode logic as the laws see it: its preselects, targets and approach height made good.
class HeldModes final : public ModeLogic {
 public:
  HeldModes(ModeLogic& inner, Steering::LastGood& last_good) : logic(inner), good(last_good) {}

  const FlightDirector& modes() override {
    seen = logic.modes();
    seen.hover_height = held(good.hover_height, seen.hover_height);
    seen.radio_height = held(good.radio_height, seen.radio_height);
    seen.altitude_reference = held(good.altitude_reference, seen.altitude_reference);
    seen.speed_target = held(good.speed_target, seen.speed_target);
    seen.lateral_speed_target = held(good.lateral_speed_target, seen.lateral_speed_target);
    seen.deceleration_speed_target = held(good.deceleration_speed_target, seen.deceleration_speed_target);
    return seen;
  }
  void capture_lateral() override { logic.capture_lateral(); }
  bool revert_lost_lateral() override { return logic.revert_lost_lateral(); }
  void capture_glideslope(FdChannel channel) override { logic.capture_glideslope(channel); }
  bool glideslope_usable(FdChannel channel) override { return logic.glideslope_usable(channel); }
  bool capture_altitude(FdChannel channel, double margin_ft) override {
    return logic.capture_altitude(channel, margin_ft);
  }
  double approach_height() override { return held(good.approach_height, logic.approach_height()); }
  void set_level_off() override { logic.set_level_off(); }

 private:
  ModeLogic& logic;
  Steering::LastGood& good;
  FlightDirector seen;
};

// The cockpit's own mode logic: the flight director's state and its transitions.
class FlightDirectorModes final : public ModeLogic {
 public:
  const FlightDirector& modes() override { return flight_director; }
  void capture_lateral() override { velorin::capture_lateral(); }
  bool revert_lost_lateral() override { return velorin::revert_lost_lateral(); }
  void capture_glideslope(FdChannel channel) override { velorin::capture_glideslope(channel); }
  bool glideslope_usable(FdChannel channel) override { return velorin::glideslope_usable(channel); }
  bool capture_altitude(FdChannel channel, double margin_ft) override {
    return velorin::capture_altitude(channel, margin_ft);
  }
  double approach_height() override { return velorin::approach_height(); }
  void set_level_off() override { velorin::set_level_off(); }
};

// The course integrator of LOC and VOR1 winds up at d / 4096 and unwinds eight times faster.
void course_integrator(Steering& s, double d) {
  const bool opposite = (d < 0) != (s.lateral_integrator < 0);
  s.lateral_integrator = limit(s.lateral_integrator + (opposite ? d / 512 : d / 4096), -11.0, 11.0);
}

double approach_gain(const SteeringInputs& in) {
  return in.radar_altitude < APPROACH_GAIN_HEIGHT_FT ? 0.7 : 1.0;
}

void set_bank_entries(AttitudeHoldTable& table, double bank_limit, double bank_gain) {
  table.bank_limit = bank_limit;
  table.bank_gain = bank_gain;
}

void set_pitch_entries(AttitudeHoldTable& table, double pitch_limit, double pitch_gain, double factor) {
  table.pitch_limit = pitch_limit;
  table.pitch_gain = pitch_gain;
  table.pitch_integrator_factor = factor;
}

SteeringInputs cockpit_inputs() {
  SteeringInputs in;
  in.indicated_airspeed = air_data.indicated_airspeed;
  in.airspeed_trend = air_data.airspeed_trend;
  in.vertical_speed = air_data.vertical_speed;
  in.vertical_acceleration = air_data.vertical_acceleration;
  in.current_altitude = air_data.current_altitude;
  in.radar_altitude = air_data.radar_altitude;
  in.longitudinal_speed = air_data.longitudinal_speed;
  in.lateral_speed = air_data.lateral_speed;
  in.vertical_velocity = air_data.vertical_velocity;
  in.adi_bank = attitude.adi_bank;
  in.hsi_heading = static_cast<double>(navigation.hsi_heading);
  in.heading_bug = static_cast<double>(navigation.heading_bug);
  in.course = navigation.course;
  in.nav_deviation = navigation.nav_deviation;
  in.glideslope_deviation = navigation.glideslope_deviation;
  in.gps_data_block = navigation.gps_data_block;
  in.airspeed_reference = sim::read(sim::var::airspeed_reference_kt);
  in.vertical_speed_reference = sim::read(sim::var::vertical_speed_reference_256ths_mps);
  in.on_ground = sim::read(sim::var::on_ground);
  in.autopilot_switches = autopilot_panel.autopilot_switches;
  in.force_trim_held = control_inputs.force_trim_held != 0;
  return in;
}

}  // namespace

constinit const Steering& steering = state;

double airspeed_kt(const SteeringInputs& in) { return std::max(in.indicated_airspeed, 0.0); }

double vertical_speed_reference_fpm(const SteeringInputs& in) {
  return in.vertical_speed_reference * FPM_PER_VERTICAL_SPEED_UNIT;
}

double wrap_heading(double deg) {
  if (deg >= 360) return deg - 360;
  if (deg < 0) return deg + 360;
  return deg;
}

// The bank allowed grows with airspeed: 10 degrees at rest, 20 at 100 knots.
double bank_to_heading(const SteeringInputs& in, double target_deg, double gain) {
  double e = target_deg - in.hsi_heading;
  if (e < -180) e += 360;
  if (e > 180) e -= 360;
  const double most = 10 + 0.1 * airspeed_kt(in);
  return limit(e * gain, -most, most);
}

double localizer_law(Steering& s, const SteeringInputs& in) {
  const double d = in.nav_deviation;
  const double lead = d * 0.26;
  course_integrator(s, d);
  return bank_to_heading(in, wrap_heading(in.course + s.lateral_integrator + lead), approach_gain(in));
}

// Flown on the reciprocal of the course, with the deviation's sense reversed.
double back_course_law(Steering& s, const SteeringInputs& in) {
  const double d = in.nav_deviation;
  const double reciprocal = wrap_heading(in.course - 180);
  const double lead = -d * 0.22;
  const bool opposite = (d < 0) != (s.lateral_integrator < 0);
  s.lateral_integrator = limit(s.lateral_integrator - (opposite ? d / 4096 : d / 512), -7.0, 7.0);
  return bank_to_heading(in, wrap_heading(reciprocal + s.lateral_integrator + lead), approach_gain(in));
}

double vor_law(Steering& s, const SteeringInputs& in) {
  const double d = in.nav_deviation;
  const double lead = limit(d * 0.52, -30.0, 30.0);
  course_integrator(s, d);
  return bank_to_heading(in, wrap_heading(in.course + s.lateral_integrator + lead), 0.9);
}

// The route's desired track less its correction, with up to 35 degrees of intercept.
double nav_law(const SteeringInputs& in) {
  const unsigned char* block = in.gps_data_block;
  if (block == nullptr) return 0;
  int32_t active = 0;
  double cross_track = 0, desired_track = 0, correction = 0;
  std::memcpy(&active, block + GPS_ACTIVE_OFFSET, sizeof active);
  std::memcpy(&cross_track, block + GPS_CROSS_TRACK_OFFSET, sizeof cross_track);
  std::memcpy(&desired_track, block + GPS_DESIRED_TRACK_OFFSET, sizeof desired_track);
  std::memcpy(&correction, block + GPS_TRACK_CORRECTION_OFFSET, sizeof correction);
  if (active == 0 || !std::isfinite(cross_track) || !std::isfinite(desired_track) ||
      !std::isfinite(correction))
    return 0;
  const double intercept = limit(-cross_track * GPS_CROSS_TRACK_DEG, -35.0, 35.0);
  return bank_to_heading(in, wrap_heading(desired_track - correction + intercept), 0.9);
}

// The table's entries are set before the command, and stay set for the cycle even when the
// mode's signal is lost; a lost signal leaves the last command.
void lateral_steering(Steering& s, const SteeringInputs& in, ModeLogic& modes, AttitudeHoldTable& table) {
  const int32_t mode = modes.modes().fd_lateral_mode;
  if (between(mode, HDG, HDG_ARMED_LAST)) {
    set_bank_entries(table, 5, 0.6);
    s.fd_bank_command = bank_to_heading(in, in.heading_bug, 0.7);
  } else if (mode == LOC || mode == BC) {
    set_bank_entries(table, 8, 1.8);
    if (!modes.revert_lost_lateral())
      s.fd_bank_command = mode == LOC ? localizer_law(s, in) : back_course_law(s, in);
  } else if (mode == VOR1) {
    set_bank_entries(table, 5, 1.5);
    if (!modes.revert_lost_lateral()) s.fd_bank_command = vor_law(s, in);
  } else if (between(mode, NAV, NAV_ARMED_LAST)) {
    set_bank_entries(table, 5, 1.5);
    s.fd_bank_command = nav_law(in);
  } else {
    s.fd_bank_command = 0;
  }
}

// The lower bound is at most 0 and the upper one at least 6, so the two never cross.
double airspeed_law(Steering& s, const SteeringInputs& in, double target_kt) {
  const double e = limit((target_kt - airspeed_kt(in)) * 0.1, -3.0, 3.0);
  s.pitch_command_integrator += (e - in.airspeed_trend) * 0.025;
  if (s.pitch_command_integrator < s.pitch_lower_limit)
    s.pitch_command_integrator = s.pitch_lower_limit;
  else if (s.pitch_command_integrator > s.pitch_upper_limit)
    s.pitch_command_integrator = s.pitch_upper_limit;
  return s.pitch_command_integrator;
}

// Nose up is negative: a climb to make winds the integrator down, and a turn asks for more
// nose up.
double vertical_speed_law(Steering& s, const SteeringInputs& in, double target_fpm) {
  const double e = limit((target_fpm - in.vertical_speed) * 0.6, -500.0, 500.0);
  const double k = limit((e - in.vertical_acceleration) * 0.00006, -0.3, 0.3);
  s.pitch_command_integrator = limit(s.pitch_command_integrator - k, -10.0, 15.0);
  return s.pitch_command_integrator - std::abs(in.adi_bank * 0.04);
}

double altitude_law(Steering& s, const SteeringInputs& in, double target_ft, HeightSource source) {
  const double height = source == HeightSource::BAROMETRIC ? in.current_altitude : in.radar_altitude;
  const double e = limit(target_ft - height, -250.0, 250.0);
  return vertical_speed_law(s, in, 2 * e);
}

// Each axis commands with its integrator as it stood before this step's change.
HoverCommands hover_law(Steering& s, const SteeringInputs& in, double x, double y) {
  const double el = y - in.lateral_speed;
  const double bank = el * 0.7 + s.lateral_integrator;
  s.lateral_integrator = limit(s.lateral_integrator + el / 300, -15.0, 15.0);
  const double ex = x - in.longitudinal_speed;
  const double pitch = ex * 0.7 + s.longitudinal_integrator;
  s.longitudinal_integrator = limit(s.longitudinal_integrator + ex / 500, -5.0, 5.0);
  return {limit(pitch, -12.0, 12.0), limit(bank, -20.0, 20.0)};
}

// The upper bound opens with airspeed up to 40 knots. The target is 5 knots above the airspeed
// in a collective go-around (at most 75), the simulator's airspeed reference otherwise, and the
// deceleration's own target while T.DWN is armed.
void airspeed_hold(Steering& s, const SteeringInputs& in, const FlightDirector& fd) {
  const double v = airspeed_kt(in);
  s.pitch_upper_limit = v < 40 ? 0.15 * v + 6 : 12;
  if (fd.fd_collective_mode == 0 || fd.collective_fd == 0) s.pitch_lower_limit = -10;
  float target = fd.deceleration_speed_target;
  if (fd.fd_collective_mode == 60)
    target = static_cast<float>(std::min(v + 5, 75.0));
  else if ((fd.fd_transition_flags & transition_flag::T_DOWN_ARMED) == 0)
    target = static_cast<float>(in.airspeed_reference);
  s.fd_pitch_command = airspeed_law(s, in, static_cast<double>(target));
}

// On the glide path the descent rate follows the airspeed (5.48 ft/min a knot, about 3
// degrees), corrected by the deviation and its integrator; after level-off the radar height
// of the approach is held.
double glideslope_pitch_law(Steering& s, const SteeringInputs& in, bool level_off,
                            double approach_height_ft) {
  if (level_off) return altitude_law(s, in, approach_height_ft, HeightSource::RADAR);
  const double gs = in.glideslope_deviation;
  s.longitudinal_integrator = limit(s.longitudinal_integrator - gs / 196, -700.0, 500.0);
  return vertical_speed_law(s, in, -5.48 * airspeed_kt(in) - 8 * gs + s.longitudinal_integrator);
}

// 100 ft/min below 55 knots, rising to 750 from 65 knots up.
double go_around_pitch_law(Steering& s, const SteeringInputs& in) {
  const double v = airspeed_kt(in);
  s.go_around_target = v < 55 ? 100.0f : v < 65 ? static_cast<float>((v - 53) * 62.5) : 750.0f;
  return vertical_speed_law(s, in, static_cast<double>(s.go_around_target));
}

void pitch_steering(Steering& s, double pitch_reference, const SteeringInputs& in, ModeLogic& modes,
                    AttitudeHoldTable& table) {
  const FlightDirector fd = modes.modes();
  const double v = vertical_speed_reference_fpm(in);
  switch (fd.fd_pitch_mode) {
    case HOV:
    case HOV_GSPD: {
      table = {.bank_limit = 10,
               .pitch_limit = 10,
               .pitch_integrator_factor = 1.0,
               .bank_gain = 1.6,
               .pitch_gain = 1.6};
      const bool ground_speed = fd.fd_pitch_mode == HOV_GSPD;
      const HoverCommands c = hover_law(s, in, ground_speed ? static_cast<double>(fd.speed_target) : 0,
                                        ground_speed ? static_cast<double>(fd.lateral_speed_target) : 0);
      s.fd_pitch_command = c.pitch_deg;
      s.fd_bank_command = c.bank_deg;
      break;
    }
    case 20:  // A/S
    case 21:
      set_pitch_entries(table, 5, 1.2, 4.0);
      airspeed_hold(s, in, fd);
      break;
    case 30:  // ALT, with G/S armed
    case 31:
      set_pitch_entries(table, 6, 1.8, 4.0);
      s.fd_pitch_command =
          altitude_law(s, in, static_cast<double>(fd.altitude_reference), HeightSource::BAROMETRIC);
      break;
    case 40:  // V/S, with G/S armed
    case 41:
      set_pitch_entries(table, 6, 1.8, 4.0);
      s.fd_pitch_command = vertical_speed_law(s, in, v);
      break;
    case 70:  // V/S with ALT armed, and G/S armed
    case 71:
      set_pitch_entries(table, 6, 1.8, 4.0);
      if (!modes.capture_altitude(FdChannel::PITCH, std::abs(v * 0.15)))
        s.fd_pitch_command = vertical_speed_law(s, in, v);
      break;
    case 50:  // G/S
      set_pitch_entries(table, 4, 1.8, 3.5);
      if (modes.glideslope_usable(FdChannel::PITCH)) {
        const bool level_off = (modes.modes().fd_transition_flags & transition_flag::LEVEL_OFF) != 0;
        s.fd_pitch_command = glideslope_pitch_law(s, in, level_off, modes.approach_height());
      }
      break;
    case 60:  // go-around
      set_pitch_entries(table, 4, 1.8, 3.0);
      s.fd_pitch_command = go_around_pitch_law(s, in);
      break;
    default: s.fd_pitch_command = pitch_reference; break;  // the attitude attitude hold keeps
  }
}

void steer(Steering& s, LawState& laws, AttitudeHoldTable& table, const SteeringInputs& raw, ModeLogic& logic,
           ControlEvents& out) {
  mend(s);
  mend(laws.collective_position);
  const SteeringInputs in = held(s.last_good.inputs, raw);
  const double pitch_reference = held(s.last_good.pitch_reference, laws.pitch_reference);
  HeldModes modes(logic, s.last_good);

  modes.capture_lateral();
  lateral_steering(s, in, modes, table);
  modes.capture_glideslope(FdChannel::PITCH);
  pitch_steering(s, pitch_reference, in, modes, table);
  if (modes.modes().cyclic_fd == 2) {
    laws.pitch_reference = s.fd_pitch_command;
    laws.bank_reference = s.fd_bank_command;
  }
  if (modes.modes().fd_collective_mode >= 10 && (in.autopilot_switches & autopilot_switch::SAS) == 0) {
    modes.capture_glideslope(FdChannel::COLLECTIVE);
    collective_steering(s, laws.collective_position, in, modes, out);
  }
  mend(s);
  mend(laws.collective_position);
}

void run_flight_director_steering(LawState& laws, AttitudeHoldTable& table) {
  FlightDirectorModes modes;
  ControlEvents out;
  steer(state, laws, table, cockpit_inputs(), modes, out);
  for (int i = 0; i < out.count; ++i) sim::send(out.sent[i].event, out.sent[i].argument);
}

void zero_hover_integrators() {
  state.lateral_integrator = 0;
  state.longitudinal_integrator = 0;
}

void zero_longitudinal_integrator() { state.longitudinal_integrator = 0; }

void zero_steering_commands() {
  state.fd_pitch_command = 0;
  state.fd_bank_command = 0;
  state.pitch_command_integrator = 0;
}

void open_airspeed_pitch_limits() {
  state.pitch_lower_limit = -15;
  state.pitch_upper_limit = 15;
}

}  // namespace velorin

#include "velorin/fcc/collective_laws.h"

#include <cmath>

#include "framework/helpers.h"

namespace velorin {

using cockpit::limit;

namespace {

constexpr double COLLECTIVE_MAX = 14500;  // axis units: the laws never raise the lever further
constexpr double ON_GROUND_GAIN = 90, IN_FLIGHT_GAIN = 15;  // H.HT: six times faster on the ground

// The vertical-speed and altitude branches work gently at low airspeed: half at rest, full
// from 100 knots.
double speed_gain(const SteeringInputs& in) {
  const double v = airspeed_kt(in);
  return v < 100 ? 0.005 * v + 0.5 : 1.0;
}

// The lever moves whether or not the collective flight director is coupled; only the event
// waits for coupling and for the force-trim button to be let go.
void output_step(double& collective_position, double d, const FlightDirector& fd, const SteeringInputs& in,
                 ControlEvents& out) {
  collective_position = limit(collective_position + d, 0.0, COLLECTIVE_MAX);
  if (fd.collective_fd == 2 && !in.force_trim_held) out.send(sim::event::collective_set, collective_position);
}

}  // namespace

void coupling_term(Steering& s, double d, double lower_bound) {
  s.pitch_lower_limit -= d < 0 ? d * 0.0004 : d * 0.0012;
  s.pitch_lower_limit = limit(s.pitch_lower_limit, lower_bound, 0.0);
}

void level_off_law(Steering& s, double& collective_position, const SteeringInputs& in,
                   const FlightDirector& fd, double height_ft, ControlEvents& out) {
  double e = limit((height_ft - in.radar_altitude) * 1.5, -150.0, 150.0);
  e = limit(e * 4 - in.vertical_velocity * 60, -500.0, 500.0);
  const double d = (e - in.vertical_acceleration) * 0.5;
  coupling_term(s, d, -7.5);
  output_step(collective_position, d, fd, in, out);
}

void collective_law(Steering& s, double& collective_position, const SteeringInputs& in, ModeLogic& modes,
                    double height_ft, double vertical_speed_fpm, ControlEvents& out) {
  const int32_t mode = modes.modes().fd_collective_mode;
  double d = 0;
  switch (mode) {
    case 40:
    case 41:
    case 70:
    case 71:
      // A descent in V/S with T.DWN armed levels off at the approach height (the hover height
      // above 50 ft, else 50), led by up to 40 ft of sink.
      if ((modes.modes().fd_transition_flags & transition_flag::T_DOWN_ARMED) != 0) {
        const double lead = limit(-in.vertical_velocity * 8, 0.0, 40.0);
        const double h = modes.approach_height();
        if (h + lead > in.radar_altitude) modes.set_level_off();
        if ((modes.modes().fd_transition_flags & transition_flag::LEVEL_OFF) != 0) {
          level_off_law(s, collective_position, in, modes.modes(), h, out);
          return;
        }
      }
      [[fallthrough]];
    case 50:
    case 60: {
      const double e = limit((vertical_speed_fpm - in.vertical_speed) * 0.5, -500.0, 500.0);
      d = (e - in.vertical_acceleration) * 0.3 * speed_gain(in);
      coupling_term(s, d, -10);
      break;
    }
    case 100: {
      // Hover height: the height error makes a climb rate in ft/s; climbing out of the hover
      // (T.UP) adds lift with the ground speed.
      double e = limit((height_ft - in.radar_altitude) * 0.1, -7.5, 7.5);
      e -= in.vertical_velocity;
      if ((modes.modes().fd_transition_flags & transition_flag::T_UP_RUNNING) != 0)
        e += in.longitudinal_speed * 0.1 + 1.0;
      d = e * (in.on_ground != 0 ? ON_GROUND_GAIN : IN_FLIGHT_GAIN);
      s.pitch_lower_limit = -5;
      break;
    }
    case 90:
    case 91: {
      double e = limit(height_ft - in.radar_altitude, -150.0, 150.0);
      e = limit(e * 4 - in.vertical_velocity * 60, -500.0, 500.0);
      d = (e - in.vertical_acceleration) * 0.4;
      coupling_term(s, d, -7.5);
      break;
    }
    case 30:
    case 31: {
      double e = limit(height_ft - in.current_altitude, -300.0, 300.0);
      e = limit((e * 3 - in.vertical_speed) * 0.6, -500.0, 500.0);
      d = (e - in.vertical_acceleration) * 0.4 * speed_gain(in);
      coupling_term(s, d, -10);
      break;
    }
    default: return;
  }
  output_step(collective_position, d, modes.modes(), in, out);
}

void collective_steering(Steering& s, double& collective_position, const SteeringInputs& in, ModeLogic& modes,
                         ControlEvents& out) {
  const FlightDirector fd = modes.modes();
  const double v = vertical_speed_reference_fpm(in);
  switch (fd.fd_collective_mode) {
    case 100:  // H.HT
      collective_law(s, collective_position, in, modes, static_cast<double>(fd.hover_height), 0, out);
      break;
    case 30:  // ALT, with G/S armed
    case 31:
      collective_law(s, collective_position, in, modes, static_cast<double>(fd.altitude_reference), 0, out);
      break;
    case 90:  // CR.HT
    case 91:
      collective_law(s, collective_position, in, modes, static_cast<double>(fd.radio_height), 0, out);
      break;
    case 40:  // V/S, with G/S armed
    case 41:
      collective_law(s, collective_position, in, modes, 0, v, out);
      break;
    case 70:  // V/S with ALT armed, and G/S armed
    case 71:
      if (!modes.capture_altitude(FdChannel::COLLECTIVE, std::abs(v * 0.1)))
        collective_law(s, collective_position, in, modes, 0, v, out);
      break;
    case 50: {  // G/S
      if (!modes.glideslope_usable(FdChannel::COLLECTIVE)) break;
      const double h = modes.approach_height();
      if ((modes.modes().fd_transition_flags & transition_flag::LEVEL_OFF) != 0) {
        level_off_law(s, collective_position, in, modes.modes(), h, out);
        break;
      }
      const double gs = in.glideslope_deviation;
      s.longitudinal_integrator = limit(s.longitudinal_integrator - gs / 196, -800.0, 500.0);
      collective_law(s, collective_position, in, modes, 0,
                     -5.48 * airspeed_kt(in) - 8 * gs + s.longitudinal_integrator, out);
      break;
    }
    case 60: {  // go-around
      // 250 ft/min below 55 knots, rising to 750 from 65 knots up.
      const double ias = airspeed_kt(in);
      s.go_around_target = ias < 55 ? 250.0f : ias < 65 ? static_cast<float>((ias - 50) * 50) : 750.0f;
      collective_law(s, collective_position, in, modes, 0, static_cast<double>(s.go_around_target), out);
      break;
    }
    default: break;
  }
}

}  // namespace velorin

#include "velorin/fcc/laws.h"

#include <cmath>

#include "framework/helpers.h"
#include "velorin/input/control_config.h"

namespace velorin {

using cockpit::limit;
using cockpit::tick_diff;

namespace {

// The trim channel switches of the autopilot panel.
constexpr uint16_t PITCH_TRIM = 0x02;
constexpr uint16_t ROLL_TRIM = 0x04;
constexpr uint16_t YAW_TRIM = 0x08;

constexpr double TICKS_PER_SECOND = 18;

// The lateral modes in which the heading-mode yaw law holds the heading.
constexpr int32_t HOVER_MODE = 100;
constexpr int32_t HOVER_MODE_ALTERNATE = 107;

bool yaw_assigned(const LawInputs& in) { return (in.input_flags & input_flag::YAW_ASSIGNED) != 0; }

// Attitude rates measured over 4 to 17 ticks; a gap of a second or more only restarts the
// measurement, and until the next sample the last rates stand.
void estimate_rates(LawState& s, const LawInputs& in) {
  const int n = tick_diff(in.tick_count, s.rate_sample_tick);
  if (n > 3 && n < 18) {
    s.roll_rate = (in.adi_bank - s.bank_sample) / n * TICKS_PER_SECOND;
    s.pitch_rate = (in.adi_pitch - s.pitch_sample) / n * TICKS_PER_SECOND;
    s.bank_sample = in.adi_bank;
    s.pitch_sample = in.adi_pitch;
    s.pitch_acceleration = (s.pitch_rate - s.pitch_rate_sample) * TICKS_PER_SECOND / n;
    s.roll_acceleration = (s.roll_rate - s.roll_rate_sample) * TICKS_PER_SECOND / n;
    s.pitch_rate_sample = s.pitch_rate;
    s.roll_rate_sample = s.roll_rate;
    s.rate_sample_tick = in.tick_count;
  } else if (n >= 18) {
    s.rate_sample_tick = in.tick_count;
  }
}

void core(LawState& s, const LawInputs& in, double a, double b, double k, ControlEvents& out) {
  estimate_rates(s, in);
  const double v = in.indicated_airspeed;

  // Roll: the trim integrator unwinds at twice the rate it winds up.
  const double r = s.roll_rate - b + 0.1 * s.roll_acceleration;
  if (in.autopilot_switches & ROLL_TRIM) {
    const bool opposite = (s.roll_integrator < 0) != (r < 0);
    s.roll_integrator += r * (opposite ? 3.0 : 1.5);
    s.roll_integrator = limit(s.roll_integrator, -4096.0, 4096.0);
  } else {
    s.roll_integrator = 0;
  }
  s.roll_actuator = limit(s.roll_actuator, -16384.0, 16384.0);
  s.roll_actuator += limit((300 - 1.4 * v) * r - s.roll_actuator, -1024.0, 1024.0);
  const double roll_output = limit(s.roll_actuator + s.roll_integrator, -16384.0, 16384.0);

  // Pitch: the trim integrator may hold four times more nose-down stick than nose-up.
  const double p = a - s.pitch_rate - 0.1 * s.pitch_acceleration;
  if (in.autopilot_switches & PITCH_TRIM) {
    s.pitch_integrator = limit(s.pitch_integrator + p * 4 * k, -4096.0, 16384.0);
  } else {
    s.pitch_integrator = 0;
  }
  s.pitch_actuator = limit(s.pitch_actuator, -16384.0, 16384.0);
  const double pitch_gain = 150 + 3000 / (v + 20);
  s.pitch_actuator += limit(pitch_gain * p - s.pitch_actuator, -1024.0, 1024.0);
  const double pitch_output =
      limit(s.pitch_actuator + s.pitch_integrator + 0.2 * v * v, -16384.0, 16384.0);

  out.send(sim::event::cyclic_roll_set, roll_output);
  out.send(sim::event::cyclic_pitch_set, pitch_output);
}

void damper(LawState& s, const LawInputs& in, double x, ControlEvents& out) {
  const double r = in.turn_rate;
  const int m = tick_diff(in.tick_count, s.turn_sample_tick);
  if (m > 3 && m < 36) {
    s.turn_rate_trend = static_cast<float>(
        (r - static_cast<double>(s.turn_rate_sample)) * TICKS_PER_SECOND / m);
    s.turn_rate_sample = static_cast<float>(r);
    s.turn_sample_tick = in.tick_count;
  } else if (m > 35) {
    s.turn_sample_tick = in.tick_count;
  }
  const float y = static_cast<float>(((r - x) * 1.5 + static_cast<double>(s.turn_rate_trend)) * 1.5);
  const double yaw = static_cast<double>(y);

  // The turn-coordination trim centres the ball, harder the faster the helicopter flies.
  if (in.autopilot_switches & YAW_TRIM) {
    s.yaw_integrator += yaw * 0.003 - in.indicated_airspeed * in.ball * 0.005;
    s.yaw_integrator = limit(s.yaw_integrator, -8192.0, 8192.0);
  } else {
    s.yaw_integrator = 0;
  }
  s.yaw_actuator = yaw;
  const double output = limit(yaw + s.yaw_integrator, -16383.0, 16383.0);
  if (!in.hyd_isolate) out.send(sim::event::yaw_pedals_set, output);
}

}  // namespace

void ControlEvents::send(sim::Event e, double position) {
  if (count < 8) sent[count++] = {e, cockpit::truncate_to<int32_t>(position)};
}

void augmentation_core(LawState& s, const LawInputs& in, double a, double b, double k,
                       ControlEvents& out) {
  core(s, in, a, b, k, out);
}

// A full stick of 16383 asks for about 41 degrees per second in both axes at rest; the pitch
// authority falls by a fifth at 100 knots.
void stick_augmentation(LawState& s, const LawInputs& in, ControlEvents& out) {
  const double v = in.indicated_airspeed;
  core(s, in, in.stick_pitch * (0.0025 - 0.000005 * v), -in.stick_roll * 0.0025, 2.0, out);
  if (yaw_assigned(in)) damper(s, in, -in.pedal_yaw * 0.5, out);
}

void attitude_hold(LawState& s, const LawInputs& in, AttitudeHoldTable table, ControlEvents& out) {
  const double bank_limit = table.bank_limit, pitch_limit = table.pitch_limit;
  const double factor = table.pitch_integrator_factor;
  double bank_gain = table.bank_gain, pitch_gain = table.pitch_gain;
  // The easier handling does nothing else.
  if (in.low_realism_gain != 0) {
    bank_gain *= in.low_realism_gain;
    pitch_gain *= in.low_realism_gain;
  }
  const double b = limit((s.bank_reference - in.adi_bank) * bank_gain, -bank_limit, bank_limit);
  const double a = limit((s.pitch_reference - in.adi_pitch) * pitch_gain, -pitch_limit, pitch_limit);
  core(s, in, a, b, factor, out);
}

void yaw_damper(LawState& s, const LawInputs& in, double x, ControlEvents& out) {
  damper(s, in, x, out);
}

void heading_yaw_law(LawState& s, const LawInputs& in, int32_t lateral_mode, double heading_index,
                     ControlEvents& out) {
  const double h = heading_index;
  double y;
  if (lateral_mode == HOVER_MODE || lateral_mode == HOVER_MODE_ALTERNATE) {
    // Hover: turn towards the heading index the short way round, trimmed by the integrator.
    double e = h - in.hsi_heading;
    if (e >= 180) {
      e -= 360;
    } else if (e < -180) {
      e += 360;
    }
    s.heading_integrator = limit(s.heading_integrator - e * 1.2, -4096.0, 4096.0);
    const double d = limit(e * 100, -4096.0, 4096.0);
    y = (in.turn_rate - d) * 4;
  } else {
    // Forward flight: the pedals with the ball centred, less of it the faster the helicopter flies.
    double k = 160 - in.indicated_airspeed;
    if (k < 0) k = 0;
    y = in.pedal_yaw * 0.3 - k * in.ball * 0.3;
    s.heading_integrator = limit(s.heading_integrator - in.ball * 0.25, -4096.0, 4096.0);
  }
  y = limit(y, -16384.0, 16384.0);
  s.yaw_actuator = y;
  if (!in.hyd_isolate) out.send(sim::event::yaw_pedals_set, y + s.heading_integrator);
}

void pass_through(const LawInputs& in, ControlEvents& out) {
  out.send(sim::event::cyclic_roll_set, in.stick_roll);
  out.send(sim::event::cyclic_pitch_set, in.stick_pitch);
  if (!in.hyd_isolate && yaw_assigned(in)) out.send(sim::event::yaw_pedals_set, in.pedal_yaw);
}

// The lever's authority is 75 % at rest and rises towards 100 % with speed; while the cyclic
// flight director is coupled the collective follows the lever by at most 256 a cycle.
void pilot_collective(LawState& s, const LawInputs& in, ControlEvents& out) {
  const double h = in.host_collective;
  if (in.input_flags & input_flag::COLLECTIVE_ASSIGNED) {
    double d = (1 - 8 / (in.indicated_airspeed + 32)) * in.collective_input - h;
    if (in.cyclic_fd == 2) d = limit(d, -256.0, 256.0);
    s.collective_position = h + d;
  } else {
    s.collective_position = h;
  }
  out.send(sim::event::collective_set, s.collective_position - in.rotor_droop);
}

}  // namespace velorin

#include "velorin/fcc/laws.h"

#include <algorithm>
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

template <class T>
void mend(T& value) {
  if (!std::isfinite(value)) value = 0;
}

// Every double and float of the law state back to 0 if it is not finite.
void mend(LawState& s) {
  for (double* v : {&s.pitch_reference, &s.bank_reference, &s.pitch_rate, &s.roll_rate,
                    &s.pitch_acceleration, &s.roll_acceleration, &s.pitch_sample, &s.bank_sample,
                    &s.pitch_rate_sample, &s.roll_rate_sample, &s.pitch_integrator,
                    &s.roll_integrator, &s.yaw_integrator, &s.pitch_actuator, &s.roll_actuator,
                    &s.yaw_actuator, &s.heading_integrator, &s.collective_position})
    mend(*v);
  mend(s.turn_rate_sample);
  mend(s.turn_rate_trend);
}

// A finite value becomes the last good one; a non-finite one is replaced by it.
double held(double& last_good, double value) {
  if (std::isfinite(value)) last_good = value;
  return last_good;
}

LawInputs held(LawInputs& g, const LawInputs& in) {
  LawInputs h = in;
  h.adi_pitch = held(g.adi_pitch, in.adi_pitch);
  h.adi_bank = held(g.adi_bank, in.adi_bank);
  h.hsi_heading = held(g.hsi_heading, in.hsi_heading);
  h.indicated_airspeed = held(g.indicated_airspeed, in.indicated_airspeed);
  h.low_realism_gain = held(g.low_realism_gain, in.low_realism_gain);
  h.stick_pitch = held(g.stick_pitch, in.stick_pitch);
  h.stick_roll = held(g.stick_roll, in.stick_roll);
  h.pedal_yaw = held(g.pedal_yaw, in.pedal_yaw);
  h.collective_input = held(g.collective_input, in.collective_input);
  h.rotor_droop = held(g.rotor_droop, in.rotor_droop);
  h.turn_rate = held(g.turn_rate, in.turn_rate);
  h.ball = held(g.ball, in.ball);
  h.host_collective = held(g.host_collective, in.host_collective);
  return h;
}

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

// The core on inputs and arguments already known to be finite.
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
  const double pitch_gain = 150 + 3000 / (std::max(v, 0.0) + 20);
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

void augmentation_core(LawState& s, const LawInputs& raw, double a, double b, double k,
                       ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  core(s, in, held(s.last_good.pitch_rate_command, a), held(s.last_good.roll_rate_command, b),
       held(s.last_good.pitch_integrator_factor, k), out);
  mend(s);
}

// A full stick of 16383 asks for about 41 degrees per second in both axes at rest; the pitch
// authority falls by a fifth at 100 knots.
void stick_augmentation(LawState& s, const LawInputs& raw, ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  const double v = in.indicated_airspeed;
  core(s, in, in.stick_pitch * (0.0025 - 0.000005 * v), -in.stick_roll * 0.0025, 2.0, out);
  if (yaw_assigned(in)) damper(s, in, -in.pedal_yaw * 0.5, out);
  mend(s);
}

void attitude_hold(LawState& s, const LawInputs& raw, AttitudeHoldTable table, ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  AttitudeHoldTable& g = s.last_good.table;
  const double bank_limit = held(g.bank_limit, table.bank_limit);
  const double pitch_limit = held(g.pitch_limit, table.pitch_limit);
  const double factor = held(g.pitch_integrator_factor, table.pitch_integrator_factor);
  double bank_gain = held(g.bank_gain, table.bank_gain);
  double pitch_gain = held(g.pitch_gain, table.pitch_gain);
  // The easier handling does nothing else.
  if (in.low_realism_gain != 0) {
    bank_gain *= in.low_realism_gain;
    pitch_gain *= in.low_realism_gain;
  }
  const double b = limit((s.bank_reference - in.adi_bank) * bank_gain, -bank_limit, bank_limit);
  const double a = limit((s.pitch_reference - in.adi_pitch) * pitch_gain, -pitch_limit, pitch_limit);
  core(s, in, a, b, factor, out);
  mend(s);
}

void yaw_damper(LawState& s, const LawInputs& raw, double x, ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  damper(s, in, held(s.last_good.yaw_command, x), out);
  mend(s);
}

void heading_yaw_law(LawState& s, const LawInputs& raw, int32_t lateral_mode, double heading_index,
                     ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  const double h = held(s.last_good.heading_index, heading_index);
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
  mend(s);
}

void pass_through(const LawInputs& in, ControlEvents& out) {
  out.send(sim::event::cyclic_roll_set, in.stick_roll);
  out.send(sim::event::cyclic_pitch_set, in.stick_pitch);
  if (!in.hyd_isolate && yaw_assigned(in)) out.send(sim::event::yaw_pedals_set, in.pedal_yaw);
}

// The lever's authority is 75 % at rest and rises towards 100 % with speed; while the cyclic
// flight director is coupled the collective follows the lever by at most 256 a cycle.
void pilot_collective(LawState& s, const LawInputs& raw, ControlEvents& out) {
  mend(s);
  const LawInputs in = held(s.last_good.inputs, raw);
  const double h = in.host_collective;
  if (in.input_flags & input_flag::COLLECTIVE_ASSIGNED) {
    double d = (1 - 8 / (std::max(in.indicated_airspeed, 0.0) + 32)) * in.collective_input - h;
    if (in.cyclic_fd == 2) d = limit(d, -256.0, 256.0);
    s.collective_position = h + d;
  } else {
    s.collective_position = h;
  }
  out.send(sim::event::collective_set, s.collective_position - in.rotor_droop);
  mend(s);
}

}  // namespace velorin

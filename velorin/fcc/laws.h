#pragma once

// The stability and control laws: the rate estimator, the augmentation core with its trim
// integrators and rate-limited actuators, stick augmentation, attitude hold, the yaw damper,
// the heading-mode yaw law, the direct pass-through and the pilot collective. Each is a step on
// the law state with the inputs of its frame; none does I/O. The flight-control cycle
// (flight_control.cpp) copies the cockpit state into LawInputs, runs the laws in the order of
// its frame and sends the control events they leave in ControlEvents.
//
// Units: attitudes and commands in degrees, rates in degrees per second, control positions in
// axis units (-16383 .. 16383), airspeed in knots, times in ticks (18 a second).
//
// A bad sample never stays in the laws. One NaN turn rate or airspeed would otherwise sit in an
// integrator or an actuator for the rest of the flight, since a bound lets NaN through. So:
//  - a law's state found non-finite returns to 0: every step that takes LawState mends it as
//    it starts and again as it ends, so nothing non-finite is ever kept;
//  - a non-finite input, or argument, counts as the last good value of that input (0 until
//    there has been one): the steps keep the last good values in LawState::last_good and use
//    them in place of a bad one. The pass-through keeps no state, so a bad stick or pedal is
//    sent as 0 for that frame;
//  - every event argument is truncated towards zero and saturated to 32 bits
//    (ControlEvents::send), so no value can make the conversion undefined.
// The airspeed in the pitch gain's 3000 / (V + 20) and in the collective's 8 / (V + 32) is taken
// as at least 0, so that a negative reading cannot divide by zero or flip the gain; everywhere
// else the airspeed is used as it reads. None of this changes anything for finite inputs.

#include <cstdint>

#include "framework/vocabulary.h"

namespace velorin {

// What one frame of the laws reads, copied in by the cycle.
struct LawInputs {
  int32_t tick_count = 0;           // the module's tick counter
  double adi_pitch = 0, adi_bank = 0, hsi_heading = 0;  // degrees
  double indicated_airspeed = 0;    // kt
  uint16_t autopilot_switches = 0;  // the autopilot panel's switch word
  uint32_t input_flags = 0;         // the control configuration's flags
  double low_realism_gain = 0;      // 0, or 2.3 with the easier handling
  double stick_pitch = 0, stick_roll = 0, pedal_yaw = 0, collective_input = 0;  // axis units
  int32_t cyclic_fd = 0;            // 0 off, 1 on, 2 coupled
  bool hyd_isolate = false;         // no yaw event while set
  double rotor_droop = 0;           // axis units
  double turn_rate = 0;             // var::turn_rate
  double ball = 0;                  // var::turn_ball_position
  double host_collective = 0;       // var::collective_lever_position
};

// The attitude-hold table, rebuilt at the start of every cycle and adjusted by the flight
// director's steering.
struct AttitudeHoldTable {
  double bank_limit = 5.0;               // degrees
  double pitch_limit = 5.0;              // degrees
  double pitch_integrator_factor = 1.2;
  double bank_gain = 1.5;                // degrees of command per degree of error
  double pitch_gain = 1.5;
};

// What the laws keep from frame to frame. All 0 when the module loads. Every double and float
// here is mended by each law step (see above).
struct LawState {
  double pitch_reference = 0, bank_reference = 0;  // = 0  degrees: the attitude attitude hold keeps
  double pitch_rate = 0, roll_rate = 0;            // = 0  degrees per second, estimated
  double pitch_acceleration = 0, roll_acceleration = 0;  // = 0  degrees per second per second
  double pitch_sample = 0, bank_sample = 0;        // = 0  degrees, at the last rate sample
  double pitch_rate_sample = 0, roll_rate_sample = 0;  // = 0  degrees per second, at that sample
  int32_t rate_sample_tick = 0;                    // = 0  tick_count of the last rate sample
  double pitch_integrator = 0, roll_integrator = 0, yaw_integrator = 0;  // = 0  axis units, trim
  double pitch_actuator = 0, roll_actuator = 0, yaw_actuator = 0;        // = 0  axis units
  double heading_integrator = 0;                   // = 0  axis units, heading-mode trim
  float turn_rate_sample = 0, turn_rate_trend = 0; // = 0  host turn rate at the last sample, per second
  int32_t turn_sample_tick = 0;                    // = 0  tick_count of the last turn sample
  double collective_position = 0;                  // = 0  axis units, last computed

  // The last good value of each input and argument, used in place of a non-finite one; the
  // law steps alone write it.
  struct LastGood {
    LawInputs inputs;                                   // the doubles of the frame's inputs
    double pitch_rate_command = 0, roll_rate_command = 0, pitch_integrator_factor = 0;  // core
    double yaw_command = 0;                             // yaw damper
    double heading_index = 0;                           // degrees, heading-mode yaw law
    AttitudeHoldTable table{0, 0, 0, 0, 0};             // attitude hold
  } last_good;
};

// The control events a frame's laws send, in the order they send them.
struct ControlEvents {
  struct Sent {
    sim::Event event;
    int32_t argument;
  };
  Sent sent[8];
  int count = 0;
  void send(sim::Event e, double position);  // truncated towards zero, saturating
};

// Rate damping with trim integrators: a pitch rate command, b roll rate command (degrees per
// second; b enters the roll error negated), k the pitch integrator factor. Sends roll, then
// pitch.
void augmentation_core(LawState& s, const LawInputs& in, double a, double b, double k, ControlEvents& out);
// The core on rate commands from the stick, then the yaw damper on the pedals when yaw is
// assigned.
void stick_augmentation(LawState& s, const LawInputs& in, ControlEvents& out);
// The core on commands that fly the references, bounded and scaled by the table.
void attitude_hold(LawState& s, const LawInputs& in, AttitudeHoldTable table, ControlEvents& out);
// Turn-rate damping towards the yaw command x with a turn-coordination trim; no event while the
// hydraulics are isolated.
void yaw_damper(LawState& s, const LawInputs& in, double x, ControlEvents& out);
// Heading hold in the hover modes (100, 107), ball centring in the others; no event while the
// hydraulics are isolated.
void heading_yaw_law(LawState& s, const LawInputs& in, int32_t lateral_mode, double heading_index,
                     ControlEvents& out);
// The stick, and the pedals when yaw is assigned and the hydraulics are not isolated, as they are.
void pass_through(const LawInputs& in, ControlEvents& out);
// The simulator's collective moved towards the lever, less the rotor droop.
void pilot_collective(LawState& s, const LawInputs& in, ControlEvents& out);

}  // namespace velorin

#pragma once

// The flight director's steering: the lateral and pitch laws that turn the modes into pitch and
// bank commands, the hover law, the collective laws, and the values they keep. steering.cpp
// alone writes the state; the mode logic asks for its few resets through the operations below.

#include "velorin/fcc/laws.h"

namespace velorin {

struct Steering {
  double fd_pitch_command = 0;          // = 0  degrees
  double fd_bank_command = 0;           // = 0  degrees
  double pitch_command_integrator = 0;  // = 0  degrees: built up by the airspeed and V/S laws
  double pitch_lower_limit = 0;         // = 0  degrees: bounds of the airspeed law's command
  double pitch_upper_limit = 0;         // = 0  degrees
  double lateral_integrator = 0;        // = 0  course integrator, and the hover law's lateral one
  double longitudinal_integrator = 0;   // = 0  glide-path integrator, and the hover law's longitudinal one
  float go_around_target = 0;           // = 0  ft/min
};

// Read-only view; steering.cpp alone writes it.
extern const Steering& steering;

// The flight-director steering, run by the cycle while the autopilot is engaged and the cyclic
// flight director is on: adjusts the attitude-hold table for the modes, copies the commands
// into the laws' references while the cyclic flight director is coupled, and runs the
// collective steering (which moves the laws' collective position).
void run_flight_director_steering(LawState& laws, AttitudeHoldTable& table);

// The resets the mode logic makes.
void zero_hover_integrators();      // lateral_integrator and longitudinal_integrator
void zero_longitudinal_integrator();
void zero_steering_commands();      // fd_pitch_command, fd_bank_command, pitch_command_integrator
void open_airspeed_pitch_limits();  // pitch_lower_limit -15, pitch_upper_limit +15

}  // namespace velorin

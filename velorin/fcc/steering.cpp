#include "velorin/fcc/steering.h"

namespace velorin {
namespace {
constinit Steering state = {};
}  // namespace

constinit const Steering& steering = state;

// The steering laws come with the flight director's modes; until then the flight director
// commands nothing and the table keeps its start values.
void run_flight_director_steering(LawState&, AttitudeHoldTable&) {}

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

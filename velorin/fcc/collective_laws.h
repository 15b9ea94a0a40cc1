#pragma once

// The collective flight director's laws: the collective steering by fd_collective_mode, the
// collective law with its branch for each mode, the coupling term through which a collective
// that must rise lets the airspeed law pitch further, and the level-off law at the end of an
// approach. The flight-director steering (steer(), steering.h) runs them as its last step and
// makes their inputs good first; none does I/O.
//
// They move collective_position within 0 .. 14500 whether the collective flight director is
// coupled or not; the event that sends it (event::collective_set) is left in out only while
// collective_fd is 2 and the force-trim button is not held. They also write pitch_lower_limit,
// longitudinal_integrator and go_around_target of the steering state, and the level-off bit
// through ModeLogic::set_level_off.

#include "velorin/fcc/steering.h"

namespace velorin {

// By fd_collective_mode: H.HT on the hover height, ALT on the altitude reference, CR.HT on the
// radio height, V/S on the simulator's reference, V/S with ALT armed until the capture, G/S on
// the glide path or the approach height after level-off, go-around on its climb; any other
// mode moves nothing.
void collective_steering(Steering& s, double& collective_position, const SteeringInputs& in, ModeLogic& modes,
                         ControlEvents& out);

// The collective law towards height H (ft) or vertical speed W (ft/min), by fd_collective_mode
// (100, 90, 91, 30, 31, 40, 41, 70, 71, 50, 60), then the output step.
void collective_law(Steering& s, double& collective_position, const SteeringInputs& in, ModeLogic& modes,
                    double height_ft, double vertical_speed_fpm, ControlEvents& out);

// The coupling term of a collective step d: pitch_lower_limit falls by d x 0.0012 while the
// collective rises and comes back by |d| x 0.0004 while it falls, within lower_bound .. 0.
void coupling_term(Steering& s, double d, double lower_bound);

// The level-off law onto radar height h (ft), then the output step.
void level_off_law(Steering& s, double& collective_position, const SteeringInputs& in,
                   const FlightDirector& fd,
                   double height_ft, ControlEvents& out);

}  // namespace velorin

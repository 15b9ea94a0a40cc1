#pragma once

// Beep trim: a hat bound to "beep_trim" nudges what the selected pitch mode holds, on every
// poll while it is held off centre. In a G.SPD hover it steps the ground-speed targets, in A/S
// the simulator's airspeed reference, in ALT, V/S and V/S with ALT armed the simulator's
// vertical-speed reference, and in any other pitch mode the attitude that attitude hold keeps;
// in the heading and navigation modes its left and right turn the heading index as well.
//
// Reads flight_director (fd_pitch_mode, fd_lateral_mode). Writes the attitude references
// through trim_attitude_references (flight_control.h) and the G.SPD targets through
// step_speed_targets (flight_director.h). Sends event::airspeed_reference_inc and _dec,
// vertical_speed_reference_inc and _dec, heading_index_inc and _dec, each with 0.

#include <cstdint>

#include "framework/vocabulary.h"

namespace velorin {

// What one poll of the hat asks for.
struct BeepTrimStep {
  double pitch_deg = 0, bank_deg = 0;  // added to pitch_reference and bank_reference
  float speed = 0, lateral_speed = 0;  // added to speed_target and lateral_speed_target
  sim::Event events[2] = {};           // sent in this order, each with 0
  int event_count = 0;
};

// The step for a hat direction in the given modes: nothing while the hat is centred (-1) or
// between its eight directions.
BeepTrimStep beep_trim_step(int32_t pitch_mode, int32_t lateral_mode, int32_t hat);

// Called on every poll with the hat's value: hundredths of a degree clockwise from straight
// ahead, -1 centred.
void beep_trim(int32_t hat);

}  // namespace velorin

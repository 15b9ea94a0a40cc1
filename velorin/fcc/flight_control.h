#pragma once

// The flight-control computer's cycle: which instance of Autopilot_control_unit runs it, what
// it does when that instance is installed, updated and disconnected, and the laws' state it
// keeps. The autopilot panel's gauge callback calls these.
//
// The flight-control instance is the first instance installed whose parameter text begins
// with the letter C (a second such instance is an ordinary panel); it alone reads the control
// configuration, opens, polls and closes the input devices and runs the laws.

#include "framework/gauge.h"
#include "velorin/fcc/laws.h"

namespace velorin {

// Read-only view of the laws' state; flight_control.cpp alone writes it.
extern const LawState& laws;

// Install (phase 2) of an instance: it becomes the flight-control instance when its parameter
// begins with C and none is installed; then, when the library entry point has run, the
// control configuration is read and the input opened.
void install_flight_control(const GAUGEHDR* instance);

// True for the flight-control instance.
bool is_flight_control(const GAUGEHDR* instance);

// Update (phase 6) of the flight-control instance: one cycle of the computer.
void run_flight_control_cycle();

// Disconnect (phase 15): the flight-control instance closes the input and stops being it;
// any other instance changes nothing.
void disconnect_flight_control(const GAUGEHDR* instance);

// The few writes others make to the laws' state, in this file: the SAS/ASE button and the
// force-trim button hold the present attitude; the lane buttons zero the actuators.
void hold_attitude(double pitch, double bank);
void zero_actuators();
// Beep trim nudges the attitude references by degrees.
void trim_attitude_references(double pitch, double bank);
// The flight director: coupling the cyclic flight director restarts the pitch-rate estimate
// from the present attitude and tick; the simulator's hover switch zeroes the heading-mode trim.
void restart_pitch_rate_estimator();
void zero_heading_integrator();

}  // namespace velorin

// The flight-control cycle, run in phase 6 of the flight-control instance of
// Autopilot_control_unit.
// Reads autopilot_switches (the autopilot panel), control_inputs (joystick_input),
// control_config (flags and the easier handling gain), flight_director (cyclic_fd,
// collective_fd, fd_lateral_mode), attitude (tick_count, adi_pitch, adi_bank), navigation
// (hsi_heading, heading_bug), air_data (indicated_airspeed), overhead (hyd_isolate), rotor
// (rotor_droop), library (module_instance), and var::on_ground, var::turn_rate,
// var::turn_ball_position, var::collective_lever_position.
// Writes the laws' state (this file alone). Sends the control events the laws leave:
// event::cyclic_roll_set, cyclic_pitch_set, yaw_pedals_set, collective_set.

#include "velorin/fcc/flight_control.h"

#include "framework/simulator.h"
#include "velorin/fcc/flight_director.h"
#include "velorin/fcc/steering.h"
#include "velorin/gauges/air_data.h"
#include "velorin/gauges/attitude.h"
#include "velorin/gauges/autopilot_control_unit.h"
#include "velorin/gauges/engines.h"
#include "velorin/gauges/navigation.h"
#include "velorin/gauges/overhead.h"
#include "velorin/input/control_config.h"
#include "velorin/input/joystick_input.h"
#include "velorin/module_frame.h"

namespace velorin {
namespace {

constinit LawState state = {};
constinit const GAUGEHDR* flight_control_instance = nullptr;

constexpr double ON_GROUND_YAW_DECAY = 0.96;  // the yaw trim integrator, every frame on the ground

// A panel may give an instance no parameter at all: that is empty text.
bool parameter_begins_with_c(const GAUGEHDR* instance) {
  return instance->parameter != nullptr && instance->parameter[0] == 'C';
}

bool autopilot_engaged(uint16_t switches) {
  return ((switches & autopilot_switch::LANE1_PITCH) && (switches & autopilot_switch::LANE1_ROLL)) ||
         ((switches & autopilot_switch::LANE2_PITCH) && (switches & autopilot_switch::LANE2_ROLL));
}

// The frame's inputs of the laws, from their owners and the simulator.
LawInputs frame_inputs() {
  LawInputs in;
  in.tick_count = attitude.tick_count;
  in.adi_pitch = attitude.adi_pitch;
  in.adi_bank = attitude.adi_bank;
  in.hsi_heading = static_cast<double>(navigation.hsi_heading);
  in.indicated_airspeed = air_data.indicated_airspeed;
  in.autopilot_switches = autopilot_panel.autopilot_switches;
  in.input_flags = control_config.input_flags;
  in.low_realism_gain = control_config.low_realism_gain;
  in.stick_pitch = control_inputs.stick_pitch;
  in.stick_roll = control_inputs.stick_roll;
  in.pedal_yaw = control_inputs.pedal_yaw;
  in.collective_input = control_inputs.collective_input;
  in.cyclic_fd = flight_director.cyclic_fd;
  in.hyd_isolate = overhead.hyd_isolate != 0;
  in.rotor_droop = rotor.rotor_droop;
  in.turn_rate = sim::read(sim::var::turn_rate);
  in.ball = sim::read(sim::var::turn_ball_position);
  in.host_collective = sim::read(sim::var::collective_lever_position);
  return in;
}

}  // namespace

constinit const LawState& laws = state;

void install_flight_control(const GAUGEHDR* instance) {
  if (flight_control_instance == nullptr && parameter_begins_with_c(instance))
    flight_control_instance = instance;
  if (instance != flight_control_instance || library.module_instance == nullptr) return;
  load_control_config();
  open_input();
}

bool is_flight_control(const GAUGEHDR* instance) { return instance == flight_control_instance; }

void run_flight_control_cycle() {
  AttitudeHoldTable table;  // rebuilt every cycle; the flight director's steering adjusts it
  poll_input();
  const LawInputs in = frame_inputs();
  const bool yaw_assigned = (in.input_flags & input_flag::YAW_ASSIGNED) != 0;
  ControlEvents out;
  if (autopilot_engaged(in.autopilot_switches)) {
    if (sim::read(sim::var::on_ground) != 0) {
      state.pitch_integrator = 0;
      state.roll_integrator = 0;
      state.yaw_integrator *= ON_GROUND_YAW_DECAY;
    }
    if (flight_director.cyclic_fd != 0) run_flight_director_steering(state, table);
    if ((in.autopilot_switches & autopilot_switch::SAS) != 0) {
      stick_augmentation(state, in, out);
    } else if (control_inputs.force_trim_held != 0) {
      stick_augmentation(state, in, out);
      state.pitch_reference = in.adi_pitch;
      state.bank_reference = in.adi_bank;
    } else {
      attitude_hold(state, in, table, out);
      if (yaw_assigned) {
        if (in.cyclic_fd == 2 && flight_director.fd_lateral_mode != 0)
          heading_yaw_law(state, in, flight_director.fd_lateral_mode,
                          static_cast<double>(navigation.heading_bug), out);
        else
          yaw_damper(state, in, -in.pedal_yaw / 2, out);
      }
    }
    if (flight_director.collective_fd != 2 || control_inputs.force_trim_held != 0)
      pilot_collective(state, in, out);
  } else {
    pass_through(in, out);
    pilot_collective(state, in, out);
  }
  for (int i = 0; i < out.count; ++i) sim::send(out.sent[i].event, out.sent[i].argument);
}

void disconnect_flight_control(const GAUGEHDR* instance) {
  if (instance != flight_control_instance) return;
  close_input();
  flight_control_instance = nullptr;
}

void hold_attitude(double pitch, double bank) {
  state.pitch_reference = pitch;
  state.bank_reference = bank;
}

void trim_attitude_references(double pitch, double bank) {
  state.pitch_reference += pitch;
  state.bank_reference += bank;
}

void restart_pitch_rate_estimator() {
  state.pitch_sample = attitude.adi_pitch;
  state.rate_sample_tick = attitude.tick_count;
}

void zero_heading_integrator() { state.heading_integrator = 0; }

void zero_actuators() {
  state.pitch_actuator = 0;
  state.roll_actuator = 0;
  state.yaw_actuator = 0;
}

}  // namespace velorin

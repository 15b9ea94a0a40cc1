#pragma once

// The pilot's controls as the flight-control computer reads them: up to four joysticks and the
// keyboard, opened when the flight-control instance of Autopilot_control_unit is installed,
// polled at the start of each of its updates and closed when it is disconnected. Polling turns
// the bound axes into the four control inputs, the hats into views and beep trim, the buttons
// into force trim, go-around, brakes, gear, views and panel buttons, and the bound keys into
// the autopilot and flight-director toggles (control_config gives the bindings).

#include <cstdint>

namespace velorin {

struct ControlInputs {
  double stick_pitch = 0;        // = 0  -16383 .. 16383 axis units, after the null zone; cyclic pitch
  double stick_roll = 0;         // = 0  -16383 .. 16383, after the null zone; cyclic roll
  double pedal_yaw = 0;          // = 0  axis units, after the null zone and the rate limit
  double collective_input = 0;   // = 0  0.5 .. 16383.5; the collective lever
  uint8_t force_trim_held = 0;   // = 0  0 or 0x80: the force-trim release button is down
  uint8_t go_around_request = 0; // = 0  1 after a go-around press, until taken
  uint8_t pan_modifier_held = 0; // = 0  0 or 0x80: the pan modifier key is down
};

// Read-only view; joystick_input.cpp alone writes it.
extern const ControlInputs& control_inputs;

// Opens the devices: the input service, up to four joysticks in the order they are reported
// (a fifth is not even created), the keyboard. Closes first whatever an earlier opening still
// holds. Nothing is acquired yet: the first poll of each device acquires it.
void open_input();

// Polls every device once and acts on what it reads. A device whose poll or read fails is
// acquired again and sits this frame out; the other devices are still read.
void poll_input();

// Releases every device still held; closing twice, or what was never opened, is harmless.
void close_input();

// The go-around request, taken by the flight director: true once after each go-around press.
bool take_go_around_request();

}  // namespace velorin

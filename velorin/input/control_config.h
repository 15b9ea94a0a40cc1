#pragma once

// The pilot's control assignments: which joystick axis, hat or button drives which helicopter
// control function, which keys toggle autopilot and flight-director functions, which axes are
// reversed, the null zones and the easier handling setting. Read from the control
// configuration file when the flight-control instance of Autopilot_control_unit is installed,
// before the joysticks are opened; read by the joystick and keyboard input and the control
// laws. The module never writes the file.

#include <array>
#include <cstdint>

namespace velorin {

// The control configuration file, relative to the simulator's folder (the host makes that the
// current directory); opened with this path unchanged.
inline constexpr const char CONTROL_CONFIG_PATH[] = "aircraft/VRN480QX/Velorin.cfg";

inline constexpr int MAX_JOYSTICKS = 4;  // joystick numbers 0 to 3, in enumeration order
inline constexpr int INPUT_SLOTS = 28;   // assignable inputs of one joystick
inline constexpr int KEY_TOGGLES = 22;   // keyboard toggles, including the pan modifier

// The code a configuration line assigns to an input. Which kind of input acts on a code is
// noted beside it; a code on any other kind of input does nothing.
enum class ControlFunction : int16_t {
  UNKNOWN = -1,             // a name that is no function: stored, acted on by nothing
  UNASSIGNED = 0,           // no line assigned this input
  CYCLIC_PITCH = 1,         // axis
  CYCLIC_ROLL = 2,          // axis
  YAW = 3,                  // axis
  COLLECTIVE = 4,           // axis
  ENG1_THROTTLE = 5,        // no input kind acts on it
  ENG2_THROTTLE = 6,        // no input kind acts on it
  BEEP_TRIM = 10,           // hat
  PAN_VIEW = 11,            // hat
  SNAP_VIEW = 12,           // hat
  FORCE_TRIM_RELEASE = 20,  // button
  TOGGLE_CYCL_FD = 21,      // button
  TOGGLE_COLL_FD = 22,      // button
  TOGGLE_COUPLER = 23,      // button
  TOGGLE_LANDING_GEAR = 24, // button
  GO_AROUND = 27,           // button
  BRAKES = 28,              // button
  LOOK_DOWN = 29,           // button
  LOOK_FORWARD = 30,        // button; the looks 30 to 37 run clockwise in steps of 45 degrees
  LOOK_FORWARD_RIGHT = 31,  // button
  LOOK_RIGHT = 32,          // button
  LOOK_BACK_RIGHT = 33,     // button
  LOOK_BACK = 34,           // button
  LOOK_BACK_LEFT = 35,      // button
  LOOK_LEFT = 36,           // button
  LOOK_FORWARD_LEFT = 37,   // button
};

// Slot of each joystick input in a DeviceBindingRecord, in the order of the joystick state
// record: six axes, two sliders, four hats, the first sixteen buttons.
namespace input_slot {
enum : int {
  X = 0, Y, Z, RX, RY, RZ, SLIDER0, SLIDER1,                    // axes 0 to 7
  POV0 = 8, POV1, POV2, POV3,                                   // hats 8 to 11
  BUT1 = 12, BUT2, BUT3, BUT4, BUT5, BUT6, BUT7, BUT8,          // buttons 12 to 27
  BUT9, BUT10, BUT11, BUT12, BUT13, BUT14, BUT15, BUT16,
};
}  // namespace input_slot

// Index of each keyboard toggle in key_bindings.
enum KeyToggle : int {
  TOGGLE_COLL_FD = 0, TOGGLE_CYCL_FD, TOGGLE_COUPLER, TOGGLE_AP_LANE1, TOGGLE_AP_LANE2,
  TOGGLE_SAS_ASE, TOGGLE_FD_AS, TOGGLE_FD_VS, TOGGLE_FD_ALT, TOGGLE_FD_HDG, TOGGLE_FD_NAV,
  TOGGLE_FD_BC, TOGGLE_FD_VOR, TOGGLE_FD_GS, TOGGLE_FD_LOC, TOGGLE_FD_HOV, TOGGLE_FD_HHT,
  TOGGLE_FD_CRHT, TOGGLE_FD_GSPD, TOGGLE_FD_TUP, TOGGLE_FD_TDWN,
  PAN_MODIFIER = 21,
};

// Bits of input_flags. They are only ever set while the module is loaded.
namespace input_flag {
inline constexpr uint32_t YAW_ASSIGNED = 0x00040000;         // a line assigned "yaw" to an input
inline constexpr uint32_t COLLECTIVE_ASSIGNED = 0x00080000;  // a line assigned "collective"
inline constexpr uint32_t REVERSE_YAW = 0x08000000;          // "reverse_yaw" line
inline constexpr uint32_t REVERSE_ROLL = 0x10000000;         // "reverse_roll" line
inline constexpr uint32_t REVERSE_PITCH = 0x20000000;        // "reverse_pitch" line
inline constexpr uint32_t REVERSE_COLLECTIVE = 0x40000000;   // "reverse_collective" line
}  // namespace input_flag

// The assignments of one joystick.
struct DeviceBindingRecord {
  std::array<int16_t, INPUT_SLOTS> codes{};  // = 0  ControlFunction code per input_slot, 0 none
};

// Everything the configuration file sets, module-wide. Every field is written only by
// read_control_config; a second reading overwrites what the file names and keeps the rest.
// low_realism_gain is the factor on the attitude-hold gains, 2.3 when the file asks for the
// easier handling setting; null zones are in axis units (an axis runs -16383 .. 16383).
struct ControlConfig {
  std::array<DeviceBindingRecord, MAX_JOYSTICKS> device_bindings{};  // = 0  by joystick number
  std::array<uint8_t, KEY_TOGGLES> key_bindings{};                   // = 0  key per KeyToggle
  uint32_t input_flags = 0;                                          // = 0  input_flag bits
  double low_realism_gain = 0.0;                                     // = 0  0 or 2.3
  int32_t null_zone_yaw = 0;                                         // = 0  axis units
  int32_t null_zone_pitch = 0;                                       // = 0  axis units
  int32_t null_zone_roll = 0;                                        // = 0  axis units
};

// Read-only view; control_config.cpp alone writes it, through load_control_config.
extern const ControlConfig& control_config;

// Reads the configuration file at `path` into `config`. The easier handling gain starts again
// from 0; every line the file has overwrites what it names; everything else keeps its value.
// A missing file, unknown names, malformed numbers and over-long lines are silent.
void read_control_config(ControlConfig& config, const char* path);

// Reads CONTROL_CONFIG_PATH into the module's control_config: what the flight-control instance
// of Autopilot_control_unit does when it is installed, before it opens the joysticks.
void load_control_config();

}  // namespace velorin

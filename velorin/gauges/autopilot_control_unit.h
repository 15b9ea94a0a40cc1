#pragma once

// The autopilot control unit's switch word: the SAS/ASE selector, the trim channels, the two
// lanes and the power drop-out latch. Autopilot_control_unit owns it (its buttons, the bound
// keys and the drop-out); the flight-control computer, the flight director and the saved
// state read it.

#include <cstdint>

namespace velorin {

namespace autopilot_switch {
inline constexpr uint16_t SAS = 0x0001;          // set: rate augmentation (SAS); clear: attitude hold (ASE)
inline constexpr uint16_t PITCH_TRIM = 0x0002;   // the pitch trim integrator runs while set
inline constexpr uint16_t ROLL_TRIM = 0x0004;    // the roll trim integrator
inline constexpr uint16_t YAW_TRIM = 0x0008;     // the yaw trim integrator
inline constexpr uint16_t CHANNEL_4 = 0x0010;    // the fourth channel switch, shown only
inline constexpr uint16_t SWITCH_20 = 0x0020;    // shown only
inline constexpr uint16_t SWITCH_40 = 0x0040;    // shown only
inline constexpr uint16_t LANE1_PITCH = 0x0200;  // lane 1, three axes switched together
inline constexpr uint16_t LANE1_ROLL = 0x0400;
inline constexpr uint16_t LANE1_YAW = 0x0800;
inline constexpr uint16_t LANE1 = LANE1_PITCH | LANE1_ROLL | LANE1_YAW;
inline constexpr uint16_t LANE2_PITCH = 0x1000;  // lane 2
inline constexpr uint16_t LANE2_ROLL = 0x2000;
inline constexpr uint16_t LANE2_YAW = 0x4000;
inline constexpr uint16_t LANE2 = LANE2_PITCH | LANE2_ROLL | LANE2_YAW;
inline constexpr uint16_t DROP_OUT_LATCH = 0x8000;  // set and cleared only by the drop-out
inline constexpr uint16_t CHANNELS_AT_INSTALL = PITCH_TRIM | ROLL_TRIM | YAW_TRIM | CHANNEL_4;
}  // namespace autopilot_switch

struct AutopilotPanel {
  uint16_t autopilot_switches = 0;  // = 0  autopilot_switch bits; the panel's buttons, the bound
                                    //      keys, every install (the four channels on) and the
                                    //      drop-out (saved as autopilot)
};

// Read-only view; autopilot_control_unit.cpp alone writes it.
extern const AutopilotPanel& autopilot_panel;

}  // namespace velorin

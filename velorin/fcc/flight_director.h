#pragma once

// The flight director's mode state: which channels are on and coupled, the mode codes of the
// three channels, the transition flags, the redraw count, the preselects and the targets the
// modes set. The flight-director mode logic (flight_director.cpp and transitions.cpp, run by
// Flight_director_coupler, Autopilot_annunciator and the steering) alone writes it; everyone
// else reads it here or calls the operations below.
//
// A mode code is a decimal number: base = code - code % 10, digit = code % 10. Lateral: 0
// none, 100 HOV, 107 HOV with G.SPD, 200 HDG (201/202/203 with LOC/BC/VOR1 armed), 300 LOC,
// 400 BC, 500 VOR1, 600 NAV (601/602/603 armed), 700 over-station. Pitch and collective: 20
// A/S, 30/31 ALT, 40/41 V/S, 50 G/S, 60 go-around, 70/71 V/S with ALT armed, 90 CR.HT
// (collective), 100 HOV or H.HT, 107 HOV with G.SPD; a digit 1 is G/S armed.

#include <cstdint>

namespace velorin {

// fd_transition_flags bits.
namespace transition_flag {
inline constexpr uint8_t LEVEL_OFF = 0x01;          // a glideslope approach reached its level-off height
inline constexpr uint8_t T_UP_RUNNING = 0x02;
inline constexpr uint8_t T_DOWN_ARMED = 0x04;
inline constexpr uint8_t T_DOWN_RUNNING = 0x08;
inline constexpr uint8_t LOC_CAPTURED_ARMED = 0x10;  // the localizer was captured while T.DWN was armed
inline constexpr uint8_t HEADING_SYNC_LATCH = 0x20;  // the HSI's; no flight-director rule changes it
}  // namespace transition_flag
inline constexpr int32_t HEADING_SYNC_LATCH = transition_flag::HEADING_SYNC_LATCH;

// fd_instances bits: which coupler and annunciator instances were installed.
namespace fd_instance {
inline constexpr uint8_t COUPLER_1 = 0x40;
inline constexpr uint8_t COUPLER_2 = 0x20;
inline constexpr uint8_t ANNUNCIATOR_1 = 0x10;
inline constexpr uint8_t ANNUNCIATOR_2 = 0x04;
inline constexpr uint8_t ANNUNCIATOR_3 = 0x08;
}  // namespace fd_instance

struct FlightDirector {
  int16_t fd_lateral_mode = 0;       // = 0  lateral mode code
  int16_t fd_pitch_mode = 0;         // = 0  cyclic-pitch mode code
  int16_t fd_collective_mode = 0;    // = 0  collective mode code
  uint8_t cyclic_fd = 0;             // = 0  0 off, 1 on, 2 on and coupled
  uint8_t collective_fd = 0;         // = 0  0 off, 1 on, 2 on and coupled
  uint8_t fd_transition_flags = 0;   // = 0  transition_flag bits
  uint8_t fd_refresh_count = 0;      // = 0  5 after a change of the mode state; counted down
                                     //      as the annunciators and couplers redraw
  uint8_t fd_instances = 0;          // = 0  fd_instance bits
  float hover_height = 0;            // = 0  ft, 0 .. 300 by 10: the H.HT preselect (saved)
  float radio_height = 0;            // = 0  ft, 0 .. 2500 by 50: the CR.HT preselect (saved)
  float altitude = 0;                // = 0  ft, 0 .. 25000 by 100: the altitude preselect (saved)
  float speed_target = 0;            // = 0  kt: G.SPD's longitudinal ground-speed target
  float lateral_speed_target = 0;    // = 0  kt: G.SPD's lateral ground-speed target
  float deceleration_speed_target = 0;  // = 0  kt: the airspeed target while T.DWN is armed
  float altitude_reference = 0;      // = 0  ft: the altitude ALT holds
};

// Read-only view; the mode logic alone writes it.
extern const FlightDirector& flight_director;

// The HSI sets the latch when it has handed the simulator the cockpit's heading index, and
// clears it when the simulator's heading hold goes off.
void set_heading_sync_latch(bool set);

// A4: the simulator's own autopilot switches turned into button presses; the annunciator runs
// it on every sixth tick.
void apply_host_autopilot_changes();

// Beep trim (hat on a G.SPD hover) steps the ground-speed targets.
void step_speed_targets(float longitudinal, float lateral);

}  // namespace velorin

#pragma once

// The saved cockpit state: switch positions, engines, fuel, flight-director preselects and
// radios kept from one flight to the next. Read back once, on the power panel's first
// update, and written once, when the power panel is disconnected; the flags below make each
// run at most once per module lifetime. They are never cleared.

#include <cstdint>

namespace velorin {

namespace saved_state_flag {
inline constexpr uint8_t WRITTEN = 0x1;      // the state has been written
inline constexpr uint8_t READ = 0x2;         // the state has been read (or reading was tried)
inline constexpr uint8_t HOST_FOLLOW = 0x4;  // host_follow; engine controls
}  // namespace saved_state_flag

struct SavedState {
  uint8_t saved_state_flags = 0;  // = 0  saved_state_flag bits; WRITTEN by
                                  //      save_cockpit_state, READ by restore_cockpit_state,
                                  //      HOST_FOLLOW by the engine controls
  int16_t restore_second = 0;     // = 0  clock second (var::clock_second, whole) when reading ended;
                                  //      restore_cockpit_state; the engine start-up rules
                                  //      time from it
};

// Read-only view; saved_state.cpp alone writes it.
extern const SavedState& saved_state;

// The writer: run by Power_panel when it is disconnected, while WRITTEN is clear.
void save_cockpit_state();

// The reader: run by Power_panel on its first update, while READ is clear.
void restore_cockpit_state();

}  // namespace velorin

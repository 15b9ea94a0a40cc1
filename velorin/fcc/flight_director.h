#pragma once

// The flight director's state as the flight-control computer and the instruments read it:
// which channels are on and coupled, the active modes and the steering commands. The
// flight-director coupler (Flight_director_coupler) will own and run it; until it is built
// every field keeps its load value, so the computer flies with the flight director off.

#include <cstdint>

namespace velorin {

struct FlightDirector {
  int32_t cyclic_fd = 0;             // = 0  0 off, 1 on, 2 coupled; the coupler
  int32_t collective_fd = 0;         // = 0  0 off, 1 on, 2 coupled; the coupler
  int32_t fd_lateral_mode = 0;       // = 0  lateral mode code, 0 none; the coupler
  int32_t fd_pitch_mode = 0;         // = 0  pitch mode code, 0 none; the coupler
  int32_t fd_collective_mode = 0;    // = 0  collective mode code, 0 none; the coupler
  int32_t fd_transition_flags = 0;   // = 0  transition bits; 0x20 is the HSI's heading-sync
                                     //      latch, written through set_heading_sync_latch
  double fd_pitch_command = 0;       // = 0  degrees; the steering
  double fd_bank_command = 0;        // = 0  degrees; the steering
};

// Read-only view; flight_director.cpp alone writes it.
extern const FlightDirector& flight_director;

// Bit 0x20 of fd_transition_flags: the HSI sets it when it has sent the simulator the
// cockpit's heading index, and clears it when the simulator's heading hold goes off.
inline constexpr int32_t HEADING_SYNC_LATCH = 0x20;
void set_heading_sync_latch(bool set);

}  // namespace velorin

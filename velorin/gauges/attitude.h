#pragma once

// The attitude the horizons show and the module's copy of the host's tick counter, kept by
// the two attitude indicators: ADI_primary writes adi_pitch and adi_bank in its horizon's
// callback, ADI_standby writes tick_count in its bank pointer's callback (every frame) and the
// standby attitude. The flight-control computer, the flight director and the radios read
// them; a frame without those gauges on an updated panel leaves the last values.

#include <cstdint>

namespace velorin {

struct Attitude {
  int32_t tick_count = 0;          // = 0   host ticks (var::tick_count, 18 a second, wrapping at
                                   //       65536); ADI_standby's bank pointer, every frame
  double adi_pitch = 0;            // = 0   degrees; ADI_primary
  double adi_bank = 0;             // = 0   degrees; ADI_primary
  double standby_pitch = 0;        // = 0   degrees; ADI_standby
  double standby_bank = 0;         // = 0   degrees; ADI_standby
  int32_t standby_drain_tick = -1; // = -1  tick_count of the last standby battery drain step, -1
                                   //       while the standby horizon is not on its battery
};

// Read-only view; adi.cpp, the two attitude indicators, alone writes it.
extern const Attitude& attitude;

}  // namespace velorin

#pragma once

// The attitude the horizons show and the module's copy of the host's tick counter, kept by
// the two attitude indicators (adi.cpp): ADI_primary writes adi_pitch and adi_bank in its
// horizon's pitch callback, every frame; ADI_standby writes tick_count in its bank pointer's
// callback, every frame, and the standby attitude in its horizon's pitch callback. The
// flight-control computer, the flight director and the radios read them; a frame in which
// those gauges are on no updated panel leaves the last values (tick_count then stands still).
//
// Pitch in degrees as the simulator gives it; bank in degrees, the host's bank negated, with a
// turn added when that falls below -180.

#include <cstdint>

namespace velorin {

struct Attitude {
  int32_t tick_count = 0;           // = 0   host ticks (var::tick_count, 18 a second, wrapping
                                    //       at 65536); ADI_standby's bank pointer, every frame
  double adi_pitch = 0;             // = 0   degrees; ADI_primary: var::pitch_attitude_deg on
                                    //       either bus above 23.5 V, else toppling towards -10
  double adi_bank = 0;              // = 0   degrees; ADI_primary: -var::bank_attitude_deg on
                                    //       either bus above 23.5 V, else toppling towards 120
  double standby_pitch = 0;         // = 0   degrees; ADI_standby: copied on mains or on its
                                    //       battery above 16 V, frozen below, else creeping to 40
  double standby_bank = 0;          // = 0   degrees; ADI_standby: the same, creeping to -120
  int32_t standby_drain_tick = -1;  // = -1  tick_count of the last standby battery drain step;
                                    //       -1 while the standby horizon is not on its battery
};

// Read-only view; adi.cpp, the two attitude indicators, alone writes it.
extern const Attitude& attitude;

}  // namespace velorin

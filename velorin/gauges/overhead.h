#pragma once

// The overhead panel's switches that other systems read. The overhead panel (Overhead_panel)
// will own them; until it is built they keep their load values: hydraulics not isolated, the
// standby horizon switched off.

#include <cstdint>

namespace velorin {

struct OverheadSwitches {
  uint8_t hyd_isolate = 0;      // = 0  0/1; hydraulic isolation: 1 stops every yaw event
  uint8_t standby_horizon = 0;  // = 0  0/1; the standby horizon on its own battery
};

// Read-only view; overhead.cpp alone writes it.
extern const OverheadSwitches& overhead;

}  // namespace velorin

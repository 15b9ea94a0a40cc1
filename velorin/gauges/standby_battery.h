#pragma once

// The standby horizon's battery is the power panel's dc2_peak_volts (electrical.h): charged by
// bus 2, set to 24 V once the saved state is read, and drawn down by ADI_standby while the
// horizon runs on it. The power panel owns the voltage, so the horizon hands it each drain step
// here rather than writing it.

namespace velorin {

// Draws `volts` from the standby battery (lowers dc2_peak_volts).
void drain_standby_battery(float volts);

// The standby battery as it stands after the drain steps handed over so far, V.
float standby_battery_volts();

}  // namespace velorin

// The standby horizon's drain steps, kept until the power panel takes them: the power panel will
// apply each drain to its own dc2_peak_volts, and until it does the volts drawn are counted here
// and the standby battery reads as dc2_peak_volts less them. (Until then a bus that recharges the
// battery raises dc2_peak_volts without making up what has been drawn.)

#include "velorin/gauges/standby_battery.h"

#include "velorin/gauges/electrical.h"

namespace velorin {
namespace {
constinit float drawn_volts = 0;  // = 0  V drawn by ADI_standby; drain_standby_battery
}  // namespace

void drain_standby_battery(float volts) { drawn_volts += volts; }

float standby_battery_volts() { return electrical.dc2_peak_volts - drawn_volts; }

}  // namespace velorin

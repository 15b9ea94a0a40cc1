#include "velorin/fcc/transitions.h"

#include "velorin/fcc/flight_director.h"

namespace velorin {

// The captures, losses and go-around come with the coupler's mode logic; until then no mode is
// ever armed or captured, and these change nothing.
void capture_lateral() {}
bool revert_lost_lateral() { return false; }
void capture_glideslope(FdChannel) {}
bool glideslope_usable(FdChannel) { return true; }
bool capture_altitude(FdChannel, double) { return false; }
double approach_height() { return 50; }
void set_level_off() {}
void go_around() {}

}  // namespace velorin

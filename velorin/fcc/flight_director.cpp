#include "velorin/fcc/flight_director.h"

#include "velorin/fcc/panel_buttons.h"

namespace velorin {
namespace {
constinit FlightDirector state = {};
}  // namespace

constinit const FlightDirector& flight_director = state;

void set_heading_sync_latch(bool set) {
  if (set) state.fd_transition_flags = static_cast<uint8_t>(state.fd_transition_flags | HEADING_SYNC_LATCH);
  else state.fd_transition_flags = static_cast<uint8_t>(state.fd_transition_flags & ~HEADING_SYNC_LATCH);
}

// The coupler's buttons, the simulator's autopilot switches and the speed-target trim act once
// the coupler is built; until then the flight director stays off and nothing changes.
void press_coupler_button(CouplerButton) {}
void apply_host_autopilot_changes() {}
void step_speed_targets(float, float) {}

}  // namespace velorin

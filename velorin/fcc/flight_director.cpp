#include "velorin/fcc/flight_director.h"

#include "velorin/fcc/panel_buttons.h"

namespace velorin {
namespace {
constinit FlightDirector state = {};
}  // namespace

constinit const FlightDirector& flight_director = state;

void set_heading_sync_latch(bool set) {
  if (set) state.fd_transition_flags |= HEADING_SYNC_LATCH;
  else state.fd_transition_flags &= ~HEADING_SYNC_LATCH;
}

// The coupler's buttons act once the coupler is built; until then the flight director stays
// off and a press changes nothing.
void press_coupler_button(CouplerButton) {}

}  // namespace velorin

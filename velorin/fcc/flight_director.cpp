#include "velorin/fcc/flight_director.h"

namespace velorin {
namespace {
constinit FlightDirector state = {};
}  // namespace

constinit const FlightDirector& flight_director = state;

void set_heading_sync_latch(bool set) {
  if (set) state.fd_transition_flags |= HEADING_SYNC_LATCH;
  else state.fd_transition_flags &= ~HEADING_SYNC_LATCH;
}

}  // namespace velorin

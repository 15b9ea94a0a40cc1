#include "velorin/state/saved_state.h"

#include "framework/helpers.h"
#include "framework/simulator.h"

namespace velorin {

namespace {
constinit SavedState state = {};
}  // namespace

constinit const SavedState& saved_state = state;

void save_cockpit_state() {
  // The saved-state file is written here once it is built. A file that cannot be created
  // writes nothing, which is all this does for now; the flag is set either way, so the state
  // is written at most once.
  state.saved_state_flags |= saved_state_flag::WRITTEN;
}

void restore_cockpit_state() {
  // The saved-state file is read here once it is built. A file that cannot be opened
  // restores nothing, which is all this does for now; what follows runs either way.
  state.restore_second = cockpit::truncate_to<int16_t>(sim::read(sim::var::clock_second));
  state.saved_state_flags |= saved_state_flag::READ;
}

}  // namespace velorin

#include "velorin/state/saved_state.h"

#include "framework/helpers.h"
#include "framework/services.h"

namespace velorin {

constinit SavedState saved_state = {};

namespace {
constexpr uint32_t TOKEN_CLOCK_SECOND = 0x5;  // simulator clock, whole seconds 0 .. 59
}  // namespace

void save_cockpit_state() {
  // The saved-state file is written here once it is built. A file that cannot be created
  // writes nothing, which is all this does for now; the flag is set either way, so the state
  // is written at most once.
  saved_state.saved_state_flags |= saved_state_flag::WRITTEN;
}

void restore_cockpit_state() {
  // The saved-state file is read here once it is built. A file that cannot be opened
  // restores nothing, which is all this does for now; what follows runs either way.
  saved_state.restore_second = cockpit::truncate_to<int16_t>(host::read(TOKEN_CLOCK_SECOND));
  saved_state.saved_state_flags |= saved_state_flag::READ;
}

}  // namespace velorin

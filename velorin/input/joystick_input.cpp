#include "velorin/input/joystick_input.h"

namespace velorin {
namespace {
constinit ControlInputs state = {};
}  // namespace

constinit const ControlInputs& control_inputs = state;

// The devices are opened in the next change; until then there is no input.
void open_input() {}
void poll_input() {}
void close_input() {}

bool take_go_around_request() {
  const bool requested = state.go_around_request != 0;
  state.go_around_request = 0;
  return requested;
}

}  // namespace velorin

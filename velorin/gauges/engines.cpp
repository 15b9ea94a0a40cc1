#include "velorin/gauges/engines.h"

namespace velorin {

namespace {
constinit EngineState state[2] = {};
constinit Rotor rotor_state = {};
}  // namespace

constinit const EngineState (&engines)[2] = state;
constinit const Rotor& rotor = rotor_state;

}  // namespace velorin

#include "velorin/gauges/engines.h"

namespace velorin {

namespace {
constinit EngineState state[2] = {};
}  // namespace

constinit const EngineState (&engines)[2] = state;

}  // namespace velorin

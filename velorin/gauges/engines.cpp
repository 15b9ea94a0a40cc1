#include "velorin/gauges/engines.h"

namespace velorin {

constinit EngineState engines[2] = {};

}  // namespace velorin

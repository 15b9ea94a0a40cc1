#include "velorin/gauges/warnings.h"

namespace velorin {

constinit Warnings warnings = {};

}  // namespace velorin

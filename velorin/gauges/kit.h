#pragma once

// What every helicopter gauge is written with: the definition builders, the run-time element
// helpers, the simulator client and its vocabulary, the shared rules, plus the module's own
// conventions.

#include "framework/define.h"
#include "framework/elements.h"
#include "framework/format.h"
#include "framework/helpers.h"
#include "framework/simulator.h"
#include "velorin/gauges/registry.h"

namespace velorin {

using namespace gauge;
namespace var = sim::var;
namespace event = sim::event;
using cockpit::limit;
using cockpit::truncate_to;

// Every icon of the helicopter uses icon mode 3.
constexpr IconDef icon(uint32_t bitmap, at position, images count) {
  return gauge::icon(bitmap, position, count).mode(3);
}

// Every helicopter mouse function answers the simulator with 0.
constexpr int32_t MOUSE_DONE = 0;

}  // namespace velorin

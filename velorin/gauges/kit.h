#pragma once

// What every helicopter gauge is written with: the definition builders, the run-time element
// helpers, the host services and the shared rules, plus the module's own conventions.

#include "framework/define.h"
#include "framework/elements.h"
#include "framework/format.h"
#include "framework/helpers.h"
#include "framework/services.h"

namespace velorin {

using namespace gauge;
using cockpit::limit;
using cockpit::truncate_to;

// Every icon of the helicopter uses icon mode 3.
constexpr IconDef icon(uint32_t bitmap, PIXPOINT at, uint32_t count) {
  return gauge::icon(bitmap, at, count).mode(3);
}

// Every helicopter mouse function answers the host with 0.
constexpr int32_t MOUSE_DONE = 0;

}  // namespace velorin

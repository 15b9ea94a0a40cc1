#pragma once

// What every trainer gauge is written with: the definition builders, the run-time element
// helpers, the simulator client and its vocabulary, the shared rules, plus the module's own
// conventions.

#include "framework/define.h"
#include "framework/elements.h"
#include "framework/format.h"
#include "framework/helpers.h"
#include "framework/simulator.h"
#include "qir/gauges/registry.h"

namespace qir {

using namespace gauge;
namespace var = sim::var;
namespace event = sim::event;
using cockpit::limit;
using cockpit::truncate_to;

// Every trainer mouse function answers the simulator with 1.
constexpr int32_t MOUSE_DONE = 1;

// The simulator's engine temperatures come in degrees Rankine and its pressures in pounds
// per square foot; the dials read deg C and psi. The trainer takes 0 deg C as 492 deg R.
constexpr double rankine_to_celsius(double rankine) { return (rankine - 492) * 5 / 9; }
constexpr double psf_to_psi(double psf) { return psf / 144; }  // 144 square inches a square foot

}  // namespace qir

// The opening of a trainer mouse list: the whole-gauge parent carrying the gauge's help
// identifier and the nested help area, opened and closed at once, before the child areas.
#define QIR_HELP_AREAS(help_id, ...) \
  ::gauge::parent(help_id), ::gauge::parent(help_id, {0, 0, __VA_ARGS__}), ::gauge::end_parent()

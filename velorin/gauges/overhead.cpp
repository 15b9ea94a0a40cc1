/*
 * Keeps the overhead switches private and publishes a read-only reference.
 */
#include "velorin/gauges/overhead.h"

namespace velorin {
namespace {
constinit OverheadSwitches state = {};
}  // namespace

constinit const OverheadSwitches& overhead = state;

}  // namespace velorin

#include "velorin/gauges/air_data.h"

namespace velorin {
namespace {
constinit AirData state = {};
}  // namespace

constinit const AirData& air_data = state;

}  // namespace velorin

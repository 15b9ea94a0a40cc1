/*
 * Keeps the air data record private to this file, with two resets as its only writers.
 */
#include "velorin/gauges/air_data.h"

namespace velorin {
namespace {
constinit AirData state = {};
}  // namespace

// Bound at compile time, so static initialisers elsewhere can already read through it.
constinit const AirData& air_data = state;

void reset_airspeed_sample() { state.airspeed_sample = static_cast<float>(state.indicated_airspeed); }
void reset_vertical_speed_sample() { state.vertical_speed_sample = static_cast<float>(state.vertical_speed); }

}  // namespace velorin

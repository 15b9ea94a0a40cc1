/*
 * Keeps the engine and rotor records private: readers get const references, writers two setters.
 */
#include "velorin/gauges/engines.h"

namespace velorin {

namespace {
constinit EngineState state[2] = {};
constinit Rotor rotor_state = {};
}  // namespace

// Bound before any dynamic initialisation, so other files' static initialisers can already read
// through it.
constinit const EngineState (&engines)[2] = state;
constinit const Rotor& rotor = rotor_state;

void set_fuel_lever(int engine, int16_t position) { state[engine].fuel_lever = position; }
void set_engine_running(int engine, bool running) { state[engine].running = running ? 1 : 0; }

}  // namespace velorin

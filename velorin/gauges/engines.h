#pragma once

// The state of the helicopter's two engines, one record per engine: engines[0] is engine 1,
// engines[1] engine 2. Written by the engine model (speeds, torque, T4) and the engine
// controls and fuel system (lever, running flag), restored by the saved-state reader; read
// by the electrical model, the engine instruments and the flight-control computer.
//
// Nothing runs the engine model or the engine controls yet: until they do, every field
// keeps its load value 0 (both engines stopped, free turbines at rest).

#include <cstdint>

namespace velorin {

struct EngineState {
  double ng = 0;           // = 0  percent; gas-generator speed; engine model
  float delta_ng = 0;      // = 0  percent; ng minus the reference Ng; engine model
  float nf = 0;            // = 0  host speed units; free-turbine speed; engine model (saved)
  float torque = 0;        // = 0  percent, 0 .. 120; engine model
  float t4 = 0;            // = 0  T4 dial units, 0 .. 300; gas temperature index; engine model
  int16_t fuel_lever = 0;  // = 0  0 .. 16384; lever position; engine controls (saved)
  int16_t running = 0;     // = 0  0/1; running flag; engine controls and fuel system (saved)
};

// Read-only view; engines.cpp, where the engine model will run, alone writes it.
extern const EngineState (&engines)[2];

// The engine controls and the fuel system set the levers and the running flags through these
// (engine 0 or 1).
void set_fuel_lever(int engine, int16_t position);
void set_engine_running(int engine, bool running);

// The rotor as the engine model leaves it.
struct Rotor {
  int32_t rotor_droop = 0;  // = 0  governor droop term while the rotor droops, else 0; engine model
};

// Read-only view; engines.cpp alone writes it.
extern const Rotor& rotor;

}  // namespace velorin

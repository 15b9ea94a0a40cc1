#pragma once

// The modules' client of the simulator: how every gauge reads the simulation and acts on it.
// All calls go through the PANELS table whose address the simulator wrote into ImportTable;
// before that there is no simulator, and a call changes nothing (a read gives 0).

#include <cstdint>

#include "framework/gauge.h"
#include "framework/vocabulary.h"

namespace sim {

// lookup_var (slot 40): fills var.value with the current value of var.token.
void lookup(MODULE_VAR& var);

// The current value of a host variable, through a record of its own.
double read(Var v);

// trigger_key_event (slot 36). A position given as a double is truncated towards zero.
void send(Event event, int32_t argument = 0);
void send(Event event, double argument);

// initialize_var_by_name (slot 39): the address of the named data block that another module
// registered under `name`, or null while none has.
void* named_block(const char* name);

}  // namespace sim

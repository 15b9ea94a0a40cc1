#pragma once

// The host-service layer: how every gauge reads the simulation and acts on it. All calls go
// through the PANELS table whose address the host wrote into ImportTable; before that there
// is no host, and a call changes nothing (a read gives 0).

#include <cstdint>

#include "framework/gauge.h"

namespace host {

// lookup_var (slot 40): fills var.value with the current value of var.token.
void lookup(MODULE_VAR& var);

// The current value of a host variable, through a record of its own.
double read(uint32_t token);

// trigger_key_event (slot 36). A position given as a double is truncated towards zero.
void send(uint32_t event, int32_t argument = 0);
void send(uint32_t event, double argument);

// initialize_var_by_name (slot 39): the address of the named data block that another module
// registered under `name`, or null while none has.
void* named_block(const char* name);

}  // namespace host

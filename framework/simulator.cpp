/*
 * Thin wrappers over the simulator's table, which is looked up again on each call instead of being
 * kept, so they work as soon as ImportTable is filled.
 */
#include "framework/simulator.h"

#include "framework/frame.h"
#include "framework/helpers.h"

namespace sim {
namespace {

PANELS* panels() { return ImportTable.entries[0].panels; }

}  // namespace

void lookup(MODULE_VAR& var) {
  if (PANELS* p = panels()) p->lookup_var(&var);
}

double read(Var v) {
  MODULE_VAR var{};
  var.token = v.token;
  lookup(var);
  return var.value;
}

void send(Event event, int32_t argument) {
  if (PANELS* p = panels()) p->trigger_key_event(event.id, argument);
}

// The cast yields an int32_t, which selects the overload above rather than this one again.
void send(Event event, double argument) { send(event, cockpit::truncate_to<int32_t>(argument)); }

void* named_block(const char* name) {
  MODULE_VAR var{};
  if (PANELS* p = panels()) p->initialize_var_by_name(&var, name);
  return var.var_ptr;
}

}  // namespace sim

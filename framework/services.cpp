/*
 * Forwards variable reads, key events and block lookups to the PANELS services, fetching the
 * pointer anew on each call and calling nothing while it is null.
 */
#include "framework/services.h"

#include "framework/frame.h"
#include "framework/helpers.h"

namespace host {
namespace {

PANELS* panels() { return ImportTable.entries[0].panels; }

}  // namespace

void lookup(MODULE_VAR& var) {
  if (PANELS* p = panels()) p->lookup_var(&var);
}

double read(uint32_t token) {
  // Zeroed first, so the result is 0.0 while PANELS is null.
  MODULE_VAR var{};
  var.token = token;
  lookup(var);
  return var.value;
}

void send(uint32_t event, int32_t argument) {
  if (PANELS* p = panels()) p->trigger_key_event(event, argument);
}

// For example, 2.9 sends 2, 3e9 sends 2147483647 and NaN sends 0.
void send(uint32_t event, double argument) { send(event, cockpit::truncate_to<int32_t>(argument)); }

void* named_block(const char* name) {
  // Zeroed so that a null PANELS gives a null block address.
  MODULE_VAR var{};
  if (PANELS* p = panels()) p->initialize_var_by_name(&var, name);
  return var.var_ptr;
}

}  // namespace host

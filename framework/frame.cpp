#include "framework/frame.h"

IMPORT_TABLE ImportTable = {{{IMPORT_PANELS_ID, nullptr}, {0, nullptr}}};

namespace frame {
namespace {

ELEMENT_HEADER* entry_0_element() { return table_entry_0()->element_list[0]; }

PANELS* panels() { return ImportTable.entries[0].panels; }

}  // namespace

// All set-up happens in gauge callbacks; the start and end of the module do nothing.
void GAUGE_CALL module_start() {}
void GAUGE_CALL module_end() {}

// No guard for a missing PANELS pointer here: the host fills it before any routine can be
// reached, and a routine reached earlier has no service to forward to in any case.
int32_t GAUGE_CALL query() { return panels()->element_list_query(entry_0_element()); }
int32_t GAUGE_CALL install(uint32_t resource) {
  return panels()->element_list_install(entry_0_element(), resource);
}
int32_t GAUGE_CALL initialize() { return panels()->element_list_initialize(entry_0_element()); }
int32_t GAUGE_CALL update() { return panels()->element_list_update(entry_0_element()); }
int32_t GAUGE_CALL generate(uint32_t phase) {
  return panels()->element_list_generate(entry_0_element(), phase);
}
int32_t GAUGE_CALL draw() { return panels()->element_list_plot(entry_0_element()); }
int32_t GAUGE_CALL kill() { return panels()->element_list_kill(entry_0_element()); }

}  // namespace frame

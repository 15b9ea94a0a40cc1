#pragma once

// The module frame shared by both modules: the exported ImportTable, the empty start and end
// routines, the seven standard routines every gauge header carries, and the library entry
// point. Each module supplies two things the frame calls: `table_entry_0`, the first gauge of
// its table, and `library_entry`, what the module does when the operating system calls its
// library entry point.
//
// Everything a module does happens inside the callbacks the simulator makes through the
// gauge headers; which gauge runs which of the helicopter's models in which phase, and which
// values a reader sees from this frame and which from the last, is written down in
// velorin/MODELS.md.

#include <cstdint>

#include "framework/gauge.h"

// Written by the host before it calls anything in the module; read by every service call.
extern "C" MODULE_EXPORT IMPORT_TABLE ImportTable;

namespace frame {

// Gauge table entry 0 of this module (Power_panel in the helicopter, QIRAirspeed in the
// trainer), defined by the module's registry.
GAUGEHDR* table_entry_0();

// The operating system's library entry: instance handle, reason code, reserved pointer.
// Returns true to let the load go on. Defined by each module.
bool library_entry(void* instance, uint32_t reason, void* reserved);

void GAUGE_CALL module_start();
void GAUGE_CALL module_end();

// Each forwards at once to its element_list_* service on the first element of gauge table
// entry 0, whatever header it was reached through, and returns the service's result.
int32_t GAUGE_CALL query();
int32_t GAUGE_CALL install(uint32_t resource);
int32_t GAUGE_CALL initialize();
int32_t GAUGE_CALL update();
int32_t GAUGE_CALL generate(uint32_t phase);
int32_t GAUGE_CALL draw();
int32_t GAUGE_CALL kill();

}  // namespace frame

#include "framework/pending.h"
PENDING_GAUGE(Probe_a, "Probe_a", 10, 0x1, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
MODULE_EXPORT constinit MODULE_LINKAGE<1> Linkage = {{MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2004}, {&Probe_a, nullptr}};
GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }
bool frame::library_entry(void*, uint32_t, void*) { return true; }

#include "velorin/gauges/registry.h"

#include "framework/frame.h"
#include "framework/pending.h"

// The helicopter's gauge table, in the order of its gauge list: what the simulator, our host,
// the tests and every tool read.
constinit MODULE_LINKAGE<velorin::GAUGE_COUNT> Linkage = {
    {MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2002},
    {
#define GAUGE(ident, ...) &velorin::ident,
#define PENDING(ident, ...) &velorin::ident,
#include "velorin/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
        nullptr,
    },
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }

// The placeholders of the gauges still to be built.
namespace velorin {
using namespace gauge;
#define GAUGE(...)
#define PENDING(ident, name, width_mm, face_bitmap, ...) PLACEHOLDER_GAUGE(ident, face_bitmap, __VA_ARGS__);
#include "velorin/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
}  // namespace velorin

#include "qir/gauges/registry.h"

#include "framework/frame.h"
#include "framework/pending.h"
#include "qir/gauges/kit.h"

// The trainer's gauge table, in the order of its gauge list: what the simulator, our host,
// the tests and every tool read.
constinit MODULE_LINKAGE<qir::GAUGE_COUNT> Linkage = {
    {MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2004},
    {
#define GAUGE(ident, ...) &qir::ident,
#define PENDING(ident, ...) &qir::ident,
#include "qir/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
        nullptr,
    },
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }

// The placeholders of the gauges still to be built.
namespace qir {
using namespace gauge;
#define GAUGE(...)
#define PENDING(ident, name, width_mm, face_bitmap, ...) PLACEHOLDER_GAUGE(ident, face_bitmap, __VA_ARGS__);
#include "qir/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
}  // namespace qir

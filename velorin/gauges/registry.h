#pragma once

// The module's gauges as its gauge list (gauge_list.def) names them: a header for each,
// defined in the gauge's own file (or, for a gauge still to be built, in registry.cpp), its
// entry (name and default width), the count, and Linkage, the gauge table the simulator reads.

#include <cstddef>

#include "framework/define.h"
#include "framework/gauge.h"

namespace velorin {

#define GAUGE(ident, name, width_mm) extern GAUGEHDR ident;
#define PENDING(ident, name, width_mm, ...) extern GAUGEHDR ident;
#include "velorin/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING

namespace gauge_entry {
#define GAUGE(ident, name, width_mm) inline constexpr ::gauge::GaugeEntry ident{name, width_mm};
#define PENDING(ident, name, width_mm, ...) GAUGE(ident, name, width_mm)
#include "velorin/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
}  // namespace gauge_entry

inline constexpr size_t GAUGE_COUNT = 0
#define GAUGE(...) +1
#define PENDING(...) +1
#include "velorin/gauges/gauge_list.def"
#undef GAUGE
#undef PENDING
    ;

}  // namespace velorin

extern "C" MODULE_EXPORT MODULE_LINKAGE<velorin::GAUGE_COUNT> Linkage;

// Power_panel, until its switches and electrical model are written here.

#include "framework/pending.h"

namespace velorin {

PENDING_GAUGE(Power_panel, "Power_panel", 150, 0x1000, gauge::parent(), gauge::end_parent(), gauge::end_of_list());

}  // namespace velorin

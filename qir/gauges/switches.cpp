// QIRSwitches, until its switches are written here.

#include "framework/pending.h"

namespace qir {

PENDING_GAUGE(QIRSwitches, "QIRSwitches", 100, 0x1100,
              gauge::parent(0xAB45), gauge::end_parent(), gauge::end_of_list());

}  // namespace qir

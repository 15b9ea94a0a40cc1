// The helicopter's artwork sheet, its autopilot panels: how each of their bitmaps is painted. This file is
// not part of the module: the artwork generator (tools/artwork) paints from it at build time.

#include "tools/artwork/sheet.h"

namespace artwork {

std::span<const Entry> velorin_autopilot_entries() { return {}; }

}  // namespace artwork

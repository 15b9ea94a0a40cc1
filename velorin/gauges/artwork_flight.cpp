// The helicopter's artwork sheet, its attitude and heading instruments: how each of their bitmaps is painted. This file is
// not part of the module: the artwork generator (tools/artwork) paints from it at build time.

#include "tools/artwork/sheet.h"

namespace artwork {

std::span<const Entry> velorin_flight_entries() { return {}; }

}  // namespace artwork

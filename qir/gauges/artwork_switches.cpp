// The trainer's artwork sheet, its switch panel: how each of its bitmaps is painted. This file
// is not part of the module: the artwork generator (tools/artwork) paints from it at build time.

#include "tools/artwork/sheet.h"

namespace artwork {

std::span<const Entry> qir_switch_entries() { return {}; }

}  // namespace artwork

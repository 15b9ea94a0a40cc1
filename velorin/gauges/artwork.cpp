// The helicopter's artwork sheet: how each bitmap of the module is painted. This file is not
// part of the module: the artwork generator (tools/artwork) paints from it at build time, and
// the bitmaps go into the module's resources.

#include "tools/artwork/sheet.h"

namespace artwork {

const Sheet& velorin_sheet() {
  static const Sheet sheet{"Velorin", {}, {}};
  return sheet;
}

}  // namespace artwork

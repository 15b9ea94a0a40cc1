// The trainer's artwork sheet: how each bitmap of the module is painted. This file is not part
// of the module: the artwork generator (tools/artwork) paints from it at build time, and the
// bitmaps go into the module's resources.

#include "tools/artwork/sheet.h"

namespace artwork {
namespace {

gaugehost::Bitmap background(const Use&) {
  Canvas c(640, 400);
  c.fill(PANEL);
  c.text(320, 200, "QIR", 60, PANEL_EDGE, Align::CENTRE, true);
  return c.bitmap();
}

gaugehost::Bitmap thumbnail(const Use&) {
  Canvas c(64, 40);
  c.fill(PANEL);
  c.text(32, 20, "QIR", 16, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

const Entry ENTRIES[] = {
    {0, nullptr},
};

const NamedEntry NAMED[] = {
    {"QIR_BACKGROUND", 640, 400, background},
    {"QIR_THUMBNAIL", 64, 40, thumbnail},
};

}  // namespace

const Sheet& qir_sheet() {
  static const Sheet sheet{"QIR", std::span<const Entry>(ENTRIES, 0), NAMED};
  return sheet;
}

}  // namespace artwork

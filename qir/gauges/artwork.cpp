// The trainer's artwork sheet: its entries gathered from the files that paint each group of
// gauges, and the module's two named bitmaps. This file is not part of the module: the artwork
// generator (tools/artwork) paints from it at build time.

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

}  // namespace

const Sheet& qir_sheet() {
  static const Sheet sheet = [] {
    Sheet s{"QIR", {}, {{"QIR_BACKGROUND", 640, 400, background}, {"QIR_THUMBNAIL", 64, 40, thumbnail}}};
    for (std::span<const Entry> part : {qir_nav_entries(), qir_instrument_entries(), qir_switch_entries()})
      s.entries.insert(s.entries.end(), part.begin(), part.end());
    return s;
  }();
  return sheet;
}

}  // namespace artwork

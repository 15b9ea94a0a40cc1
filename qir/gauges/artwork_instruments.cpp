// The trainer's artwork sheet, its instruments: how each of their bitmaps is painted. This file
// is not part of the module: the artwork generator (tools/artwork) paints from it at build time,
// and the bitmaps go into the module's resources.

#include "tools/artwork/dial.h"
#include "tools/artwork/sheet.h"

namespace artwork {
namespace {

// The round instruments of the trainer: a 470-pixel face, the dial about (235, 235).
constexpr int32_t INSTRUMENT = 470;
constexpr double CENTRE = 235, RADIUS = 232;

// AIRSPEED KNOTS: the white, green and yellow arcs, the red line, ticks every 5 kt and the
// marks' values, on the needle's own scale.
gaugehost::Bitmap airspeed_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale s(use.as<ELEMENT_NEEDLE>(use.find(0x1005)));
  s.band(c, 40, 85, 190, 204, WHITE);     // flaps
  s.band(c, 50, 130, 204, 216, GREEN);    // normal operating
  s.band(c, 130, 160, 204, 216, YELLOW);  // caution
  s.ticks(c, 40, 200, 5, 196, 216, 2);
  s.ticks(c, 40, 200, 10, 180, 216, 3.5);
  s.band(c, 159, 161, 176, 218, RED);     // never exceed
  s.labels(c, {40, 60, 80, 100, 120, 140, 160, 180, 200}, 150, 26);
  c.text(CENTRE, 300, "AIRSPEED", 22, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 328, "KNOTS", 18, GREY);
  return c.bitmap();
}

gaugehost::Bitmap white_needle(const Use& use) { return paint_needle(use.element()->offset, WHITE); }

const Entry ENTRIES[] = {
//   bitmap   painter           what it is
    {0x1000,  airspeed_face},   // AIRSPEED KNOTS
    {0x1005,  white_needle},    // its needle
};

}  // namespace

std::span<const Entry> qir_instrument_entries() { return ENTRIES; }

}  // namespace artwork

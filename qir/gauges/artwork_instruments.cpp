// The trainer's artwork sheet, its instruments: how each of their bitmaps is painted. This file
// is not part of the module: the artwork generator (tools/artwork) paints from it at build time,
// and the bitmaps go into the module's resources.
//
// Scales follow the needles' own tables (DialScale); positions, pivots, windows and travels
// come from the gauges' elements. What only the artwork knows is here: legends, colours, the
// coloured ranges and the shapes of the parts.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tools/artwork/dial.h"
#include "tools/artwork/instruments.h"
#include "tools/artwork/sheet.h"

namespace artwork {
namespace {

// The round instruments of the trainer: a 470-pixel face, the dial about (235, 235).
constexpr int32_t INSTRUMENT = 470;
constexpr double CENTRE = 235, RADIUS = 232;

constexpr uint32_t FLOW = 0xf0b030;  // the fuel flow needle and its scale

const ELEMENT_NEEDLE& needle_of(const Use& use, uint32_t bitmap) {
  return use.as<ELEMENT_NEEDLE>(use.find(bitmap));
}

std::string signed_label(double v) { return v > 0 ? "+" + number_label(v) : number_label(v); }

// AIRSPEED KNOTS: the white, green and yellow arcs, the red line, ticks every 5 kt and the
// marks' values, on the needle's own scale.
gaugehost::Bitmap airspeed_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale s(needle_of(use, 0x1005));
  s.band(c, 40, 85, 190, 204, WHITE);     // flaps
  s.band(c, 50, 130, 204, 216, GREEN);    // normal operating
  s.band(c, 130, 160, 204, 216, YELLOW);  // caution
  s.ticks(c, 40, 200, 5, 196, 216, 2);
  s.ticks(c, 40, 200, 10, 180, 216, 3.5);
  s.band(c, 159, 161, 176, 218, RED);  // never exceed
  s.labels(c, {40, 60, 80, 100, 120, 140, 160, 180, 200}, 150, 26);
  c.text(CENTRE, 300, "AIRSPEED", 22, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 328, "KNOTS", 18, GREY);
  return c.bitmap();
}

gaugehost::Bitmap white_needle(const Use& use) { return paint_needle(use.element()->offset, WHITE); }
gaugehost::Bitmap flow_needle(const Use& use) { return paint_needle(use.element()->offset, FLOW, 40, 0.8); }
gaugehost::Bitmap manifold_needle(const Use& use) {
  return paint_needle(use.element()->offset, WHITE, 40, 0.8);
}
// The two small dials on one face: each about its own needle's pivot near the face's edge, its
// scale in the middle of the face, back to back with the other one.
struct Band {
  double from, to;
  uint32_t colour;
};

struct SideDial {
  uint32_t needle;             // the needle whose table the scale follows
  double from, to, step;       // ticks
  std::vector<double> labels;  // each with a longer tick
  std::vector<Band> bands;
  double red_line;     // a limit, or NaN for none
  const char* legend;  // over the pivot
  const char* unit;    // under it
  std::string (*text)(double) = nullptr;
};

constexpr double NONE = std::numeric_limits<double>::quiet_NaN();
constexpr double SIDE_TICKS = 136;  // outer end of the ticks, from each pivot

void side_dial(Canvas& c, const Use& use, const SideDial& d) {
  const DialScale s(needle_of(use, d.needle));
  for (const Band& b : d.bands) s.band(c, b.from, b.to, SIDE_TICKS - 9, SIDE_TICKS, b.colour);
  s.ticks(c, d.from, d.to, d.step, SIDE_TICKS - 9, SIDE_TICKS, 2);
  for (double v : d.labels) c.tick(s.cx(), s.cy(), s.degrees(v), SIDE_TICKS - 18, SIDE_TICKS, 3.5, WHITE);
  if (!std::isnan(d.red_line))
    c.tick(s.cx(), s.cy(), s.degrees(d.red_line), SIDE_TICKS - 20, SIDE_TICKS + 2, 4, RED);
  std::function<std::string(double)> text;
  if (d.text != nullptr) text = d.text;
  s.labels_inside(c, d.labels, SIDE_TICKS - 24, 20, WHITE, text);
  const double inwards = s.cx() < CENTRE ? 16 : -16;
  c.text(s.cx() + inwards, s.cy() - 100, d.legend, 19, WHITE, Align::CENTRE, true);
  c.text(s.cx() + inwards, s.cy() + 100, d.unit, 16, GREY);
}

gaugehost::Bitmap dual_face(const Use& use, const SideDial& left, const SideDial& right,
                            const char* title = "", const char* subtitle = "") {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  side_dial(c, use, left);
  side_dial(c, use, right);
  c.text(CENTRE, 70, title, 22, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 98, subtitle, 16, GREY);
  return c.bitmap();
}

// EGT, OAT: exhaust gas in degrees F on the left, outside air in degrees C on the right.
gaugehost::Bitmap egt_oat_face(const Use& use) {
  return dual_face(use, {0x1020, 1200, 1700, 50, {1200, 1400, 1600}, {}, NONE, "EGT", "\u00b0F"},
                   {0x1025, -40, 40, 5, {-40, -20, 0, 20, 40}, {}, NONE, "OAT", "\u00b0C"});
}

// AMP, VOLT: the ammeter about zero on the left, the voltmeter on the right.
gaugehost::Bitmap amp_volt_face(const Use& use) {
  return dual_face(use, {0x1030, -40, 40, 10, {-40, 0, 40}, {}, NONE, "AMP", "", signed_label},
                   {0x1035, 0, 40, 2, {0, 20, 30, 40}, {{26, 30, GREEN}}, NONE, "VOLT", ""});
}

// FUEL LTRS, LH, RH: the left and right tanks, red at empty.
gaugehost::Bitmap fuel_face(const Use& use) {
  return dual_face(use, {0x1040, 0, 60, 5, {0, 20, 40, 60}, {{0, 4, RED}}, NONE, "LH", ""},
                   {0x1045, 0, 60, 5, {0, 20, 40, 60}, {{0, 4, RED}}, NONE, "RH", ""}, "FUEL", "LTRS");
}

// FUEL PRESS psi, CHT deg C.
gaugehost::Bitmap fuel_press_cht_face(const Use& use) {
  return dual_face(use, {0x1060, 0, 60, 5, {0, 20, 40, 60}, {}, NONE, "FUEL PRESS", "psi"},
                   {0x1065, 0, 300, 25, {0, 100, 200, 300}, {{100, 230, GREEN}}, 245, "CHT", "\u00b0C"});
}

// OIL TEMP, PRESS: temperature in degrees C on the left, pressure in psi on the right.
gaugehost::Bitmap oil_face(const Use& use) {
  return dual_face(use,
                   {0x1075, 40, 130, 10, {40, 60, 80, 100, 130}, {{60, 110, GREEN}}, 118, "TEMP", "\u00b0C"},
                   {0x1070, 0, 120, 10, {0, 30, 60, 90, 120}, {{60, 90, GREEN}}, 115, "PRESS", "psi"}, "OIL");
}

// The small dials' needles: a blade from the pivot at the face's edge into the middle.
gaugehost::Bitmap side_needle(const Use& use) {
  return pointer_needle(use.element()->offset, Pointing::RIGHT,
                        {.length = SIDE_TICKS - 4, .tail = 24, .half_width = 6, .colour = WHITE, .hub = 10});
}

// MANIFOLD PRESSURE, FUEL FLOW: one pivot, manifold pressure round the top in white, fuel
// flow round the bottom in the fuel flow needle's colour.
gaugehost::Bitmap fuel_flow_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale mp(needle_of(use, 0x1055)), ff(needle_of(use, 0x1050));
  mp.band(c, 15, 25, 204, 216, GREEN);
  mp.ticks(c, 0, 10, 5, 200, 216, 2);
  mp.ticks(c, 10, 35, 1, 200, 216, 2);
  mp.ticks(c, 10, 35, 5, 184, 216, 3.5);
  mp.labels_inside(c, {10, 15, 20, 25, 30, 35}, 176, 26);
  ff.ticks(c, 0, 70, 5, 200, 216, 2, FLOW);
  ff.ticks(c, 0, 70, 10, 184, 216, 3.5, FLOW);
  ff.labels_inside(c, {0, 20, 30, 40, 50, 60, 70}, 176, 24, FLOW);
  c.text(CENTRE, 142, "MANIFOLD", 19, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 166, "PRESSURE", 19, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 118, "IN HG", 14, GREY);
  c.text(CENTRE, 318, "FUEL FLOW", 19, FLOW, Align::CENTRE, true);
  return c.bitmap();
}

// R.P.M. x100: 0 to 30 round the dial, green for cruise and the red line.
gaugehost::Bitmap rpm_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale s(needle_of(use, 0x1080));
  s.band(c, 2100, 2700, 204, 216, GREEN);
  s.ticks(c, 0, 3000, 100, 200, 216, 2);
  s.ticks(c, 0, 3000, 500, 182, 216, 4);
  s.band(c, 2690, 2710, 178, 218, RED);
  const auto hundreds = [](double rpm) { return number_label(rpm / 100); };
  s.labels_inside(c, {0, 500, 1000, 1500, 2000, 2500, 3000}, 172, 30, WHITE, hundreds);
  c.text(CENTRE, 140, "R.P.M.", 22, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 166, "x100", 17, GREY);
  return c.bitmap();
}

// clang-format off
const Entry ENTRIES[] = {
//   bitmap   painter                what it is
    {0x1000,  airspeed_face},        // AIRSPEED KNOTS
    {0x1005,  white_needle},         // its needle
    {0x101a,  egt_oat_face},         // EGT, OAT
    {0x1020,  side_needle},          // EGT
    {0x1025,  side_needle},          // OAT
    {0x102a,  amp_volt_face},        // AMP, VOLT
    {0x1030,  side_needle},          // amp
    {0x1035,  side_needle},          // volt
    {0x103a,  fuel_face},            // FUEL LTRS, LH, RH
    {0x1040,  side_needle},          // LH
    {0x1045,  side_needle},          // RH
    {0x104a,  fuel_flow_face},       // MANIFOLD PRESSURE, FUEL FLOW
    {0x1050,  flow_needle},          // fuel flow
    {0x1055,  manifold_needle},      // manifold pressure
    {0x105a,  fuel_press_cht_face},  // FUEL PRESS psi, CHT deg C
    {0x1060,  side_needle},          // fuel pressure
    {0x1065,  side_needle},          // CHT
    {0x106a,  oil_face},             // OIL TEMP, PRESS
    {0x1070,  side_needle},          // pressure
    {0x1075,  side_needle},          // temperature
    {0x107a,  rpm_face},             // R.P.M. x100
    {0x1080,  white_needle},
};
// clang-format on

}  // namespace

std::span<const Entry> qir_instrument_entries() { return ENTRIES; }

}  // namespace artwork

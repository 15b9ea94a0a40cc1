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

constexpr uint32_t FLOW = 0xf0b030;      // the fuel flow needle and its scale
constexpr uint32_t RECORDER = 0x8c9096;  // the accelerometer's recording needles
constexpr uint32_t SKY = 0x3b83cf;
constexpr uint32_t GROUND = 0x7b4d26;
constexpr uint32_t SYMBOL = 0xf08a1c;  // the attitude indicator's miniature aircraft
constexpr uint32_t CASE = 0x25282b;    // an instrument's case around its window
constexpr uint32_t CASE_RIM = 0x5a5f64;
constexpr uint32_t TUBE = 0xd9dccd;  // the inclinometer's liquid

const ELEMENT_NEEDLE& needle_of(const Use& use, uint32_t bitmap) {
  return use.as<ELEMENT_NEEDLE>(use.find(bitmap));
}

// The n-th element of the gauge drawn from `bitmap` (the switch and the rocker share theirs).
const ELEMENT_HEADER& nth_of(const Use& use, uint32_t bitmap, int n) {
  for (const auto& e : use.elements)
    if (e.element->bitmap == bitmap && n-- == 0) return *e.element;
  return *use.element();
}

const ELEMENT_STRING* first_string(const Use& use) {
  for (size_t i = 0; i < use.elements.size(); ++i)
    if (use.elements[i].element->kind == ELEMENT_KIND_STRING) return &use.as<ELEMENT_STRING>(i);
  return nullptr;
}

// The knob at the lower left of a dial, under the areas that turn or push it.
void setting_knob(Canvas& c, const Use& use) {
  const PIXBOX b = clicked_box(*use.gauge);
  knurled_knob(c, b.x + b.w / 2.0, b.y + b.h / 2.0, std::min(b.w, b.h) / 2.0 - 1);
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
gaugehost::Bitmap recording_needle(const Use& use) {
  return paint_needle(use.element()->offset, RECORDER, 40, 0.6);
}

// ALTITUDE 0..9: hundreds of feet round the dial (the hundreds hand turns once in 1000 ft),
// ticks every 20 ft, the barometric setting's window framed, its knob at the lower left.
gaugehost::Bitmap altimeter_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  const ELEMENT_NEEDLE& hundreds = needle_of(use, 0x1015);
  const DialScale s(hundreds.header.position.x, hundreds.header.position.y, 36);  // 36 degrees a digit
  setting_knob(c, use);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  s.ticks(c, 0, 9.8, 0.2, 204, 216, 2);
  s.ticks(c, 0, 9.5, 0.5, 196, 216, 2.5);
  s.ticks(c, 0, 9, 1, 184, 216, 4);
  s.labels(c, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 160, 40);
  if (const ELEMENT_STRING* window = first_string(use)) {
    const double wx = window->header.position.x, wy = window->header.position.y;
    c.rounded_rect(wx - 5, wy - 5, window->box.x + 10, window->box.y + 10, 6, 0x2a2d30, 0x6a7076, 2);
    c.text(wx + window->box.x / 2.0, wy + window->box.y + 20, "MB", 15, GREY, Align::CENTRE, true);
  }
  c.text(CENTRE, 150, "ALTITUDE", 20, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 330, "100 FEET", 16, GREY);
  return c.bitmap();
}

// The altimeter's hands, all on the same pivot: each painted pointing up from it.
gaugehost::Bitmap ten_thousands_hand(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, p.y + 30);
  const double x = p.x, y = p.y;
  c.line(x, y + 24, x, 24, 3, WHITE);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x, 24);  // the wide arrow head that stands out at the dial's edge
  cairo_line_to(cr, x - 13, 2);
  cairo_line_to(cr, x + 13, 2);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  return c.bitmap();
}

gaugehost::Bitmap thousands_hand(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, p.y + 30);
  const double x = p.x, y = p.y;
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x - 9, y + 22);  // short and broad
  cairo_line_to(cr, x - 13, y - 60);
  cairo_line_to(cr, x, y - 112);
  cairo_line_to(cr, x + 13, y - 60);
  cairo_line_to(cr, x + 9, y + 22);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  return c.bitmap();
}

gaugehost::Bitmap hundreds_hand(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  return pointer_needle(p, Pointing::UP,
                        {.length = p.y - 8.0, .tail = 28, .half_width = 7, .colour = WHITE, .hub = 13});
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
  c.text(CENTRE, 190, "IN HG", 14, GREY);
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

// VERTICAL SPEED x100 FT per MIN: 0 at nine o'clock, climb above, descent below.
gaugehost::Bitmap vsi_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale s(needle_of(use, 0x108a));
  s.ticks(c, -20, 20, 1, 202, 216, 2);
  s.ticks(c, -20, 20, 5, 182, 216, 4);
  const auto hundreds = [](double v) { return number_label(std::fabs(v)); };
  s.labels_inside(c, {-20, -15, -10, -5, 0, 5, 10, 15, 20}, 174, 30, WHITE, hundreds);
  double x, y;
  polar(s.cx(), s.cy(), s.degrees(2.5), 120, x, y);
  c.text(x, y, "UP", 17, WHITE, Align::CENTRE, true);
  polar(s.cx(), s.cy(), s.degrees(-2.5), 120, x, y);
  c.text(x, y, "DOWN", 17, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 150, "VERTICAL SPEED", 18, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 320, "x100 FT per MIN", 15, GREY);
  return c.bitmap();
}

// ACCELEROMETER: g from -5 to 10, 1 g at nine o'clock; the reset knob at the lower left.
gaugehost::Bitmap accelerometer_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  setting_knob(c, use);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const DialScale s(needle_of(use, 0x1095));
  s.ticks(c, -5, 10, 0.5, 202, 216, 2);
  s.ticks(c, -5, 10, 1, 186, 216, 4);
  s.band(c, 0.96, 1.04, 170, 218, WHITE);
  s.labels_inside(c, {-4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 178, 26);
  c.text(CENTRE, 318, "ACCELEROMETER", 18, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 344, "G UNITS", 15, GREY);
  return c.bitmap();
}

// The attitude indicator. Its window is the horizon sprite's square; the horizon card turns
// about its middle and slides 2 pixels a degree of pitch, the bank ring turns with it, and the
// miniature aircraft is drawn over both. Our host shows a sprite's texture only as far up and
// left of its centre as the centre lies in the texture, so the card cannot carry sky far
// above its horizon: the face is sky under the window instead, and the card carries the
// ground, the horizon and the ladder with only as much sky as the ladder needs. Where the
// card slides down, the face's sky shows above it, always on the sky side; where it slides
// up, its sky stays inside the bank ring. The bank ring carries the case round the window out
// to the square's corners, so that it covers the card wherever the card reaches past it.
constexpr double PITCH_STOP_DEG = 43;  // the horizon card stops here either way
constexpr double HORIZON_R = 98;       // the window within the bank ring
constexpr double BANK_RING_R = 122;    // the bank ring's outer edge
constexpr double BEZEL_R = 126;

struct AttitudeWindow {
  double x0, y0;  // the window's top left
  double half;    // half its side
  double cx, cy;  // its middle: the horizon's centre
};

AttitudeWindow attitude_window(const Use& use) {
  const auto& horizon = use.as<ELEMENT_SPRITE>(use.find(0x10a0));
  const double x0 = horizon.header.position.x, y0 = horizon.header.position.y, half = horizon.header.offset.x;
  return {x0, y0, half - x0, half, static_cast<double>(horizon.header.offset.y)};
}

void bezel(Canvas& c, double cx, double cy) {
  c.ring(cx, cy, BEZEL_R, 5, CASE_RIM);
  c.ring(cx, cy, BEZEL_R + 3, 1.5, 0x2e3236);
}

gaugehost::Bitmap attitude_face(const Use& use) {
  const AttitudeWindow w = attitude_window(use);
  const int32_t size = static_cast<int32_t>(2 * w.cx);
  Canvas c(size, size);
  c.rounded_rect(1, 1, size - 2, size - 2, 30, CASE, 0x3a3e42, 2);
  c.circle(w.cx, w.cy, BANK_RING_R + 1, SKY);
  bezel(c, w.cx, w.cy);
  // The fixed bank index, above the bank ring's top, where no sprite covers the face.
  cairo_t* cr = c.cr();
  cairo_move_to(cr, w.cx, w.y0 - 1);
  cairo_line_to(cr, w.cx - 9, 3);
  cairo_line_to(cr, w.cx + 9, 3);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  return c.bitmap();
}

// The horizon card: the ground below the horizon line, as far down as the window shows it
// between the pitch stops, and the sky above it up to the ladder's top; the ladder every 5
// degrees to 20 either way.
constexpr int LADDER_DEG = 20;

gaugehost::Bitmap horizon_card(const Use& use) {
  const auto& horizon = use.as<ELEMENT_SPRITE>(use.index);
  const double half = horizon.header.offset.x, per_deg = horizon.y_scale, travel = PITCH_STOP_DEG * per_deg;
  const double reach = HORIZON_R + 4, sky = std::ceil(LADDER_DEG * per_deg + 8);
  Canvas c(static_cast<int32_t>(2 * half), static_cast<int32_t>(half + travel + reach + 2));
  cairo_t* cr = c.cr();
  cairo_translate(cr, half, horizon.header.offset.y);  // the card's middle, on the horizon
  cairo_save(cr);
  cairo_rectangle(cr, -reach - 1, 0, 2 * reach + 2, travel + reach + 1);
  cairo_clip(cr);
  c.rounded_rect(-reach, -travel - reach, 2 * reach, 2 * (travel + reach), reach, GROUND);
  cairo_restore(cr);
  c.rect(-reach, -sky, 2 * reach, sky, SKY);  // square edges on whole pixels: no dark seam
  c.line(-reach, 0, reach, 0, 3, WHITE);
  for (int deg = 5; deg <= LADDER_DEG; deg += 5) {
    const bool ten = deg % 10 == 0;
    const double half_len = ten ? 34 : 14, y = deg * per_deg;
    for (double side : {-1.0, 1.0}) {
      c.line(-half_len, -side * y, half_len, -side * y, 2, WHITE);
      if (!ten) continue;
      c.text(-half_len - 14, -side * y, std::to_string(deg), 13, WHITE, Align::CENTRE, true);
      c.text(half_len + 14, -side * y, std::to_string(deg), 13, WHITE, Align::CENTRE, true);
    }
  }
  return c.bitmap();
}

// The bank ring: sky and ground round the window, with the bank marks at 10, 20, 30, 45, 60
// and 90 degrees either side and the index triangle at the top, in the case that reaches to
// the square's corners (scaled by the sprite's texture scale, as our host draws it).
gaugehost::Bitmap bank_ring(const Use& use) {
  const auto& ring = use.as<ELEMENT_SPRITE>(use.index);
  const double half = ring.header.offset.x, scale = static_cast<double>(ring.texture_x_scale);
  const double corner = half * std::sqrt(2.0) / scale;  // the square's corner, in the texture
  const int32_t size = static_cast<int32_t>(std::ceil(half + corner + 2));
  Canvas c(size, size);
  c.fill(CASE);
  cairo_t* cr = c.cr();
  cairo_translate(cr, half, ring.header.offset.y);
  cairo_scale(cr, 1 / scale, 1 / scale);  // from here on in the window's pixels
  bezel(c, 0, 0);
  c.arc_band(0, 0, HORIZON_R, BANK_RING_R, 270, 450, SKY);
  c.arc_band(0, 0, HORIZON_R, BANK_RING_R, 90, 270, GROUND);
  // The window's edge: a dark rim, then the window itself cut out without shading, so that
  // no dark seam is left inside the rim.
  c.ring(0, 0, HORIZON_R + 1, 2.5, 0x1c1f22);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  c.circle(0, 0, HORIZON_R, KEY);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  for (double side : {-1.0, 1.0}) {
    for (double deg : {10.0, 20.0}) c.tick(0, 0, side * deg, BANK_RING_R - 13, BANK_RING_R, 3, WHITE);
    for (double deg : {30.0, 60.0}) c.tick(0, 0, side * deg, HORIZON_R + 2, BANK_RING_R, 4.5, WHITE);
    c.tick(0, 0, side * 90, HORIZON_R + 8, BANK_RING_R, 4.5, WHITE);
    double x, y, xl, yl, xr, yr;  // a small triangle at 45 degrees
    polar(0, 0, side * 45, BANK_RING_R - 14, x, y);
    polar(0, 0, side * 45 - 3.2, BANK_RING_R - 1, xl, yl);
    polar(0, 0, side * 45 + 3.2, BANK_RING_R - 1, xr, yr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, xl, yl);
    cairo_line_to(cr, xr, yr);
    cairo_close_path(cr);
    fill_path(c, WHITE);
  }
  cairo_move_to(cr, 0, -BANK_RING_R + 1);  // the index at the top, under the case's pointer
  cairo_line_to(cr, -11, -HORIZON_R - 3);
  cairo_line_to(cr, 11, -HORIZON_R - 3);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  return c.bitmap();
}

// The miniature aircraft: wings and a centre dot at the window's middle, in a bitmap placed at
// the face's corner that the moving image raises and lowers.
gaugehost::Bitmap miniature_aircraft(const Use& use) {
  const AttitudeWindow w = attitude_window(use);
  const PIXPOINT at = use.element()->position;
  const double cx = w.cx - at.x, cy = w.cy - at.y;
  Canvas c(static_cast<int32_t>(2 * cx), static_cast<int32_t>(cy + 24));
  c.rounded_rect(cx - 84, cy - 4, 60, 8, 3, SYMBOL, 0x7a3e08, 1);
  c.rounded_rect(cx + 24, cy - 4, 60, 8, 3, SYMBOL, 0x7a3e08, 1);
  c.line(cx - 28, cy + 2, cx, cy + 16, 5, SYMBOL);  // the shallow V under the dot
  c.line(cx, cy + 16, cx + 28, cy + 2, 5, SYMBOL);
  c.circle(cx, cy, 5.5, SYMBOL, 0x7a3e08, 1);
  return c.bitmap();
}

// The turn coordinator: the wing marks for level flight and a rate-one turn, and the
// inclinometer's tube along the ball's travel with its two reference wires.
constexpr double RATE_ONE_BANK_DEG = 15;  // a rate-one turn banks the miniature aircraft this far
constexpr double BALL_R = 17;

gaugehost::Bitmap turn_face(const Use& use) {
  Canvas c(INSTRUMENT, INSTRUMENT);
  round_instrument(c, CENTRE, CENTRE, RADIUS);
  const ELEMENT_NEEDLE& aircraft = needle_of(use, 0x1233);
  const double ax = aircraft.header.position.x, ay = aircraft.header.position.y;
  for (double deg : {90.0, 270.0, 90 + RATE_ONE_BANK_DEG, 270 - RATE_ONE_BANK_DEG})
    c.tick(ax, ay, deg, 154, 184, 8, WHITE);
  double x, y;
  polar(ax, ay, 270 - RATE_ONE_BANK_DEG, 200, x, y);
  c.text(x, y, "L", 26, WHITE, Align::CENTRE, true);
  polar(ax, ay, 90 + RATE_ONE_BANK_DEG, 200, x, y);
  c.text(x, y, "R", 26, WHITE, Align::CENTRE, true);
  const auto& ball = use.as<ELEMENT_MOVING_IMAGE>(use.find(0x1231));
  const double left = ball.header.position.x + ball.x_min, right = ball.header.position.x + ball.x_max;
  const double mid = ax - ball.header.position.x;  // the ball in its bitmap, centred at rest
  const double tube_y = ball.header.position.y + BALL_R + 3;
  c.rounded_rect(left + mid - BALL_R - 8, tube_y - BALL_R - 5, right - left + 2 * BALL_R + 16,
                 2 * BALL_R + 10, BALL_R + 5, TUBE, 0x6a7076, 2.5);
  for (double side : {-1.0, 1.0})
    c.line(ax + side * (BALL_R + 3), tube_y - BALL_R - 4, ax + side * (BALL_R + 3), tube_y + BALL_R + 4, 2.5,
           DARK);
  c.text(CENTRE, 110, "TURN COORDINATOR", 18, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 370, "2 MIN", 18, WHITE, Align::CENTRE, true);
  c.text(CENTRE, 396, "NO PITCH INFORMATION", 11, GREY);
  return c.bitmap();
}

// The ball, centred in a bitmap that reaches from the ball's place to the face's middle, so
// that at rest it sits between the wires.
gaugehost::Bitmap turn_ball(const Use& use) {
  const auto& aircraft = needle_of(use, 0x1233);
  const double mid = aircraft.header.position.x - use.element()->position.x;
  Canvas c(static_cast<int32_t>(2 * mid), static_cast<int32_t>(2 * BALL_R + 6));
  c.circle(mid, BALL_R + 3, BALL_R, 0x1c1c1c, 0x0c0c0c, 1);
  c.circle(mid - 5, BALL_R - 3, 4, 0x5a5a5a);
  return c.bitmap();
}

// The miniature aircraft seen from behind, painted with its fin to the right of the pivot:
// our host turns a bitmap that points right a quarter turn back, so that it flies level at 0.
gaugehost::Bitmap turn_aircraft(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  const double x = p.x, y = p.y, span = p.y - 6.0;
  Canvas c(p.x + 52, 2 * p.y);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x - 6, y - span);  // the wings, tapering to their tips
  cairo_line_to(cr, x + 2, y - span);
  cairo_line_to(cr, x + 8, y);
  cairo_line_to(cr, x + 2, y + span);
  cairo_line_to(cr, x - 6, y + span);
  cairo_line_to(cr, x - 8, y);
  cairo_close_path(cr);
  cairo_move_to(cr, x, y - 10);  // the fin
  cairo_line_to(cr, x + 44, y - 4);
  cairo_line_to(cr, x + 44, y + 4);
  cairo_line_to(cr, x, y + 10);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  c.circle(x, y, 15, WHITE, 0x8a9096, 1.5);
  c.circle(x, y, 5, 0x8a9096);
  return c.bitmap();
}

// The compass slaving panel: FREE and SLV over and under the switch, CW and CCW over and under
// the slew rocker, + and - over and under the slaving meter's window.
constexpr double METER_TRAVEL = 41;  // the meter bar's travel, pixels
constexpr int32_t METER_BAR_W = 30, METER_BAR_H = 6;

gaugehost::Bitmap slaving_face(const Use& use) {
  const PIXPOINT sw = nth_of(use, 0x1220, 0).position, rocker = nth_of(use, 0x1220, 1).position;
  const PIXPOINT bar = use.as<ELEMENT_SLIDER>(use.find(0x1224)).header.position;
  const int32_t w = rocker.x + 46, h = 102;
  Canvas c(w, h);
  c.rounded_rect(1, 1, w - 2, h - 2, 8, PANEL, PANEL_EDGE, 2);
  const double bar_mid = bar.x + METER_BAR_W / 2.0, top = bar.y + METER_BAR_H / 2.0;
  c.rounded_rect(bar.x - 6, bar.y - 6, METER_BAR_W + 12, METER_TRAVEL + METER_BAR_H + 12, 4, DARK, 0x6a7076,
                 1.5);
  for (int i = 0; i <= 4; ++i) {
    const double y = top + METER_TRAVEL * i / 4, len = i == 2 ? 7 : 4;
    c.line(bar.x - 5, y, bar.x - 5 + len, y, 1.5, GREY);
    c.line(bar.x + METER_BAR_W + 5, y, bar.x + METER_BAR_W + 5 - len, y, 1.5, GREY);
  }
  c.text(bar_mid, 12, "+", 16, WHITE, Align::CENTRE, true);
  c.text(bar_mid, 89, "-", 18, WHITE, Align::CENTRE, true);
  const double sw_mid = sw.x + 18, rocker_mid = rocker.x + 18;
  c.text(sw_mid, 12, "FREE", 12, WHITE, Align::CENTRE, true);
  c.text(sw_mid, 89, "SLV", 12, WHITE, Align::CENTRE, true);
  c.text(rocker_mid, 12, "CW", 12, WHITE, Align::CENTRE, true);
  c.text(rocker_mid, 89, "CCW", 12, WHITE, Align::CENTRE, true);
  c.text(18, 51, "SLAVE", 9, GREY, Align::CENTRE, true);
  return c.bitmap();
}

// A toggle, its bat up, in the middle (seen end on) or down: the FREE/SLV switch and the slew
// rocker show the same three images.
gaugehost::Bitmap slaving_toggle(const Use& use) {
  Canvas c(36, 50);
  c.rounded_rect(1, 1, 34, 48, 5, 0x2a2d30, 0x6a7076, 1.5);
  c.circle(18, 25, 10, METAL, 0x4a4e52, 1.5);
  switch (use.frame) {
    case 0:
      c.line(18, 25, 18, 6, 8, WHITE);
      c.circle(18, 6, 5, WHITE);
      break;
    case 1: c.circle(18, 25, 6, WHITE, 0x8a9096, 1.5); break;
    default:
      c.line(18, 25, 18, 44, 8, WHITE);
      c.circle(18, 44, 5, WHITE);
      break;
  }
  return c.bitmap();
}

gaugehost::Bitmap slaving_bar(const Use&) {
  Canvas c(METER_BAR_W, METER_BAR_H);
  c.rounded_rect(0.5, 0.5, METER_BAR_W - 1, METER_BAR_H - 1, 2, AMBER);
  return c.bitmap();
}

// The flap selector: the lever's slot with a gate at each position, the positions' names
// beside it, each over the area a pilot clicks to select it.
constexpr int32_t FLAP_W = 100, FLAP_H = 340;
constexpr double LEVER_X = 77;
const double FLAP_STOPS[] = {35.5, 110.5, 203.5, 316.5};  // the middles of the four areas

gaugehost::Bitmap flap_selector_face(const Use&) {
  Canvas c(FLAP_W, FLAP_H);
  c.rounded_rect(1, 1, FLAP_W - 2, FLAP_H - 2, 8, PANEL, PANEL_EDGE, 2);
  c.rounded_rect(LEVER_X - 6, FLAP_STOPS[0] - 8, 12, FLAP_STOPS[3] - FLAP_STOPS[0] + 16, 6, DARK, 0x6a7076,
                 1);
  for (double y : FLAP_STOPS) c.rounded_rect(LEVER_X - 14, y - 5, 28, 10, 4, DARK, 0x6a7076, 1);
  c.text(8, FLAP_STOPS[0], "UP", 15, WHITE, Align::LEFT, true);
  c.text(8, FLAP_STOPS[1] - 9, "TAKE", 14, WHITE, Align::LEFT, true);
  c.text(8, FLAP_STOPS[1] + 9, "OFF", 14, WHITE, Align::LEFT, true);
  c.text(8, FLAP_STOPS[2], "LAND", 14, WHITE, Align::LEFT, true);
  c.text(8, FLAP_STOPS[3], "FULL", 14, WHITE, Align::LEFT, true);
  return c.bitmap();
}

// The lever's knob, shaped like a small flap, at the position of the image.
gaugehost::Bitmap flap_lever(const Use& use) {
  Canvas c(FLAP_W, FLAP_H);
  const double y = FLAP_STOPS[std::clamp(use.frame, 0, 3)];
  c.rounded_rect(LEVER_X - 4, y - 4, 8, 8, 2, METAL);
  c.rounded_rect(LEVER_X - 18, y - 13, 36, 26, 9, WHITE, 0x5a6066, 2);
  c.line(LEVER_X - 12, y + 1, LEVER_X + 12, y + 1, 2.5, 0x8a9096);
  return c.bitmap();
}

// The flap indicator: the pointer's track, and UP, TAKE OFF, LAND and FULL where the flaps'
// position sends the pointer at each setting (the settings at thirds of full flap).
constexpr double FULL_FLAP = 16384;
constexpr int32_t INDICATOR_W = 124, POINTER_W = 20, POINTER_H = 20;

gaugehost::Bitmap flap_indicator_face(const Use& use) {
  const auto& pointer = use.as<ELEMENT_SLIDER>(use.find(0x2165));
  const double px = pointer.header.position.x, py = pointer.header.position.y + POINTER_H / 2.0;
  const double travel = FULL_FLAP * pointer.y_scale;
  Canvas c(INDICATOR_W, FLAP_H);
  c.rounded_rect(1, 1, INDICATOR_W - 2, FLAP_H - 2, 8, PANEL, PANEL_EDGE, 2);
  c.rounded_rect(px - 4, py - 14, POINTER_W + 18, travel + 28, 5, DARK, 0x6a7076, 1);
  const char* names[] = {"UP", "TAKE OFF", "LAND", "FULL"};
  for (int i = 0; i < 4; ++i) {
    const double y = py + travel * i / 3, tick = px + POINTER_W + 2;
    c.line(tick, y, tick + 10, y, 3, WHITE);
    if (i == 1) {
      c.text(tick + 14, y - 8, "TAKE", 14, WHITE, Align::LEFT, true);
      c.text(tick + 14, y + 8, "OFF", 14, WHITE, Align::LEFT, true);
    } else {
      c.text(tick + 14, y, names[i], 14, WHITE, Align::LEFT, true);
    }
  }
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, 21, FLAP_H / 2.0);
  cairo_rotate(cr, -3.14159265358979323846 / 2);
  c.text(0, 0, "FLAPS", 16, GREY, Align::CENTRE, true);
  cairo_restore(cr);
  return c.bitmap();
}

gaugehost::Bitmap flap_pointer(const Use&) {
  Canvas c(POINTER_W, POINTER_H);
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 1, 2);
  cairo_line_to(cr, POINTER_W - 1, POINTER_H / 2.0);
  cairo_line_to(cr, 1, POINTER_H - 2);
  cairo_close_path(cr);
  fill_path(c, WHITE);
  return c.bitmap();
}

// The faces of the gauges still to be built, at their own sizes, until they are.
struct PlainFace {
  uint32_t bitmap;
  int32_t width, height;
  bool round;
  const char* caption;
};

// clang-format off
const PlainFace PLAIN_FACES[] = {
//   bitmap  width height round  caption
    {0x1128,  957,  202, false, "AUDIO PANEL"},
    {0x1129,  957,  318, false, "NAV 2 / COM 2"},
    {0x112A,  957,  212, false, "NAV 1"},
    {0x112B,  957,  236, false, "TRANSPONDER"},
    {0x1200,  560,  596, false, "UHF RADIO"},
    {0x1208,  560,  596, false, "COM 1"},
    {0x120A,  400,  200, false, "GPS"},                   // the MODE button at its top right
    {0x1210,   96,   92, false, "NAV / GPS"},             // one push button
    {0x1214,  400,  161, false, "DME"},
    {0x2103,  470,  470, true,  "COURSE INDICATOR"},      // the course knob at its lower left
    {0x2200,  396,  396, true,  "HORIZONTAL SITUATION"},  // the card's window about (198, 197)
};
// clang-format on

gaugehost::Bitmap plain(const Use& use) {
  for (const PlainFace& f : PLAIN_FACES)
    if (f.bitmap == use.element()->bitmap)
      return plain_face(f.width, f.height, f.round, use.gauge->name, f.caption);
  return default_face(use);
}

// clang-format off
const Entry ENTRIES[] = {
//   bitmap   painter                what it is
    {0x1000,  airspeed_face},        // AIRSPEED KNOTS
    {0x1005,  white_needle},         // its needle
    {0x100a,  altimeter_face},       // ALTITUDE 0..9, the setting window
    {0x100c,  ten_thousands_hand},
    {0x1010,  thousands_hand},
    {0x1015,  hundreds_hand},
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
    {0x1085,  vsi_face},             // VERTICAL SPEED x100 FT per MIN
    {0x108a,  white_needle},
    {0x1090,  accelerometer_face},   // ACCELEROMETER
    {0x1095,  white_needle},         // g now
    {0x1096,  recording_needle},     // the least g
    {0x1097,  recording_needle},     // the most g
    {0x109a,  attitude_face},
    {0x10a0,  horizon_card},
    {0x10a5,  bank_ring},
    {0x10a7,  miniature_aircraft},
    {0x1230,  turn_face},
    {0x1231,  turn_ball},
    {0x1233,  turn_aircraft},
    {0x1223,  slaving_face},         // FREE, SLV, CW, CCW, +, -
    {0x1220,  slaving_toggle},       // up, centre, down
    {0x1224,  slaving_bar},          // the slaving meter's bar
    {0x2164,  flap_selector_face},
    {0x2160,  flap_lever},           // UP, TAKE OFF, LAND, FULL
    {0x2166,  flap_indicator_face},  // UP, TAKE OFF, LAND, FULL
    {0x2165,  flap_pointer},
    {0x1128,  plain},                // the gauges still to be built
    {0x1129,  plain},
    {0x112A,  plain},
    {0x112B,  plain},
    {0x1200,  plain},
    {0x1208,  plain},
    {0x120A,  plain},
    {0x1210,  plain},
    {0x1214,  plain},
    {0x2103,  plain},
    {0x2200,  plain},
};
// clang-format on

}  // namespace

std::span<const Entry> qir_instrument_entries() { return ENTRIES; }

}  // namespace artwork

// The helicopter's artwork sheet, its attitude and heading instruments: how each of their
// bitmaps is painted. This file is not part of the module: the artwork generator (tools/artwork)
// paints from it at build time.
//
// Centres, pivots, windows and travels come from the gauges' elements. A turning card or ball
// is painted about its texture centre, the point it turns about. The window a card, ball or
// tape shows through is left clear on its face (the colour key), and the card, ball or tape
// covers it; what is painted about the same middle on the face (bezels, scales, the lubber
// line) lies outside the window, but for the marks that cross it: the miniature aircraft of
// the ADI and the compass's lubber line, which show wherever a sprite is drawn beneath its face.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/dial.h"
#include "tools/artwork/instruments.h"
#include "tools/artwork/sheet.h"
#include "tools/artwork/switches.h"

namespace artwork {
namespace {

constexpr uint32_t CASE = 0x25282b;  // an instrument's case
constexpr uint32_t CASE_RIM = 0x4c5258;
constexpr uint32_t BEZEL = 0x3a3f44;
constexpr uint32_t SKY = 0x3b83cf;
constexpr uint32_t GROUND = 0x7b4d26;
constexpr uint32_t COMMAND = 0xf0b020;  // the flight director's bars
constexpr uint32_t FLAG_RED = 0xd83a2e;
constexpr uint32_t SYMBOL = 0xf08a1c;   // the aircraft symbols, the heading index
constexpr uint32_t COURSE_COLOUR = 0xe8d040;
constexpr uint32_t BEARING_COLOUR = 0x40c8a0;
constexpr uint32_t CARD = 0x1c1e20;     // compass cards and the heading tape
constexpr uint32_t OUTER_MARKER = 0x3a8ee8, MIDDLE_MARKER = AMBER, INNER_MARKER = 0xf4f4f0;

constexpr double PI = 3.14159265358979323846;

const ELEMENT_HEADER& element_of(const Use& use, uint32_t bitmap) {
  const size_t i = use.find(bitmap);
  return i < use.elements.size() ? *use.elements[i].element : *use.element();
}

// Text turned with its line: `deg` clockwise from upright, its middle at (x, y).
void turned_text(Canvas& c, double x, double y, double deg, const std::string& s, double size,
                 uint32_t colour, bool bold = true) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg * PI / 180);
  c.text(0, 0, s, size, colour, Align::CENTRE, bold);
  cairo_restore(cr);
}

void set_source(cairo_t* cr, uint32_t colour) {
  cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                       (colour & 0xFF) / 255.0);
}

// A filled triangle, outlined in `edge` when `edge_width` is given.
void triangle(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour,
              uint32_t edge = KEY, double edge_width = 0) {
  cairo_t* cr = c.cr();
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_line_to(cr, x2, y2);
  cairo_close_path(cr);
  set_source(cr, colour);
  if (edge_width <= 0) {
    cairo_fill(cr);
    return;
  }
  cairo_fill_preserve(cr);
  set_source(cr, edge);
  cairo_set_line_width(cr, edge_width);
  cairo_stroke(cr);
}

// A failure flag: red and white stripes behind its legend.
void failure_flag(Canvas& c, double x, double y, double w, double h, const std::string& legend) {
  c.rounded_rect(x, y, w, h, 2, FLAG_RED, 0x5a1410, 1);
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_rectangle(cr, x + 1, y + 1, w - 2, h - 2);
  cairo_clip(cr);
  for (double s = x - h; s < x + w; s += 10) c.line(s, y + h, s + h, y, 3, 0xf0e8e0);
  cairo_restore(cr);
  const double size = std::min(h * 0.62, 11.0);
  const double tw = text_width(c, legend, size, true);
  c.rounded_rect(x + w / 2 - tw / 2 - 3, y + h / 2 - size * 0.62, tw + 6, size * 1.24, 2, FLAG_RED);
  c.text(x + w / 2, y + h / 2, legend, size, WHITE, Align::CENTRE, true);
}

// The marks of a compass card about (cx, cy), north up: every 5 degrees, longer every 10,
// the cardinal letters and the tens of degrees every 30, upright to a pilot looking from the
// middle. `turn` turns the whole card clockwise (a card painted with north elsewhere).
void compass_rose(Canvas& c, double cx, double cy, double r, double size, double turn = 0) {
  c.circle(cx, cy, r, CARD, 0x50555a, 1);
  for (int deg = 0; deg < 360; deg += 5) {
    const bool ten = deg % 10 == 0;
    c.tick(cx, cy, deg + turn, r - (ten ? r * 0.13 : r * 0.07), r - 1, ten ? 2 : 1.2, WHITE);
  }
  const char* const names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int i = 0; i < 12; ++i) {
    const double deg = i * 30.0 + turn;
    double x, y;
    polar(cx, cy, deg, r - r * 0.13 - size * 0.75, x, y);
    turned_text(c, x, y, deg, names[i], i % 3 == 0 ? size * 1.15 : size, i % 3 == 0 ? WHITE : 0xdadada);
  }
}

// ADI: the case round a square window, where the ball shows, centred on the bank pointer's
// pivot; the bank scale about the same point above and beside the window: 10, 20, 30, 60 and
// 90 degrees either way, small triangles at 45, the zero index at the top; the miniature
// aircraft across the window; the inclinometer's tube below.
struct AdiGeometry {
  double cx, cy;    // the middle of the window and of the bank scale
  double half;      // half the window's side
  double scale_r;   // the bank scale's outer radius: the pointer's zero mark
};

AdiGeometry adi_geometry(const Use& use) {
  const ELEMENT_HEADER& pointer = element_of(use, 0x1830);
  const auto& marks = reinterpret_cast<const ELEMENT_NEEDLE&>(pointer);
  const ELEMENT_HEADER& ball = element_of(use, 0x1810);
  const double cx = pointer.position.x, cy = pointer.position.y;
  double scale_r = 130;
  for (uint32_t i = 0; i < marks.mark_count; ++i)
    if (marks.marks[i].value == 0) scale_r = std::hypot(marks.marks[i].at.x - cx, marks.marks[i].at.y - cy);
  return {cx, cy, cx - ball.position.x, scale_r};
}

constexpr double BANK_TICK_INNER = 113;  // just beyond the window's edge at 30 and 60 degrees
constexpr double SLIP_BALL = 14;         // the inclinometer ball's diameter

gaugehost::Bitmap adi_face(const Use& use) {
  const AdiGeometry g = adi_geometry(use);
  Canvas c(280, 300);
  c.rounded_rect(1, 1, 278, 298, 22, CASE, CASE_RIM, 2);
  c.circle(g.cx, g.cy, g.scale_r + 4, 0x1a1c1e);
  c.ring(g.cx, g.cy, g.scale_r + 4, 2, BEZEL);
  c.rect(g.cx - g.half, g.cy - g.half, 2 * g.half, 2 * g.half, KEY);
  for (double side : {-1.0, 1.0}) {
    for (double deg : {10.0, 20.0})
      c.tick(g.cx, g.cy, side * deg, BANK_TICK_INNER + 5, g.scale_r, 2.5, WHITE);
    for (double deg : {30.0, 60.0}) c.tick(g.cx, g.cy, side * deg, BANK_TICK_INNER, g.scale_r, 4, WHITE);
    c.tick(g.cx, g.cy, side * 90, BANK_TICK_INNER - 10, g.scale_r, 4, WHITE);
    double x, y, xl, yl, xr, yr;  // a small triangle at 45 degrees, beyond the window's corner
    polar(g.cx, g.cy, side * 45, g.half * std::sqrt(2.0) + 2, x, y);
    polar(g.cx, g.cy, side * 45 - 3, g.scale_r + 2, xl, yl);
    polar(g.cx, g.cy, side * 45 + 3, g.scale_r + 2, xr, yr);
    triangle(c, x, y, xl, yl, xr, yr, WHITE);
  }
  triangle(c, g.cx, g.cy - BANK_TICK_INNER, g.cx - 8, g.cy - g.scale_r, g.cx + 8, g.cy - g.scale_r, WHITE);
  // The window's frame, drawn just outside it.
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, g.cx - g.half - 1.5, g.cy - g.half - 1.5, 2 * g.half + 3, 2 * g.half + 3);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.09);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  c.rounded_rect(g.cx - 62, g.cy - 3, 40, 6, 2, SYMBOL, 0x7a3e08, 1);
  c.rounded_rect(g.cx + 22, g.cy - 3, 40, 6, 2, SYMBOL, 0x7a3e08, 1);
  c.circle(g.cx, g.cy, 4, SYMBOL, 0x7a3e08, 1);
  // The inclinometer: a tube along the ball's travel with its two wires.
  const ELEMENT_HEADER& ball = element_of(use, 0x1820);
  const double bx = ball.position.x + SLIP_BALL / 2, by = ball.position.y + SLIP_BALL / 2;
  const double travel = 23 + SLIP_BALL / 2 + 3;
  c.rounded_rect(bx - travel, by - SLIP_BALL / 2 - 2, 2 * travel, SLIP_BALL + 4, SLIP_BALL / 2 + 2, 0xd9dccd,
                 0x6a7076, 1.5);
  for (double side : {-1.0, 1.0})
    c.line(bx + side * (SLIP_BALL / 2 + 1.5), by - SLIP_BALL / 2 - 2, bx + side * (SLIP_BALL / 2 + 1.5),
           by + SLIP_BALL / 2 + 2, 1.5, DARK);
  return c.bitmap();
}

// The horizon ball: sky above the horizon through its texture centre, ground below, the pitch
// ladder every 5 degrees (the ball moves 2.8 pixels a degree), numbered every 10. It reaches
// as far up and left of its centre as the centre lies in the texture, and far down, so that it
// fills the window for pitch nose-high or nose-low and at any bank.
constexpr int LADDER_SKY_DEG = 45;
constexpr int LADDER_GROUND_DEG = 80;

gaugehost::Bitmap horizon_ball(const Use& use) {
  const auto& ball = use.as<ELEMENT_SPRITE>(use.index);
  const double cx = ball.header.offset.x, cy = ball.header.offset.y, per_deg = ball.y_scale;
  const double depth = LADDER_GROUND_DEG * per_deg + cx + 20;
  Canvas c(static_cast<int32_t>(2 * cx), static_cast<int32_t>(std::ceil(cy + depth)));
  c.rect(0, 0, 2 * cx, cy, SKY);
  c.rect(0, cy, 2 * cx, depth, GROUND);
  c.line(0, cy, 2 * cx, cy, 2.5, WHITE);
  for (int deg = 5; deg <= LADDER_GROUND_DEG; deg += 5) {
    for (double side : {-1.0, 1.0}) {
      if (side < 0 && deg > LADDER_SKY_DEG) continue;
      const bool ten = deg % 10 == 0;
      const double half = ten ? 30 : 13, y = cy - side * deg * per_deg;
      c.line(cx - half, y, cx + half, y, ten ? 2 : 1.5, WHITE);
      if (!ten) continue;
      c.text(cx - half - 12, y, std::to_string(deg), 11, WHITE, Align::CENTRE, true);
      c.text(cx + half + 12, y, std::to_string(deg), 11, WHITE, Align::CENTRE, true);
    }
  }
  return c.bitmap();
}

// The bank pointer: a white triangle from inside the ball's edge out to the scale, pointing
// along the needle (right of its pivot at rest, as its pivot offset lies left of the bitmap).
gaugehost::Bitmap bank_pointer(const Use& use) {
  const PIXPOINT pivot = use.element()->offset;
  const double reach = BANK_TICK_INNER - 2;  // from the pivot to the tip
  const int32_t w = static_cast<int32_t>(reach + pivot.x + 1), h = 2 * pivot.y;
  Canvas c(w, h);
  const double base = w - 20.0, mid = pivot.y;
  triangle(c, reach + pivot.x, mid, base, mid - 9, base, mid + 9, WHITE, DARK, 1);
  return c.bitmap();
}

gaugehost::Bitmap slip_ball(const Use&) {
  Canvas c(static_cast<int32_t>(SLIP_BALL), static_cast<int32_t>(SLIP_BALL));
  c.circle(SLIP_BALL / 2, SLIP_BALL / 2, SLIP_BALL / 2 - 0.5, 0x1c1c1c, 0x0c0c0c, 1);
  c.circle(SLIP_BALL / 2 - 2.5, SLIP_BALL / 2 - 2.5, 2, 0x6a6a6a);
  return c.bitmap();
}

// The flight director's bars, crossing at the window's middle while they stand at 0: the pitch
// bar across the window from its left end, the roll bar down the window from its top.
gaugehost::Bitmap pitch_command_bar(const Use& use) {
  const AdiGeometry g = adi_geometry(use);
  const double length = 2 * (g.cx - use.element()->position.x);
  Canvas c(static_cast<int32_t>(length), 5);
  c.rounded_rect(0.5, 0.5, length - 1, 4, 2, COMMAND, 0x6a4a08, 1);
  return c.bitmap();
}

gaugehost::Bitmap roll_command_bar(const Use& use) {
  const AdiGeometry g = adi_geometry(use);
  const double length = 2 * (g.cy - use.element()->position.y);
  Canvas c(5, static_cast<int32_t>(length));
  c.rounded_rect(0.5, 0.5, 4, length - 1, 2, COMMAND, 0x6a4a08, 1);
  return c.bitmap();
}

// ATT: across the top of the bank scale, centred on the window.
gaugehost::Bitmap att_flag(const Use& use) {
  const AdiGeometry g = adi_geometry(use);
  const double w = 2 * (g.cx - use.element()->position.x);
  Canvas c(static_cast<int32_t>(w), 22);
  failure_flag(c, 0.5, 0.5, w - 1, 21, "ATT");
  return c.bitmap();
}

gaugehost::Bitmap fd_flag(const Use&) {
  Canvas c(34, 18);
  failure_flag(c, 0.5, 0.5, 33, 17, "FD");
  return c.bitmap();
}

// HSI: the case, the bezel round the card with the lubber line and the 45-degree marks, the
// glideslope scales either side, COURSE before the readout, the knobs' legends.
struct HsiGeometry {
  double cx, cy;  // the card's middle
  double card_r;  // the card's radius: within the window the card's sprite shows through
};

HsiGeometry hsi_geometry(const Use& use) {
  const ELEMENT_HEADER& pointer = element_of(use, 0x2170);
  const ELEMENT_HEADER& card = element_of(use, 0x2160);
  const double cx = pointer.position.x, cy = pointer.position.y;
  return {cx, cy, std::min(cx - card.position.x, cy - card.position.y) - 2};
}

constexpr double GS_DOT_STEP = 18;  // glideslope dots, pixels apart

gaugehost::Bitmap hsi_face(const Use& use) {
  const HsiGeometry g = hsi_geometry(use);
  Canvas c(256, 256);
  c.rounded_rect(1, 1, 254, 254, 18, CASE, CASE_RIM, 2);
  c.circle(g.cx, g.cy, g.card_r + 12, 0x1a1c1e);
  c.ring(g.cx, g.cy, g.card_r + 12, 2, BEZEL);
  cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
  c.circle(g.cx, g.cy, g.card_r, KEY);
  cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_DEFAULT);
  for (int deg = 45; deg < 360; deg += 45) c.tick(g.cx, g.cy, deg, g.card_r + 2, g.card_r + 9, 2.5, WHITE);
  const double lubber_tip = g.cy - g.card_r - 1, lubber_base = g.cy - g.card_r - 11;
  triangle(c, g.cx, lubber_tip, g.cx - 6, lubber_base, g.cx + 6, lubber_base, WHITE);
  // The glideslope scales: each pointer's middle at rest, a dot every 18 pixels up and down.
  for (uint32_t bitmap : {0x2280u, 0x2270u}) {
    const ELEMENT_HEADER& p = element_of(use, bitmap);
    const double x = p.position.x + 5, y = p.position.y + 6;
    c.line(x - 4, y, x + 4, y, 2, WHITE);
    for (int k = 1; k <= 2; ++k)
      for (double side : {-1.0, 1.0}) c.ring(x, y + side * k * GS_DOT_STEP, 2.5, 1.2, WHITE);
  }
  for (size_t i = 0; i < use.elements.size(); ++i)
    if (use.elements[i].element->kind == ELEMENT_KIND_STRING) {
      const ELEMENT_HEADER* s = use.elements[i].element;
      c.text(s->position.x - 4, s->position.y + 8, "COURSE", 7, WHITE, Align::RIGHT, true);
    }
  const ELEMENT_HEADER& heading_knob = element_of(use, 0x2250);
  const ELEMENT_HEADER& course_knob = element_of(use, 0x2260);
  c.text(heading_knob.position.x, 246, "HDG", 7, WHITE, Align::CENTRE, true);
  c.text(course_knob.position.x, 246, "CRS", 7, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

// The compass card, north up about its texture centre; beyond the rose the texture is clear.
gaugehost::Bitmap hsi_card(const Use& use) {
  const PIXPOINT centre = use.element()->offset;
  const HsiGeometry g = hsi_geometry(use);
  Canvas c(2 * centre.x, 2 * centre.y);
  compass_rose(c, centre.x, centre.y, g.card_r, 12);
  return c.bitmap();
}

// The course pointer: its head and tail along the course through the card's middle, the gap
// between them left for the deviation bar, and the deviation dots across it (half and full
// scale of the bar's travel).
constexpr double DEVIATION_FULL_SCALE_PX = 127 * 0.3;
constexpr double DEVIATION_BAR_HALF = 34;  // the bar's half length

gaugehost::Bitmap course_pointer(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double x = p.x, y = p.y, top = 3, head = 22, gap = DEVIATION_BAR_HALF + 3;
  triangle(c, x, top, x - 8, head, x + 8, head, COURSE_COLOUR, DARK, 1);
  c.rect(x - 3, head, 6, y - gap - head, COURSE_COLOUR);
  c.rect(x - 3, y + gap, 6, 2 * y - 6 - (y + gap), COURSE_COLOUR);
  for (double k : {0.5, 1.0})
    for (double side : {-1.0, 1.0}) c.circle(x + side * k * DEVIATION_FULL_SCALE_PX, y, 3.2, WHITE, DARK, 1);
  return c.bitmap();
}

// The deviation bar: the course line's middle, which slides across the dots.
gaugehost::Bitmap deviation_bar(const Use& use) {
  const PIXPOINT centre = use.element()->offset;
  Canvas c(2 * centre.x, 2 * centre.y);
  c.rect(centre.x - 3, centre.y - DEVIATION_BAR_HALF, 6, 2 * DEVIATION_BAR_HALF, COURSE_COLOUR);
  return c.bitmap();
}

// The bearing pointer: a narrow head and a forked tail at the card's edge, thin between.
gaugehost::Bitmap bearing_pointer(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double x = p.x, h = 2.0 * p.y;
  triangle(c, x, 1, x - 7, 18, x + 7, 18, BEARING_COLOUR, DARK, 1);
  c.rect(x - 1.5, 18, 3, 22, BEARING_COLOUR);
  c.rect(x - 1.5, h - 38, 3, 26, BEARING_COLOUR);
  c.line(x, h - 14, x - 7, h - 2, 3, BEARING_COLOUR);
  c.line(x, h - 14, x + 7, h - 2, 3, BEARING_COLOUR);
  return c.bitmap();
}

// The heading index: a notched orange bug over the card's rim, above its pivot.
gaugehost::Bitmap heading_index(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  const int32_t w = 2 * p.x, h = p.y + 3;
  Canvas c(w, h);
  c.rect(0, 0, w, 9, SYMBOL);
  triangle(c, w / 2.0, 9, w / 2.0 - 4, 0, w / 2.0 + 4, 0, KEY);
  return c.bitmap();
}

// TO ahead of the card's middle, FROM behind it, each a white triangle beside the course
// line; the NAV flag a red tab on the other side.
gaugehost::Bitmap to_arrow(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double x = p.x + 14, y = p.y;
  triangle(c, x, y - 28, x - 8, y - 14, x + 8, y - 14, WHITE, DARK, 1);
  return c.bitmap();
}

gaugehost::Bitmap from_arrow(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double x = p.x + 14, y = p.y;
  triangle(c, x, y + 28, x - 8, y + 14, x + 8, y + 14, WHITE, DARK, 1);
  return c.bitmap();
}

gaugehost::Bitmap nav_flag(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  c.rounded_rect(1, p.y - 28, 24, 14, 2, FLAG_RED, 0x5a1410, 1);
  c.text(13, p.y - 21, "NAV", 8, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

// A glideslope pointer: a triangle pointing in at the scale's dots (the right one leftwards).
gaugehost::Bitmap glideslope_pointer_right(const Use&) {
  Canvas c(10, 12);
  triangle(c, 0.5, 6, 9.5, 0.5, 9.5, 11.5, COURSE_COLOUR, DARK, 1);
  return c.bitmap();
}

gaugehost::Bitmap glideslope_pointer_left(const Use&) {
  Canvas c(10, 12);
  triangle(c, 9.5, 6, 0.5, 0.5, 0.5, 11.5, COURSE_COLOUR, DARK, 1);
  return c.bitmap();
}

// GS: over the scale and its pointer while no glideslope is received.
gaugehost::Bitmap gs_flag(const Use&) {
  Canvas c(14, 42);
  c.rounded_rect(0.5, 0.5, 13, 41, 2, FLAG_RED, 0x5a1410, 1);
  c.text(7, 14, "G", 8, WHITE, Align::CENTRE, true);
  c.text(7, 26, "S", 8, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

// The aircraft symbol, nose up, its middle on the card's.
gaugehost::Bitmap aircraft_symbol(const Use& use) {
  const HsiGeometry g = hsi_geometry(use);
  const PIXPOINT at = use.element()->position;
  const double x = g.cx - at.x, y = g.cy - at.y;
  Canvas c(static_cast<int32_t>(2 * x), static_cast<int32_t>(2 * y));
  c.line(x, y - 9, x, y + 9, 3, SYMBOL);
  c.line(x - 16, y - 1, x + 16, y - 1, 3, SYMBOL);
  c.line(x - 6, y + 8, x + 6, y + 8, 2.5, SYMBOL);
  return c.bitmap();
}

// A knob seen from the front with its index, under the areas that turn it.
gaugehost::Bitmap setting_knob(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  knob(c, p.x, p.y, p.x - 2, 0);
  return c.bitmap();
}

// HSI Source Selector: BRG 1 / 2 and CDI NAV1 / A.NAV, each lever's positions left of it.
constexpr int32_t SELECTOR_LEVER_W = 20, SELECTOR_LEVER_H = 42;

gaugehost::Bitmap selector_face(const Use& use) {
  Canvas c(130, 76);
  c.rounded_rect(0.5, 0.5, 129, 75, 6, 0x2e3236, 0x4c5258, 1.5);
  const ELEMENT_HEADER* levers[2] = {nullptr, nullptr};
  int n = 0;
  for (const auto& e : use.elements)
    if (e.element->bitmap == 0x22c0 && n < 2) levers[n++] = e.element;
  const char* const titles[] = {"BRG", "CDI"};
  const Positions positions[] = {{"1", "", "2"}, {"NAV1", "", "A.NAV"}};
  for (int i = 0; i < n; ++i) {
    const double x = levers[i]->position.x + SELECTOR_LEVER_W / 2.0, y = levers[i]->position.y;
    position_legends(c, x - 13, y + 6, 0, y + SELECTOR_LEVER_H - 6, positions[i], 7, Align::RIGHT);
    c.text(x, y + SELECTOR_LEVER_H + 12, titles[i], 8, WHITE, Align::CENTRE, true);
  }
  return c.bitmap();
}

gaugehost::Bitmap selector_lever(const Use& use) {
  Canvas c(SELECTOR_LEVER_W, SELECTOR_LEVER_H);
  const Lever lever = use.frame == 0 ? Lever::UP : Lever::DOWN;
  toggle_switch(c, SELECTOR_LEVER_W / 2.0, SELECTOR_LEVER_H / 2.0, lever, 15, 1.2);
  return c.bitmap();
}

// Marker: ON/OFF beside its switch at the top, the three lamp windows with their legends, the
// TEST button below.
constexpr double MARKER_LAMP = 22;

struct MarkerLampLook {
  uint32_t bitmap;
  const char* legend;
  uint32_t colour;
};
constexpr MarkerLampLook MARKER_LAMPS[] = {
    {0x1930, "OM", OUTER_MARKER},
    {0x1920, "MM", MIDDLE_MARKER},
    {0x1940, "IM", INNER_MARKER},
};

gaugehost::Bitmap marker_face(const Use& use) {
  Canvas c(60, 160);
  c.rounded_rect(0.5, 0.5, 59, 159, 6, 0x2e3236, 0x4c5258, 1.5);
  for (const MarkerLampLook& l : MARKER_LAMPS) {
    const ELEMENT_HEADER& e = element_of(use, l.bitmap);
    lamp(c, e.position.x, e.position.y, MARKER_LAMP, MARKER_LAMP, l.legend, l.colour, false, 8);
  }
  const ELEMENT_HEADER& sw = element_of(use, 0x1910);
  position_legends(c, sw.position.x + 19, sw.position.y + 7, 0, sw.position.y + 29, {"ON", "", "OFF"}, 6.5,
                   Align::LEFT);
  push_button(c, 30, 146, 10, 0x9aa0a6);
  c.text(30, 146, "TEST", 5.5, DARK, Align::CENTRE, true);
  return c.bitmap();
}

gaugehost::Bitmap marker_lamp(const Use& use) {
  Canvas c(static_cast<int32_t>(MARKER_LAMP), static_cast<int32_t>(MARKER_LAMP));
  for (const MarkerLampLook& l : MARKER_LAMPS)
    if (l.bitmap == use.element()->bitmap)
      lamp(c, 0, 0, MARKER_LAMP, MARKER_LAMP, l.legend, l.colour, true, 8);
  return c.bitmap();
}

gaugehost::Bitmap marker_switch(const Use& use) {
  Canvas c(16, 36);
  toggle_switch(c, 8, 18, use.frame == 0 ? Lever::UP : Lever::DOWN, 13);
  return c.bitmap();
}

// RMI: the dial's bezel with the lubber line and the 45-degree marks outside the card, the
// knobs in the lower corners with the pointers they set.
gaugehost::Bitmap rmi_face(const Use& use) {
  const ELEMENT_HEADER& card = element_of(use, 0x2305);
  const double cx = card.position.x, cy = card.position.y, r = card.offset.x;
  Canvas c(240, 240);
  c.rounded_rect(1, 1, 238, 238, 18, CASE, CASE_RIM, 2);
  c.circle(cx, cy, r + 13, 0x1a1c1e);
  c.ring(cx, cy, r + 13, 2, BEZEL);
  for (int deg = 45; deg < 360; deg += 45) c.tick(cx, cy, deg, r + 2, r + 9, 2.5, WHITE);
  triangle(c, cx, cy - r - 1, cx - 6, cy - r - 11, cx + 6, cy - r - 11, WHITE);
  // Beside each knob its pointer's two sources, and the pointer drawn small.
  c.text(58, 224, "ADF1", 7, WHITE, Align::LEFT, true);
  c.text(58, 233, "VOR1", 7, WHITE, Align::LEFT, true);
  c.line(18, 186, 38, 186, 2, WHITE);
  c.text(182, 224, "VOR2", 7, WHITE, Align::RIGHT, true);
  c.text(182, 233, "ADF2", 7, WHITE, Align::RIGHT, true);
  c.line(202, 184, 222, 184, 1.5, WHITE);
  c.line(202, 188, 222, 188, 1.5, WHITE);
  return c.bitmap();
}

// The RMI card: painted with north to the right of its middle, as the card needle turns a
// quarter turn back from its heading.
gaugehost::Bitmap rmi_card(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  compass_rose(c, p.x, p.y, p.x - 1, 11, 90);
  return c.bitmap();
}

// The RMI's pointers, head up, tail down, their middles on the pivot: the single pointer a
// solid blade, the double pointer two bars.
gaugehost::Bitmap rmi_single_pointer(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  const double x = p.x, h = 2.0 * p.y;
  Canvas c(2 * p.x, 2 * p.y);
  triangle(c, x, 1, x - 7, 22, x + 7, 22, BEARING_COLOUR, DARK, 1);
  c.rect(x - 2, 22, 4, h - 36, BEARING_COLOUR);
  c.rect(x - 5, h - 14, 10, 12, BEARING_COLOUR);
  return c.bitmap();
}

gaugehost::Bitmap rmi_double_pointer(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  const double x = p.x, h = 2.0 * p.y;
  Canvas c(2 * p.x, 2 * p.y);
  triangle(c, x, 1, x - 12, 24, x + 12, 24, WHITE, DARK, 1);
  for (double side : {-1.0, 1.0}) c.rect(x + side * 5 - 1.5, 24, 3, h - 40, WHITE);
  c.line(x - 5, h - 16, x - 11, h - 3, 3, WHITE);
  c.line(x + 5, h - 16, x + 11, h - 3, 3, WHITE);
  return c.bitmap();
}

// The RMI knobs: the knob turned to VOR (image 0) or ADF (image 1), the word it stands at
// written above it.
gaugehost::Bitmap rmi_knob(const Use& use) {
  Canvas c(40, 40);
  const bool adf = use.frame == 1;
  c.text(10, 6, "VOR", 6.5, adf ? GREY : WHITE, Align::CENTRE, true);
  c.text(30, 6, "ADF", 6.5, adf ? WHITE : GREY, Align::CENTRE, true);
  knob(c, 20, 26, 12, adf ? 35 : -35);
  return c.bitmap();
}

// Compass: the window the tape shows through and the lubber line across it, from the
// tape's position down as far again as its centre lies below it.
gaugehost::Bitmap compass_face(const Use& use) {
  const ELEMENT_HEADER& tape = element_of(use, 0x1180);
  Canvas c(130, 66);
  c.rounded_rect(0.5, 0.5, 129, 65, 8, CASE, CASE_RIM, 1.5);
  const double top = tape.position.y, height = 2.0 * tape.offset.y;
  c.rect(1, top, 128, height, KEY);
  c.line(65, top - 6, 65, top + height + 3, 2, 0xf07020);
  return c.bitmap();
}

// The heading tape, one pixel a degree: heading h lies under the lubber line (the face's
// middle, 64 pixels into the window) when the tape has moved h pixels left, so the tape
// carries h at 64 + h, from 64 degrees before north round to 64 after it again.
constexpr double TAPE_LUBBER = 64;

gaugehost::Bitmap compass_tape(const Use& use) {
  const double h = 2.0 * use.element()->offset.y;
  const double width = 360 + 2 * TAPE_LUBBER + 2;
  Canvas c(static_cast<int32_t>(width), static_cast<int32_t>(h));
  c.rect(0, 0, width, h, CARD);
  const char* const cardinal[] = {"N", "E", "S", "W"};
  for (int deg = -static_cast<int>(TAPE_LUBBER); deg <= 360 + static_cast<int>(TAPE_LUBBER); ++deg) {
    if (deg % 5 != 0) continue;
    const double x = TAPE_LUBBER + deg;
    const int heading = ((deg % 360) + 360) % 360;
    const bool ten = heading % 10 == 0;
    c.line(x, 1, x, ten ? 9 : 5, ten ? 1.5 : 1, WHITE);
    c.line(x, h - 1, x, h - (ten ? 9 : 5), ten ? 1.5 : 1, WHITE);
    if (heading % 30 != 0) continue;
    const bool cardinal_point = heading % 90 == 0;
    const std::string label = cardinal_point ? cardinal[heading / 90] : std::to_string(heading / 10);
    c.text(x, h / 2, label, cardinal_point ? 11 : 9, cardinal_point ? WHITE : 0xd0d0d0, Align::CENTRE, true);
  }
  return c.bitmap();
}

// clang-format off
const Entry ENTRIES[] = {
//   bitmap  painter                     what it is
    {0x1800, adi_face},                  // ADI: case, bank scale, window, inclinometer tube
    {0x1810, horizon_ball},              // sky, ground and the pitch ladder
    {0x1820, slip_ball},                 // the inclinometer's ball
    {0x1830, bank_pointer},
    {0x1840, att_flag},
    {0x1850, fd_flag},
    {0x1860, roll_command_bar},
    {0x1870, pitch_command_bar},
    {0x2150, hsi_face},                  // HSI: case, lubber line, glideslope dots, COURSE
    {0x2160, hsi_card},                  // compass card
    {0x2170, course_pointer},            // with the deviation dots
    {0x2180, deviation_bar},
    {0x2200, heading_index},
    {0x2210, to_arrow},
    {0x2220, from_arrow},
    {0x2230, gs_flag},
    {0x2240, nav_flag},
    {0x2250, setting_knob},              // heading knob
    {0x2260, setting_knob},              // course knob
    {0x2270, glideslope_pointer_left},
    {0x2280, glideslope_pointer_right},
    {0x2290, aircraft_symbol},
    {0x22d0, bearing_pointer},
    {0x22a0, selector_face},             // HSI Source Selector: BRG 1 / 2, CDI NAV1 / A.NAV
    {0x22c0, selector_lever},            // up, down
    {0x1900, marker_face},               // Marker: ON/OFF, OM, MM, IM, TEST
    {0x1910, marker_switch},             // ON, OFF
    {0x1920, marker_lamp},               // MM lit
    {0x1930, marker_lamp},               // OM lit
    {0x1940, marker_lamp},               // IM lit
    {0x2300, rmi_face},                  // RMI: bezel, lubber line, knob legends
    {0x2305, rmi_card},                  // the card, north to the right
    {0x2310, rmi_single_pointer},
    {0x2320, rmi_double_pointer},
    {0x2330, rmi_knob},                  // VOR, ADF
    {0x1170, compass_face},              // Compass: window and lubber line
    {0x1180, compass_tape},              // heading tape
};
// clang-format on

}  // namespace

std::span<const Entry> velorin_flight_entries() { return ENTRIES; }

}  // namespace artwork

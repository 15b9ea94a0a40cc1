// The trainer's artwork sheet, its navigation radios and indicators, GPS and DME: how each of
// their bitmaps is painted. This file is not part of the module: the artwork generator
// (tools/artwork) paints from it at build time.
//
// Windows, knobs and buttons are painted where the gauges' tables put them: the display glass
// round the text windows, each knob under the areas that turn it, each button in its area.
// Pointers and cards turn about their pivots and texture centres; the legends of the radios'
// pages are lit in the windows' own orange.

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

constexpr double PI = 3.14159265358979323846;

constexpr uint32_t FASCIA = 0x2b2e31;      // the radios' front panels
constexpr uint32_t FASCIA_EDGE = 0x4e5358;
constexpr uint32_t GLASS = 0x0d0f10;       // a display's glass round its windows
constexpr uint32_t GLASS_EDGE = 0x3a3f44;
constexpr uint32_t SEGMENT = 0xff8000;     // the windows' orange (0x0080ff as the strings give it)
constexpr uint32_t LEGEND = 0xd8dadc;      // printed legends
constexpr uint32_t FLAG_RED = 0xd23a2c;
constexpr uint32_t COURSE_COLOUR = 0xe6d23a;  // the HSI's course pointer and deviation bar
constexpr uint32_t BUG = 0xf08a1c;            // heading index, aircraft symbol
constexpr uint32_t SCREEN = 0x0b1510;         // the GPS's screen
constexpr uint32_t SCREEN_TEXT = 0x9fe870;
constexpr uint32_t SCREEN_DIM = 0x4f7a3a;
constexpr uint32_t LIT_GREEN = 0x54e05a, LIT_AMBER = 0xf0a020, UNLIT = 0x3a3a34;

void set_source(cairo_t* cr, uint32_t colour) {
  cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                       (colour & 0xFF) / 255.0);
}

void triangle(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, uint32_t colour,
              uint32_t edge = KEY, double edge_width = 0) {
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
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

// Text turned with its line: `deg` clockwise from upright, its middle at (x, y).
void turned_text(Canvas& c, double x, double y, double deg, const std::string& s, double size, uint32_t colour) {
  cairo_t* cr = c.cr();
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, deg * PI / 180);
  c.text(0, 0, s, size, colour, Align::CENTRE, true);
  cairo_restore(cr);
}

const ELEMENT_HEADER& element_of(const Use& use, uint32_t bitmap) {
  const size_t i = use.find(bitmap);
  return i < use.elements.size() ? *use.elements[i].element : *use.element();
}

// The text windows of the gauge, in the order of its tree.
std::vector<const ELEMENT_STRING*> windows(const Use& use) {
  std::vector<const ELEMENT_STRING*> list;
  for (size_t i = 0; i < use.elements.size(); ++i)
    if (use.elements[i].element->kind == ELEMENT_KIND_STRING) list.push_back(&use.as<ELEMENT_STRING>(i));
  return list;
}

// The box round two areas, and its middle: where the knob they turn sits.
PIXBOX around(const PIXBOX& a, const PIXBOX& b) {
  const int32_t x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}
double mid_x(const PIXBOX& b) { return b.x + b.w / 2.0; }
double mid_y(const PIXBOX& b) { return b.y + b.h / 2.0; }

// The glass round a group of windows, a little larger than they are.
void glass(Canvas& c, double x0, double y0, double x1, double y1) {
  c.rounded_rect(x0 - 8, y0 - 8, x1 - x0 + 16, y1 - y0 + 16, 6, GLASS, GLASS_EDGE, 2);
}

// A tuning knob with up and down arrows beside it, under the two areas that turn it.
void tuning_knob(Canvas& c, const PIXBOX& up, const PIXBOX& down, const char* legend) {
  const PIXBOX b = around(up, down);
  const double r = std::min(b.w, b.h) / 2.0 - 4;
  knurled_knob(c, mid_x(b), mid_y(b), r);
  c.text(mid_x(b), b.y + b.h + 11, legend, 13, LEGEND, Align::CENTRE, true);
}

// A square push button filling its area, with its legend.
void square_button(Canvas& c, const PIXBOX& b, const std::string& legend, double size = 13) {
  c.rounded_rect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 5, 0x1c1e20, DARK, 1);
  c.rounded_rect(b.x + 5, b.y + 5, b.w - 10, b.h - 10, 4, 0x3e4246, 0x6a6f74, 1.2);
  c.text(mid_x(b), mid_y(b), legend, size, LEGEND, Align::CENTRE, true);
}

// A transfer button: the two-way arrow of a swap.
void transfer_button(Canvas& c, const PIXBOX& b) {
  square_button(c, b, "");
  const double x = mid_x(b), y = mid_y(b), half = b.w / 2.0 - 14;
  c.line(x - half, y - 5, x + half, y - 5, 2.5, LEGEND);
  triangle(c, x + half + 6, y - 5, x + half - 2, y - 10, x + half - 2, y, LEGEND);
  c.line(x - half, y + 5, x + half, y + 5, 2.5, LEGEND);
  triangle(c, x - half - 6, y + 5, x - half + 2, y, x - half + 2, y + 10, LEGEND);
}

// A legend lit in the windows' orange within an icon image of w x h; the dark image is clear,
// so that the window beneath shows through it.
gaugehost::Bitmap lit_legend(const Use& use, int32_t w, int32_t h, const std::string& text, double size) {
  Canvas c(w, h);
  if (use.frame == 0) c.text(w / 2.0, h / 2.0, text, size, SEGMENT, Align::CENTRE, true);
  return c.bitmap();
}

// QIRRadioNav2: COM 2 on the left, NAV 2 on the right, each with its windows behind one glass,
// its two knobs and its transfer button; MODE and PULL OBS on the NAV side. The TIMER legend
// marks the NAV transfer button's page-4 use; the timer type is chosen on the display.
gaugehost::Bitmap nav2_face(const Use& use) {
  Canvas c(957, 318);
  c.rounded_rect(1, 1, 955, 316, 10, FASCIA, FASCIA_EDGE, 2);
  const std::vector<const ELEMENT_STRING*> w = windows(use);  // NAV active, NAV standby, COM active, COM standby, ...
  const std::vector<PIXBOX> a = click_boxes(use);
  if (w.size() < 5 || a.size() < 13) return c.bitmap();
  auto right = [](const ELEMENT_STRING* s) { return s->header.position.x + s->box.x; };
  auto bottom = [](const ELEMENT_STRING* s) { return s->header.position.y + s->box.y; };
  const double top = w[0]->header.position.y;
  glass(c, w[2]->header.position.x, top, right(w[3]), bottom(w[2]));
  glass(c, w[0]->header.position.x, top, right(w[1]), bottom(w[4]));
  c.line(w[4]->header.position.x + 8, bottom(w[0]) + 1, right(w[4]) - 8, bottom(w[0]) + 1, 1, 0x22262a);
  // The windows' names in the top margin.
  c.text((w[2]->header.position.x + right(w[2])) / 2.0, 17, "COM 2  USE", 14, LEGEND, Align::CENTRE, true);
  c.text((w[3]->header.position.x + right(w[3])) / 2.0, 17, "STBY", 14, LEGEND, Align::CENTRE, true);
  c.text((w[0]->header.position.x + right(w[0])) / 2.0, 17, "NAV 2  USE", 14, LEGEND, Align::CENTRE, true);
  c.text((w[1]->header.position.x + right(w[1])) / 2.0, 17, "STBY / CDI / BRG / TMR", 12, LEGEND, Align::CENTRE,
         true);
  // COM half: transfer, outer (MHz) and inner (kHz) knobs.
  transfer_button(c, a[0]);
  tuning_knob(c, a[1], a[2], "MHz");
  tuning_knob(c, a[3], a[4], "kHz");
  c.text(mid_x(a[0]), a[0].y - 10, "COM", 12, LEGEND, Align::CENTRE, true);
  // NAV half: transfer / TIMER, MODE, the outer knob; the inner knob is its own image.
  transfer_button(c, a[5]);
  c.text(mid_x(a[5]), a[5].y - 10, "NAV", 12, LEGEND, Align::CENTRE, true);
  c.text(mid_x(a[5]), a[5].y + a[5].h + 11, "TIMER", 11, LEGEND, Align::CENTRE, true);
  push_button(c, mid_x(a[6]), mid_y(a[6]), a[6].w / 2.0 - 6, 0x3e4246);
  c.text(a[6].x - 6, mid_y(a[6]), "MODE", 12, LEGEND, Align::RIGHT, true);
  tuning_knob(c, a[7], a[8], "MHz");
  c.text(mid_x(a[11]), mid_y(a[11]), "PULL OBS", 12, LEGEND, Align::CENTRE, true);
  return c.bitmap();
}

// The NAV inner knob, in the image whose corner the table gives: pulled out (0), a bright
// collar showing below the cap, or pushed in (1). It sits under the inner knob's two areas.
gaugehost::Bitmap nav2_inner_knob(const Use& use) {
  const std::vector<PIXBOX> a = click_boxes(use);
  const PIXPOINT at = use.element()->position;
  const PIXBOX b = a.size() >= 11 ? around(a[9], a[10]) : PIXBOX{at.x, at.y, 80, 80};
  const double cx = mid_x(b) - at.x, cy = mid_y(b) - at.y, r = std::min(b.w, b.h) / 2.0 - 2;
  Canvas c(static_cast<int32_t>(cx + r + 4), static_cast<int32_t>(cy + r + 12));
  if (use.frame == 0) {
    c.circle(cx, cy + 6, r + 2, 0x1a1c1e);
    c.ring(cx, cy + 6, r - 1, 4, METAL);  // the shaft's collar, out of the panel
    knurled_knob(c, cx, cy - 2, r);
  } else {
    knurled_knob(c, cx, cy, r - 3);
  }
  return c.bitmap();
}

gaugehost::Bitmap obs_legend(const Use& use) { return lit_legend(use, 28, 16, "OBS", 11); }
gaugehost::Bitmap to_legend(const Use& use) { return lit_legend(use, 40, 22, "TO", 17); }
gaugehost::Bitmap from_legend(const Use& use) { return lit_legend(use, 40, 22, "FR", 17); }

// The timer type: nothing, ET, CT, or CT boxed while its length is set.
gaugehost::Bitmap timer_type(const Use& use) {
  Canvas c(46, 24);
  if (use.frame == 1 || use.frame == 2) c.text(23, 12, use.frame == 1 ? "ET" : "CT", 17, SEGMENT, Align::CENTRE, true);
  if (use.frame == 3) {
    c.rounded_rect(3, 1, 40, 22, 3, GLASS, SEGMENT, 2);
    c.text(23, 12, "CT", 16, SEGMENT, Align::CENTRE, true);
  }
  return c.bitmap();
}

// The countdown's end: a lit bell beside the timer.
gaugehost::Bitmap countdown_expiry(const Use& use) {
  Canvas c(36, 24);
  if (use.frame == 1) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 18);
    cairo_curve_to(cr, 10, 14, 9, 3, 18, 3);
    cairo_curve_to(cr, 27, 3, 26, 14, 28, 18);
    cairo_close_path(cr);
    fill_path(c, SEGMENT);
    c.circle(18, 21, 2.5, SEGMENT);
  }
  return c.bitmap();
}

// QIRRadioNav1: both windows behind one glass, the transfer button beneath them, the outer
// and inner knobs at the right.
gaugehost::Bitmap nav1_face(const Use& use) {
  Canvas c(957, 212);
  c.rounded_rect(1, 1, 955, 210, 10, FASCIA, FASCIA_EDGE, 2);
  const std::vector<const ELEMENT_STRING*> w = windows(use);
  const std::vector<PIXBOX> a = click_boxes(use);
  if (w.size() < 2 || a.size() < 5) return c.bitmap();
  const double x0 = w[0]->header.position.x, y0 = w[0]->header.position.y;
  const double x1 = w[1]->header.position.x + w[1]->box.x, y1 = w[1]->header.position.y + w[1]->box.y;
  glass(c, x0, y0, x1, y1);
  c.text(x0 + w[0]->box.x / 2.0, 16, "NAV 1  USE", 14, LEGEND, Align::CENTRE, true);
  c.text(w[1]->header.position.x + w[1]->box.x / 2.0, 16, "STBY", 14, LEGEND, Align::CENTRE, true);
  tuning_knob(c, a[0], a[1], "MHz");
  tuning_knob(c, a[2], a[3], "kHz");
  transfer_button(c, a[4]);
  return c.bitmap();
}

// QIROBS: the round case, the deviation dots across the middle and the glideslope dots down
// the right, the TO and FR windows, the OBS knob's legend.
constexpr double OBS_CARD_INNER = 150;  // the card's numbers ring: inside it the bars show

gaugehost::Bitmap obs_face(const Use& use) {
  Canvas c(470, 470);
  const double cx = 235, cy = 235;
  c.circle(cx, cy, 232, 0x25282b, 0x5a5f64, 3);
  c.circle(cx, cy, 190, DARK, 0x3a3e42, 2);
  // Deviation dots every 25.4 pixels (five to the full-scale 127), the middle ring larger.
  c.ring(cx, cy, 9, 2, WHITE);
  for (int k = 1; k <= 5; ++k)
    for (double side : {-1.0, 1.0}) c.circle(cx + side * k * 25.4, cy, 3.2, WHITE);
  for (int k = 1; k <= 4; ++k)
    for (double side : {-1.0, 1.0}) c.circle(cx + 110, cy + side * k * 25.4, 2.6, WHITE);
  const ELEMENT_HEADER& to = element_of(use, 0x2109);
  const ELEMENT_HEADER& from = element_of(use, 0x2107);
  for (const ELEMENT_HEADER* e : {&to, &from}) c.rounded_rect(e->position.x - 2, e->position.y - 2, 44, 34, 3, 0x1a1c1e, 0x4a4e52, 1);
  c.text(to.position.x + 20, to.position.y - 12, "TO", 14, WHITE, Align::CENTRE, true);
  c.text(from.position.x + 20, from.position.y + 44, "FR", 14, WHITE, Align::CENTRE, true);
  const ELEMENT_HEADER& knob_at = element_of(use, 0x215d);
  c.text(knob_at.position.x + 50, knob_at.position.y + 16, "OBS", 16, WHITE, Align::LEFT, true);
  return c.bitmap();
}

// The NAV and GS flags: red with their legend when shown, nothing when not.
gaugehost::Bitmap flag(const Use& use, double w, double h, const std::string& legend) {
  Canvas c(static_cast<int32_t>(w), static_cast<int32_t>(h));
  if (use.frame == 1) {
    c.rounded_rect(1, 1, w - 2, h - 2, 3, FLAG_RED, 0x5a1410, 1);
    c.text(w / 2, h / 2, legend, std::min(h * 0.55, 16.0), WHITE, Align::CENTRE, true);
  }
  return c.bitmap();
}

gaugehost::Bitmap obs_nav_flag(const Use& use) { return flag(use, 56, 26, "NAV"); }
gaugehost::Bitmap obs_gs_flag(const Use& use) { return flag(use, 44, 26, "GS"); }

// The TO and FROM arrows in their windows.
gaugehost::Bitmap obs_arrow(const Use& use, bool to) {
  Canvas c(40, 30);
  if (use.frame == 1) {
    if (to) triangle(c, 20, 3, 4, 27, 36, 27, WHITE);
    else triangle(c, 20, 27, 4, 3, 36, 3, WHITE);
  }
  return c.bitmap();
}
gaugehost::Bitmap obs_to(const Use& use) { return obs_arrow(use, true); }
gaugehost::Bitmap obs_from(const Use& use) { return obs_arrow(use, false); }

// The glideslope bar across the dial, its middle at the dial's; the deviation bar down it.
gaugehost::Bitmap obs_glideslope_bar(const Use& use) {
  const PIXPOINT at = use.element()->position;
  const double w = 2 * (235.0 - at.x), h = 2 * (235.0 - at.y);
  Canvas c(static_cast<int32_t>(w), static_cast<int32_t>(h));
  c.rect(0, h / 2 - 2.5, w, 5, WHITE);
  return c.bitmap();
}

gaugehost::Bitmap obs_deviation_bar(const Use& use) {
  const PIXPOINT at = use.element()->position;
  const double w = 2 * (235.0 - at.x), h = 2 * (235.0 - at.y);
  Canvas c(static_cast<int32_t>(w), static_cast<int32_t>(h));
  c.rect(w / 2 - 2.5, 0, 5, h, WHITE);
  return c.bitmap();
}

// The course card: a ring of degrees about its pivot, the course under the top index; clear
// inside, where the bars show.
gaugehost::Bitmap obs_course_card(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double cx = p.x, cy = p.y, r = p.x - 2;
  c.ring(cx, cy, (r + OBS_CARD_INNER) / 2, r - OBS_CARD_INNER, 0x1c1e20);
  for (int deg = 0; deg < 360; deg += 5)
    c.tick(cx, cy, deg, deg % 10 == 0 ? r - 14 : r - 8, r - 1, deg % 10 == 0 ? 2.2 : 1.2, WHITE);
  for (int deg = 0; deg < 360; deg += 30) {
    double x, y;
    polar(cx, cy, deg, r - 28, x, y);
    const char* const names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
    turned_text(c, x, y, deg, names[deg / 30], 17, WHITE);
  }
  return c.bitmap();
}

// The index ring: the course index at the top, the reciprocal's at the bottom.
gaugehost::Bitmap obs_index_ring(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double cx = p.x, cy = p.y, r = p.x - 2;
  triangle(c, cx, cy - r + 18, cx - 11, cy - r - 1, cx + 11, cy - r - 1, BUG, DARK, 1);
  c.rect(cx - 2, cy + r - 16, 4, 16, WHITE);
  return c.bitmap();
}

// The OBS knob, its index up at rest.
gaugehost::Bitmap obs_knob(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  knob(c, p.x, p.y, p.x - 2, 0);
  return c.bitmap();
}

// HSI: the case and bezel round the card, the 45-degree marks, the glideslope scales either
// side, the knobs' legends.
constexpr double HSI_CX = 198, HSI_CY = 193, HSI_CARD_R = 132;
constexpr double HSI_GS_DOT = 26.8;  // the glideslope's dots: 40 units of deviation apart
constexpr uint32_t HSI_CASE = 0x25282b;

gaugehost::Bitmap hsi_face(const Use&) {
  Canvas c(396, 396);
  c.rounded_rect(1, 1, 394, 394, 24, HSI_CASE, 0x5a5f64, 2);
  c.circle(HSI_CX, HSI_CY, HSI_CARD_R + 20, 0x1a1c1e, 0x5a5f64, 2);
  for (int deg = 0; deg < 360; deg += 45)
    if (deg != 0) c.tick(HSI_CX, HSI_CY, deg, HSI_CARD_R + 3, HSI_CARD_R + 14, 3, WHITE);
  for (double x : {HSI_CX - HSI_CARD_R - 10, HSI_CX + HSI_CARD_R + 10}) {
    c.line(x - 5, HSI_CY, x + 5, HSI_CY, 2, WHITE);
    for (int k = 1; k <= 2; ++k)
      for (double side : {-1.0, 1.0}) c.ring(x, HSI_CY + side * k * HSI_GS_DOT, 3, 1.4, WHITE);
  }
  c.text(52, 372, "CRS", 14, WHITE, Align::CENTRE, true);
  c.text(361, 372, "HDG", 14, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

gaugehost::Bitmap hsi_card(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double cx = p.x, cy = p.y, r = p.x - 1;
  c.circle(cx, cy, r, 0x1c1e20, 0x50555a, 1);
  for (int deg = 0; deg < 360; deg += 5) {
    const bool ten = deg % 10 == 0;
    c.tick(cx, cy, deg, r - (ten ? 16 : 9), r - 1, ten ? 2 : 1.2, WHITE);
  }
  const char* const names[] = {"N", "3", "6", "E", "12", "15", "S", "21", "24", "W", "30", "33"};
  for (int i = 0; i < 12; ++i) {
    double x, y;
    polar(cx, cy, i * 30.0, r - 32, x, y);
    turned_text(c, x, y, i * 30.0, names[i], i % 3 == 0 ? 19 : 15, WHITE);
  }
  return c.bitmap();
}

// The course pointer: head and tail along the course, a gap between them for the deviation
// bar, the deviation dots across it at half and full scale (25 and 50 pixels).
constexpr double HSI_BAR_HALF = 44;

gaugehost::Bitmap hsi_course_pointer(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  const double x = p.x, y = p.y, head = 28, gap = HSI_BAR_HALF + 4;
  triangle(c, x, 3, x - 11, head, x + 11, head, COURSE_COLOUR, DARK, 1);
  c.rect(x - 3.5, head, 7, y - gap - head, COURSE_COLOUR);
  c.rect(x - 3.5, y + gap, 7, 2 * y - 4 - (y + gap), COURSE_COLOUR);
  for (double k : {0.5, 1.0})
    for (double side : {-1.0, 1.0}) c.circle(x + side * k * 50, y, 4, WHITE, DARK, 1);
  return c.bitmap();
}

// The heading index: a notched bug over the card's rim, above its pivot.
gaugehost::Bitmap hsi_heading_index(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  const int32_t w = 2 * p.x, h = p.y + 4;
  Canvas c(w, h);
  c.rect(3, 0, w - 6, 12, BUG);
  triangle(c, w / 2.0, 11, w / 2.0 - 6, 0, w / 2.0 + 6, 0, KEY);
  return c.bitmap();
}

gaugehost::Bitmap hsi_knob(const Use& use) {
  const PIXPOINT p = use.element()->offset;
  Canvas c(2 * p.x, 2 * p.y);
  knob(c, p.x, p.y, std::min(p.x, p.y) - 2, 0);
  return c.bitmap();
}

// The glideslope pointers: one at each scale, tips on the dots' line; laid from the slider's
// position at rest (its x callback moves them 25 pixels right).
gaugehost::Bitmap hsi_glideslope(const Use& use) {
  const PIXPOINT at = use.element()->position;
  const double left = HSI_CX - HSI_CARD_R - 10 - (at.x + 25), right = HSI_CX + HSI_CARD_R + 10 - (at.x + 25);
  const double y = HSI_CY - at.y;
  Canvas c(static_cast<int32_t>(right + 16), static_cast<int32_t>(2 * y));
  triangle(c, left + 3, y, left + 15, y - 7, left + 15, y + 7, COURSE_COLOUR, DARK, 1);
  triangle(c, right - 3, y, right - 15, y - 7, right - 15, y + 7, COURSE_COLOUR, DARK, 1);
  return c.bitmap();
}

gaugehost::Bitmap hsi_nav_flag(const Use& use) { return flag(use, 48, 22, "NAV"); }
gaugehost::Bitmap hsi_heading_flag(const Use& use) { return flag(use, 48, 22, "HDG"); }

// The TO and FROM arrows: white triangles beside the course line, pointing to the course's
// head or its tail, laid in the face's pixels about the texture centre. Both lie ahead of the
// card's middle, so that the 127 pixels an arrow not indicated is moved take it out of the
// sprite's window.
gaugehost::Bitmap hsi_arrow(const Use& use, bool to) {
  const PIXPOINT centre = use.element()->offset;
  Canvas c(2 * centre.x - use.element()->position.x, 2 * centre.y - use.element()->position.y);
  const double x = centre.x + 30, y = centre.y;
  if (to) triangle(c, x, y - 62, x - 10, y - 44, x + 10, y - 44, WHITE, DARK, 1);
  else triangle(c, x, y - 6, x - 10, y - 24, x + 10, y - 24, WHITE, DARK, 1);
  return c.bitmap();
}
gaugehost::Bitmap hsi_to(const Use& use) { return hsi_arrow(use, true); }
gaugehost::Bitmap hsi_from(const Use& use) { return hsi_arrow(use, false); }

gaugehost::Bitmap hsi_deviation_bar(const Use& use) {
  const PIXPOINT centre = use.element()->offset;
  Canvas c(2 * centre.x, 2 * centre.y);
  c.rect(centre.x - 3.5, centre.y - HSI_BAR_HALF, 7, 2 * HSI_BAR_HALF, COURSE_COLOUR);
  return c.bitmap();
}

// Over everything: the lubber line, the aircraft symbol, and the bezel's covers below each
// glideslope scale, behind which the parked pointers wait.
gaugehost::Bitmap hsi_overlay(const Use&) {
  Canvas c(396, 396);
  triangle(c, HSI_CX, HSI_CY - HSI_CARD_R + 12, HSI_CX - 9, HSI_CY - HSI_CARD_R - 8, HSI_CX + 9,
           HSI_CY - HSI_CARD_R - 8, WHITE, DARK, 1);
  const double x = HSI_CX, y = HSI_CY;
  c.line(x, y - 20, x, y + 22, 4, BUG);
  c.line(x - 26, y - 4, x + 26, y - 4, 4, BUG);
  c.line(x - 10, y + 18, x + 10, y + 18, 3.5, BUG);
  for (double gx : {HSI_CX - HSI_CARD_R - 10, HSI_CX + HSI_CARD_R + 10})
    c.rect(gx - 16, HSI_CY + 2.5 * HSI_GS_DOT + 6, 32, 40, HSI_CASE);
  return c.bitmap();
}

// QIRGPS: the unit's case, its screen at the left and the MODE button at the top right.
constexpr double GPS_SCREEN_X = 10, GPS_SCREEN_Y = 10, GPS_SCREEN_W = 300, GPS_SCREEN_H = 180;

gaugehost::Bitmap gps_face(const Use& use) {
  Canvas c(400, 200);
  c.rounded_rect(1, 1, 398, 198, 12, FASCIA, FASCIA_EDGE, 2);
  c.rounded_rect(GPS_SCREEN_X - 4, GPS_SCREEN_Y - 4, GPS_SCREEN_W + 8, GPS_SCREEN_H + 8, 5, GLASS, GLASS_EDGE, 2);
  const std::vector<PIXBOX> a = click_boxes(use);
  if (!a.empty()) {
    push_button(c, mid_x(a[0]), mid_y(a[0]), 26, 0x3e4246);
    c.text(mid_x(a[0]), mid_y(a[0]), "MODE", 12, LEGEND, Align::CENTRE, true);
  }
  c.text(359, 118, "GPS", 26, LEGEND, Align::CENTRE, true);
  c.text(359, 146, "NAV / POS", 10, GREY, Align::CENTRE, false);
  c.text(359, 160, "NRST / MAP", 10, GREY, Align::CENTRE, false);
  return c.bitmap();
}

void screen_line(Canvas& c, double y, const std::string& label, const std::string& value) {
  c.text(GPS_SCREEN_X + 12, y, label, 16, SCREEN_DIM, Align::LEFT, true);
  c.text(GPS_SCREEN_X + GPS_SCREEN_W - 12, y, value, 20, SCREEN_TEXT, Align::RIGHT, true);
}

// The four pages and the dark screen: the navigation page with its course deviation, the
// position, the nearest airports and the map.
gaugehost::Bitmap gps_screen(const Use& use) {
  Canvas c(static_cast<int32_t>(GPS_SCREEN_X + GPS_SCREEN_W), static_cast<int32_t>(GPS_SCREEN_Y + GPS_SCREEN_H));
  const double x0 = GPS_SCREEN_X, y0 = GPS_SCREEN_Y, w = GPS_SCREEN_W, h = GPS_SCREEN_H;
  c.rect(x0, y0, w, h, use.frame == 4 ? 0x101214 : SCREEN);
  const double title = y0 + 16;
  switch (use.frame) {
    case 0:
      c.text(x0 + w / 2, title, "NAV   WPT QX12", 16, SCREEN_TEXT, Align::CENTRE, true);
      screen_line(c, y0 + 48, "DIS", "12.4nm");
      screen_line(c, y0 + 74, "BRG", "274\u00b0");
      screen_line(c, y0 + 100, "GS", "105kt");
      screen_line(c, y0 + 126, "ETE", "07:05");
      for (int k = -5; k <= 5; ++k) c.circle(x0 + w / 2 + k * 22, y0 + 158, k == 0 ? 0 : 2.5, SCREEN_DIM);
      triangle(c, x0 + w / 2, y0 + 150, x0 + w / 2 - 7, y0 + 164, x0 + w / 2 + 7, y0 + 164, SCREEN_TEXT);
      c.rect(x0 + w / 2 + 30, y0 + 148, 4, 20, SCREEN_TEXT);
      break;
    case 1:
      c.text(x0 + w / 2, title, "POSITION", 16, SCREEN_TEXT, Align::CENTRE, true);
      screen_line(c, y0 + 50, "LAT", "N 47\u00b027.31'");
      screen_line(c, y0 + 78, "LON", "W122\u00b018.52'");
      screen_line(c, y0 + 106, "ALT", "3500ft");
      screen_line(c, y0 + 134, "TRK", "274\u00b0");
      screen_line(c, y0 + 162, "GS", "105kt");
      break;
    case 2: {
      c.text(x0 + w / 2, title, "NEAREST AIRPORTS", 16, SCREEN_TEXT, Align::CENTRE, true);
      const char* const rows[][3] = {
          {"QXA", "4.2nm", "012\u00b0"}, {"QXB", "7.9nm", "123\u00b0"},
          {"QXC", "9.6nm", "187\u00b0"}, {"QXD", "21.3nm", "342\u00b0"}};
      for (int i = 0; i < 4; ++i) {
        const double y = y0 + 52 + i * 32;
        c.text(x0 + 14, y, rows[i][0], 18, SCREEN_TEXT, Align::LEFT, true);
        c.text(x0 + 200, y, rows[i][1], 16, SCREEN_TEXT, Align::RIGHT, false);
        c.text(x0 + w - 14, y, rows[i][2], 16, SCREEN_TEXT, Align::RIGHT, false);
      }
      break;
    }
    case 3: {
      const double cx = x0 + w / 2, cy = y0 + h - 40;
      c.ring(cx, cy, 100, 1.2, SCREEN_DIM);
      c.text(cx + 74, cy - 76, "5nm", 12, SCREEN_DIM, Align::LEFT, false);
      c.line(cx, cy, cx + 70, y0 + 30, 2.5, 0xe060e0);  // the active leg
      c.line(cx + 70, y0 + 30, cx + 130, y0 + 60, 2, SCREEN_DIM);
      for (PIXPOINT wp : {PIXPOINT{static_cast<int32_t>(cx + 70), static_cast<int32_t>(y0 + 30)},
                          PIXPOINT{static_cast<int32_t>(cx + 130), static_cast<int32_t>(y0 + 60)}})
        triangle(c, wp.x, wp.y - 7, wp.x - 6, wp.y + 5, wp.x + 6, wp.y + 5, SCREEN_TEXT);
      c.text(cx + 82, y0 + 22, "QX12", 13, SCREEN_TEXT, Align::LEFT, true);
      c.circle(cx - 90, y0 + 70, 6, KEY, SCREEN_TEXT, 2);
      c.text(cx - 90, y0 + 90, "QXA", 12, SCREEN_TEXT, Align::CENTRE, true);
      triangle(c, cx, cy - 14, cx - 9, cy + 10, cx + 9, cy + 10, WHITE);  // the aircraft
      c.text(x0 + 10, title, "MAP", 14, SCREEN_TEXT, Align::LEFT, true);
      break;
    }
    default: break;
  }
  return c.bitmap();
}

// QIRGPSNAV: a square push button with two legends; the lit one shows the guidance chosen.
gaugehost::Bitmap gps_nav_face(const Use&) {
  Canvas c(96, 92);
  c.rounded_rect(1, 1, 94, 90, 8, 0x1c1e20, FASCIA_EDGE, 2);
  c.rounded_rect(8, 8, 80, 76, 5, 0x2c2e30, 0x5a5f64, 1.5);
  return c.bitmap();
}

gaugehost::Bitmap gps_nav_legends(const Use& use) {
  Canvas c(96, 92);
  c.text(48, 30, "NAV", 22, use.frame == 1 ? LIT_GREEN : UNLIT, Align::CENTRE, true);
  c.text(48, 62, "GPS", 22, use.frame == 2 ? LIT_AMBER : UNLIT, Align::CENTRE, true);
  return c.bitmap();
}

// QIRDME: the three windows behind one glass with their units, the source knob's legends
// beside the areas that select them (HLD has none).
gaugehost::Bitmap dme_face(const Use& use) {
  Canvas c(400, 161);
  c.rounded_rect(1, 1, 398, 159, 10, FASCIA, FASCIA_EDGE, 2);
  const std::vector<const ELEMENT_STRING*> w = windows(use);  // time, speed, distance
  const std::vector<PIXBOX> a = click_boxes(use);
  if (w.size() < 3 || a.size() < 3) return c.bitmap();
  glass(c, w[2]->header.position.x, w[2]->header.position.y, w[0]->header.position.x + w[0]->box.x,
        w[0]->header.position.y + w[0]->box.y);
  const char* const units[] = {"MIN", "KT", "NM"};
  for (size_t i = 0; i < 3; ++i)
    c.text(w[i]->header.position.x + w[i]->box.x / 2.0, 14, units[i], 12, LEGEND, Align::CENTRE, true);
  c.text(360, 55, "DME", 20, LEGEND, Align::CENTRE, true);
  // OFF, N1, N2 in their areas; HLD where the fourth position would be.
  const PIXBOX hold = {a[2].x, a[0].y, a[2].w, a[0].h};
  const char* const names[] = {"OFF", "N1", "N2"};
  for (size_t i = 0; i < 3; ++i) c.text(mid_x(a[i]), mid_y(a[i]), names[i], 13, LEGEND, Align::CENTRE, true);
  c.text(mid_x(hold), mid_y(hold), "HLD", 13, GREY, Align::CENTRE, true);
  return c.bitmap();
}

// The source knob between its legends, its pointer at OFF (0), N1 (1) or N2 (2).
gaugehost::Bitmap dme_knob(const Use& use) {
  const std::vector<PIXBOX> a = click_boxes(use);
  Canvas c(400, 161);
  if (a.size() < 3) return c.bitmap();
  const double cx = (mid_x(a[0]) + mid_x(a[2])) / 2, cy = (a[1].y + a[0].y + a[0].h) / 2.0;
  const PIXBOX target = a[static_cast<size_t>(std::clamp(use.frame, 0, 2))];
  knob(c, cx, cy, 17, direction_deg(cx, cy, mid_x(target), mid_y(target)));
  return c.bitmap();
}

// clang-format off
const Entry ENTRIES[] = {
//   bitmap   painter               what it is
    {0x1129,  nav2_face},           // COM 2 / NAV 2, 957 x 318
    {0x115e,  obs_legend},          // OBS: lit, dark
    {0x1160,  nav2_inner_knob},     // the NAV inner knob: pulled, pushed in
    {0x1162,  to_legend},           // TO: lit, dark
    {0x1164,  from_legend},         // FR: lit, dark
    {0x1166,  timer_type},          // none, ET, CT, CT boxed
    {0x116a,  countdown_expiry},    // dark, lit
    {0x112a,  nav1_face},           // NAV 1, 957 x 212
    {0x2103,  obs_face},            // the course indicator, 470 x 470
    {0x2105,  obs_nav_flag},        // hidden, NAV
    {0x210b,  obs_gs_flag},         // hidden, GS
    {0x2107,  obs_from},            // hidden, FROM
    {0x2109,  obs_to},              // hidden, TO
    {0x2102,  obs_glideslope_bar},
    {0x2101,  obs_deviation_bar},
    {0x215e,  obs_course_card},
    {0x215f,  obs_index_ring},
    {0x215d,  obs_knob},
    {0x2200,  hsi_face},            // HSI, 396 x 396
    {0x2204,  hsi_card},
    {0x2205,  hsi_course_pointer},
    {0x2206,  hsi_heading_index},
    {0x2207,  hsi_knob},            // heading knob
    {0x2208,  hsi_knob},            // course knob
    {0x2209,  hsi_glideslope},      // both glideslope pointers
    {0x220b,  hsi_nav_flag},        // hidden, NAV
    {0x220d,  hsi_heading_flag},    // hidden, HDG
    {0x220f,  hsi_to},
    {0x2211,  hsi_from},
    {0x2202,  hsi_deviation_bar},
    {0x220a,  hsi_overlay},         // lubber line, aircraft symbol
    {0x120a,  gps_face},            // GPS, 400 x 200
    {0x120b,  gps_screen},          // NAV, POS, NRST, MAP, dark
    {0x1210,  gps_nav_face},        // NAV/GPS, 96 x 92
    {0x1211,  gps_nav_legends},     // dark, NAV, GPS
    {0x1214,  dme_face},            // DME, 400 x 161
    {0x1215,  dme_knob},            // OFF, N1, N2
};
// clang-format on

}  // namespace

std::span<const Entry> qir_nav_entries() { return ENTRIES; }

}  // namespace artwork

/*
 * Paints cockpit controls and their legends in layers, each shape covering part of the one before,
 * so the order of the drawing calls makes the picture. Light falls from the upper left: highlights
 * sit on that side and shadows opposite, their tones mostly derived from one base colour by
 * lightening or darkening it. The painters keep no state of their own and draw straight onto the
 * caller's canvas. Two further functions flatten a gauge's nested mouse list into face boxes and
 * pick the one nearest a point, so that a control can be sized from the area that is clicked.
 */
#include "tools/artwork/switches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace artwork {
namespace {

constexpr double PI = 3.14159265358979323846;

constexpr uint32_t BUSHING = 0x7a8086;       // the hexagon nut a lever stands in
constexpr uint32_t BUSHING_EDGE = 0x2a2d30;
constexpr uint32_t METAL_SHADE = 0x6e7378;   // the dark side of a lever bat
constexpr uint32_t METAL_SHINE = 0xeef0f2;
constexpr uint32_t HINGE = 0x8a9096;
constexpr uint32_t KNURL = 0x3c3f42;

void source(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// The colour a given fraction of the way towards white (f > 0) or towards black (f < 0).
uint32_t shade(uint32_t c, double f) {
  // Works on one 8-bit channel and puts it back in its place. For 0x7a8086 and f = 0.25, 122
  // becomes 122 + 133 * 0.25 = 155, and the whole colour 0x9ba0a4. The clamp starts at 1, so even
  // a full darkening leaves each channel at 1, not 0.
  auto channel = [&](int shift) {
    const double v = (c >> shift) & 0xFF;
    const double out = f >= 0 ? v + (255 - v) * f : v * (1 + f);
    return static_cast<uint32_t>(std::clamp(std::lround(out), 1L, 255L)) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}

void hexagon(cairo_t* cr, double cx, double cy, double r) {
  // Starting at 30 degrees puts corners at the top and bottom and flat sides left and right. The
  // path is left open to the caller, who fills or strokes it.
  for (int i = 0; i < 6; ++i) {
    const double a = PI / 6 + i * PI / 3;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0) cairo_move_to(cr, x, y);
    else cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// A tapered bat from the bushing's middle to its tip, a ball on the end: the dark outline
// first, then the metal with a bright edge on the lit side.
void bat(Canvas& c, double cx, double cy, double tip_y, double scale) {
  cairo_t* cr = c.cr();
  const double root = 1.4 * scale, end = 2.1 * scale, ball = 2.9 * scale;
  const double dir = tip_y < cy ? -1 : 1;
  // The shaft stops half a ball radius short of the tip so that the ball overlaps its end. At
  // scale 1 with cy 50 and tip_y 30, dir is -1 and the shaft ends at 31.45.
  const double shaft_end = tip_y - dir * ball * 0.5;
  auto outline = [&](double grow, uint32_t colour) {
    cairo_move_to(cr, cx - root - grow, cy);
    cairo_line_to(cr, cx - end - grow, shaft_end);
    cairo_line_to(cr, cx + end + grow, shaft_end);
    cairo_line_to(cr, cx + root + grow, cy);
    cairo_close_path(cr);
    source(cr, colour);
    cairo_fill(cr);
    c.circle(cx, tip_y, ball + grow, colour);
  };
  // The grown dark shape must come first: the exact one then covers all but a rim 0.9 * scale
  // wide.
  outline(0.9 * scale, DARK);
  outline(0, METAL);
  c.line(cx - root * 0.3, cy + dir * 2 * scale, cx - end * 0.4, shaft_end, 0.8 * scale, METAL_SHINE);
  c.circle(cx - ball * 0.3, tip_y - ball * 0.3, ball * 0.35, METAL_SHINE);
}

}  // namespace

void toggle_switch(Canvas& c, double cx, double cy, Lever lever, double reach, double scale) {
  cairo_t* cr = c.cr();
  hexagon(cr, cx, cy, 6 * scale);
  source(cr, BUSHING);
  // Keeps the path, which a plain fill would clear, for the edge stroke below.
  cairo_fill_preserve(cr);
  source(cr, BUSHING_EDGE);
  cairo_set_line_width(cr, 1 * scale);
  cairo_stroke(cr);
  c.circle(cx, cy, 3.8 * scale, shade(BUSHING, 0.25));
  c.circle(cx, cy, 2.4 * scale, DARK);
  switch (lever) {
    // The bat is painted after the bushing it stands in. `reach` is in pixels and is not
    // multiplied by `scale`.
    case Lever::UP: bat(c, cx, cy, cy - reach, scale); break;
    case Lever::DOWN: bat(c, cx, cy, cy + reach, scale); break;
    case Lever::CENTRE:
      // End-on: the ball over the bushing, a rim of shadow about it.
      c.circle(cx, cy, 4.2 * scale, DARK);
      c.circle(cx, cy, 3.4 * scale, METAL);
      c.circle(cx - 1.1 * scale, cy - 1.1 * scale, 1.4 * scale, METAL_SHINE);
      break;
  }
}

// The floor of 4 pixels takes over below a height of about 18: h = 40 gives 8.8 below y, h = 15
// gives 4.
double guard_hinge_y(double y, double h) { return y + std::max(4.0, h * 0.22); }

void guard(Canvas& c, double x, double y, double w, double h, bool open, uint32_t colour) {
  const double hinge = guard_hinge_y(y, h);
  const double inset = std::max(1.0, w * 0.06);
  if (open) {
    // The cover stands up off the hinge: its underside, foreshortened, above the hinge line.
    c.rounded_rect(x + inset, y + 0.5, w - 2 * inset, hinge - y, 2, shade(colour, -0.35), DARK, 1);
    c.line(x + inset + 2, y + 2.5, x + w - inset - 2, y + 2.5, 1, shade(colour, -0.1));
  } else {
    // The cover down over the switch, two ribs along it.
    c.rounded_rect(x + inset, hinge, w - 2 * inset, y + h - hinge - 1, 3, colour, DARK, 1.2);
    const double rib = std::max(2.0, (w - 2 * inset) * 0.22);
    c.line(x + inset + rib, hinge + 3, x + inset + rib, y + h - 4, 1.2, shade(colour, 0.3));
    c.line(x + w - inset - rib, hinge + 3, x + w - inset - rib, y + h - 4, 1.2, shade(colour, -0.3));
  }
  // Drawn after the cover in both states, so the bar hides the cover's edge at the hinge.
  c.rect(x, hinge - 1.5, w, 3, HINGE);
  c.line(x, hinge + 1.5, x + w, hinge + 1.5, 1, DARK);
}

void rocker(Canvas& c, double x, double y, double w, double h, bool on, uint32_t colour) {
  c.rounded_rect(x, y, w, h, 4, 0x1c1e20);  // the bezel
  const double bx = x + 3, by = y + 3, bw = w - 6, bh = h - 6, mid = by + bh / 2;
  // The half pressed in faces the pilot, full in the light; the raised half tilts away into
  // shadow, only its outer lip catching the light.
  const uint32_t pressed = shade(colour, 0.1), raised = shade(colour, -0.5);
  // The halves meet at mid: with y = 0 and h = 46 the upper runs from 3 to 23, the lower from 23
  // to 43. The dark line drawn later covers the seam.
  c.rounded_rect(bx, by, bw, bh / 2, 3, on ? pressed : raised);
  c.rounded_rect(bx, mid, bw, bh / 2, 3, on ? raised : pressed);
  // The lip belongs to the raised half, so it lies along the bottom when on and along the top when
  // off, 1.5 pixels in from the edge either way.
  if (on) c.rect(bx + 2, by + bh - 4, bw - 4, 2.5, shade(colour, -0.1));
  else c.rect(bx + 2, by + 1.5, bw - 4, 2.5, shade(colour, -0.1));
  c.line(bx, mid, bx + bw, mid, 1.5, DARK);
  c.text(bx + bw / 2, by + bh / 4, "ON", std::min(bw * 0.3, 11.0), on ? WHITE : GREY, Align::CENTRE, true);
}

void knob(Canvas& c, double cx, double cy, double r, double index_deg, uint32_t colour) {
  c.circle(cx, cy, r + 1, DARK);
  c.circle(cx, cy, r, KNURL);
  for (int i = 0; i < 36; ++i) c.tick(cx, cy, i * 10.0, r * 0.86, r, 1.2, shade(KNURL, 0.35));
  c.circle(cx, cy, r * 0.82, colour, shade(colour, 0.25), 1);
  double x0, y0, x1, y1;
  polar(cx, cy, index_deg, r * 0.2, x0, y0);
  // The index runs past the cap, which ends at 0.82 r, onto the knurled rim.
  polar(cx, cy, index_deg, r * 0.95, x1, y1);
  c.line(x0, y0, x1, y1, std::max(2.0, r * 0.14), WHITE);
}

void key(Canvas& c, double cx, double cy, double half_length, double half_width) {
  cairo_t* cr = c.cr();
  // With half_length 20 and half_width 6 the tip lies 20 left of cx, the shoulders 11 left, and
  // the straight sides end 10 right; the round end adds half_width and reaches 16.
  const double tip = cx - half_length, left = cx - half_length * 0.55, right = cx + half_length * 0.5;
  auto outline = [&](double grow) {
    cairo_new_path(cr);
    cairo_move_to(cr, tip - grow, cy);
    cairo_line_to(cr, left, cy - half_width - grow);
    cairo_line_to(cr, right, cy - half_width - grow);
    // With y downwards, -PI / 2 to PI / 2 sweeps from the top edge round the right side to the
    // bottom one.
    cairo_arc(cr, right, cy, half_width + grow, -PI / 2, PI / 2);
    cairo_line_to(cr, left, cy + half_width + grow);
    cairo_close_path(cr);
  };
  outline(1.2);
  source(cr, DARK);
  cairo_fill(cr);
  outline(0);
  source(cr, 0xc9ccd0);
  cairo_fill(cr);
  c.line(left + 2, cy - half_width * 0.55, right, cy - half_width * 0.55, 1.2, METAL_SHINE);
  c.line(left + 2, cy + half_width * 0.55, right, cy + half_width * 0.55, 1.2, METAL_SHADE);
  c.circle(cx, cy, half_width * 0.45, 0x8a8f94);            // the barrel it turns in
  c.line(tip + 3, cy, cx - half_width, cy, 2, BLACK_KNOB);  // the index along the bow
}

void bezel(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r, 0x8c9298, DARK, 1.2);
  c.circle(cx, cy, r * 0.72, 0x1e2022);
}

void push_button(Canvas& c, double cx, double cy, double r, uint32_t colour) {
  c.circle(cx, cy, r, 0x1c1e20, DARK, 1);
  c.circle(cx, cy, r * 0.78, colour, shade(colour, -0.4), 1.2);
  // The highlight reaches about 0.59 r from the middle, so it stays within the cap's 0.78 r.
  c.circle(cx - r * 0.22, cy - r * 0.22, r * 0.28, shade(colour, 0.4));
}

void lamp(Canvas& c, double x, double y, double w, double h, const std::string& legend, uint32_t colour, bool lit,
          double text_size) {
  c.rounded_rect(x, y, w, h, 2, lit ? colour : LAMP_OFF, 0x55595e, 1);
  if (legend.empty()) return;
  double size = text_size > 0 ? text_size : std::min(h * 0.55, 10.0);
  // Shrunk to fit the window's width.
  cairo_t* cr = c.cr();
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, legend.c_str(), &e);
  // One step is enough because the advance grows in proportion to the size: an advance of 60 at
  // size 10 in a window 43 wide gives 10 * 40 / 60, about 6.7. A size passed by the caller is
  // shrunk too.
  if (e.x_advance > w - 3 && e.x_advance > 0) size *= (w - 3) / e.x_advance;
  c.text(x + w / 2, y + h / 2, legend, size, lit ? DARK : shade(colour, -0.25), Align::CENTRE, true);
}

void position_legends(Canvas& c, double x, double y_top, double y_middle, double y_bottom, const Positions& names,
                      double size, Align align, uint32_t colour) {
  c.text(x, y_top, names.top, size, colour, align, true);
  if (!names.middle.empty()) c.text(x, y_middle, names.middle, size, colour, align, true);
  c.text(x, y_bottom, names.bottom, size, colour, align, true);
}

void legend_at(Canvas& c, double cx, double cy, double deg, double r, const std::string& text, double size,
               uint32_t colour) {
  double x, y;
  polar(cx, cy, deg, r, x, y);
  // Positive on the right half, negative on the left. At 10 degrees it is 0.17 and the text is
  // centred; at 15 it is 0.26 and the text starts at the point.
  const double across = std::sin(deg * PI / 180);
  const Align align = across < -0.2 ? Align::RIGHT : across > 0.2 ? Align::LEFT : Align::CENTRE;
  c.text(x, y, text, size, colour, align, true);
}

void legend_lines(Canvas& c, double x, double y, const std::vector<std::string>& lines, double size, uint32_t colour,
                  double spacing) {
  for (size_t i = 0; i < lines.size(); ++i)
    c.text(x, y + static_cast<double>(i) * size * spacing, lines[i], size, colour, Align::CENTRE, true);
}

std::vector<PIXBOX> click_boxes(const Use& use) {
  std::vector<PIXBOX> boxes;
  if (use.gauge == nullptr || use.gauge->mouse_areas == nullptr) return boxes;
  std::vector<PIXPOINT> corners;  // of the parents open around the current area
  // Stops only at MOUSE_END_OF_LIST, so the list must carry that entry. Parents move the origin
  // and yield no box: a child at (3, 4) in a parent at (10, 20), itself in one at (100, 50), lands
  // at (113, 74).
  for (const MOUSERECT* m = use.gauge->mouse_areas; m->kind != MOUSE_END_OF_LIST; ++m) {
    const PIXPOINT origin = corners.empty() ? PIXPOINT{0, 0} : corners.back();
    if (m->kind == MOUSE_PARENT) corners.push_back({origin.x + m->box.x, origin.y + m->box.y});
    else if (m->kind == MOUSE_END_PARENT && !corners.empty()) corners.pop_back();
    else if (m->kind == MOUSE_CHILD) boxes.push_back({origin.x + m->box.x, origin.y + m->box.y, m->box.w, m->box.h});
  }
  return boxes;
}

PIXBOX nearest_click_box(const Use& use, PIXPOINT p) {
  PIXBOX best{0, 0, 0, 0};
  double best_distance = std::numeric_limits<double>::infinity();
  for (const PIXBOX& b : click_boxes(use)) {
    const double d = std::hypot(b.x - p.x, b.y - p.y);
    // The strict comparison gives a tie to the area earlier in the mouse list. Starting from
    // infinity lets the first box replace the zero one.
    if (d < best_distance) {
      best_distance = d;
      best = b;
    }
  }
  return best;
}

}  // namespace artwork

/*
 * Paints the parts round instruments share, drawing with cairo through a Canvas, and works out the
 * sizes they need. The needle painter picks a bitmap size that tells the resting direction, then
 * fills blade and hub; the face painter measures its texts first, then writes them. Nothing is
 * kept between calls, but the helpers leave their colour or font set on the caller's cairo
 * context.
 */
#include "tools/artwork/instruments.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace artwork {

gaugehost::Bitmap pointer_needle(PIXPOINT pivot, Pointing rest, const NeedleStyle& style) {
  const double px = pivot.x, py = pivot.y;
  // The bitmap reaches from the pivot as far as the needle does one way, and less than the
  // pivot's own distance from the edge the other way, so that our host reads `rest` from it.
  double w = 2 * px, h = 2 * py, length = style.length, tail = style.tail;
  double ux = 0, uy = 0;  // along the needle, towards its tip
  // Each case clips the needle to its room and sets the bitmap's extent along it. With pivot x 40,
  // length 60 and tail 15, RIGHT gives w = max(102, 82) = 102, the pivot left of the middle; LEFT
  // cuts length to 39 and gives w = 57, the pivot right of it. The tail limit of px - 3 keeps that
  // w below 2 * px.
  switch (rest) {
    case Pointing::RIGHT:
      w = std::max(px + length + 2, 2 * px + 2);
      tail = std::min(tail, px - 1);
      ux = 1;
      break;
    case Pointing::LEFT:
      length = std::min(length, px - 1);
      tail = std::min(tail, px - 3);
      w = px + tail + 2;
      ux = -1;
      break;
    case Pointing::UP:
      length = std::min(length, py - 1);
      tail = std::min(tail, py - 3);
      h = py + tail + 2;
      uy = -1;
      break;
    case Pointing::DOWN:
      h = std::max(py + length + 2, 2 * py + 2);
      tail = std::min(tail, py - 1);
      uy = 1;
      break;
  }
  Canvas c(static_cast<int32_t>(std::ceil(w)), static_cast<int32_t>(std::ceil(h)));
  const double across = (ux != 0 ? py : px) - 1;  // room beside the needle
  const double half = std::min(style.half_width, across);
  const double nx = -uy, ny = ux;  // across the needle
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, ((style.colour >> 16) & 0xFF) / 255.0, ((style.colour >> 8) & 0xFF) / 255.0,
                       (style.colour & 0xFF) / 255.0);
  // A blade tapering from the hub to a fine tip, and a slimmer counterweight behind.
  cairo_move_to(cr, px - ux * tail + nx * half * 0.7, py - uy * tail + ny * half * 0.7);
  cairo_line_to(cr, px + nx * half, py + ny * half);
  cairo_line_to(cr, px + ux * length + nx * 0.8, py + uy * length + ny * 0.8);
  cairo_line_to(cr, px + ux * length - nx * 0.8, py + uy * length - ny * 0.8);
  cairo_line_to(cr, px - nx * half, py - ny * half);
  cairo_line_to(cr, px - ux * tail - nx * half * 0.7, py - uy * tail - ny * half * 0.7);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The hub goes on last to cover the joint of blade and counterweight, held to the same room as
  // the blade.
  if (style.hub > 0) c.circle(px, py, std::min(style.hub, across), 0x3c4046, 0x8a9096, 1.5);
  return c.bitmap();
}

void fill_path(Canvas& c, uint32_t colour) {
  cairo_set_source_rgb(c.cr(), ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0,
                       (colour & 0xFF) / 255.0);
  // cairo_fill also clears the path, so a caller that wants an outline too must build it again.
  cairo_fill(c.cr());
}

PIXBOX clicked_box(const GAUGEHDR& gauge) {
  std::vector<PIXPOINT> corners;  // of the parents open round the area
  int32_t left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
  // An area's place counts from the innermost open parent, whose face corner is on top of the
  // stack. With a parent at (10, 20), a child at (5, 5) of 30 by 40 stretches the bounds to 15..45
  // and 25..65.
  for (const MOUSERECT* m = gauge.mouse_areas; m != nullptr && m->kind != MOUSE_END_OF_LIST; ++m) {
    const PIXPOINT origin = corners.empty() ? PIXPOINT{0, 0} : corners.back();
    const int32_t x = origin.x + m->box.x, y = origin.y + m->box.y;
    if (m->kind == MOUSE_PARENT) corners.push_back({x, y});
    if (m->kind == MOUSE_END_PARENT && !corners.empty()) corners.pop_back();
    if (m->kind != MOUSE_CHILD) continue;
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x + m->box.w);
    bottom = std::max(bottom, y + m->box.h);
  }
  // With no child seen, left is still INT32_MAX and right INT32_MIN; subtracting those would
  // overflow.
  if (left > right) return {0, 0, 0, 0};
  return {left, top, right - left, bottom - top};
}

void knurled_knob(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r, 0x2a2c2e, 0x55595e, 2);
  for (int i = 0; i < 36; ++i) c.tick(cx, cy, i * 10.0, r * 0.8, r - 1.5, 2, 0x4a4e52);
  c.circle(cx, cy, r * 0.62, BLACK_KNOB, 0x3a3d40, 1.5);
}

double text_width(Canvas& c, const std::string& s, double size, bool bold) {
  cairo_select_font_face(c.cr(), "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(c.cr(), size);
  cairo_text_extents_t e;
  // The advance counts the spacing round the glyphs as well as their ink.
  cairo_text_extents(c.cr(), s.c_str(), &e);
  return e.x_advance;
}

gaugehost::Bitmap plain_face(int32_t width, int32_t height, bool round, const std::string& name,
                             const std::string& caption) {
  Canvas c(width, height);
  const double w = width, h = height;
  if (round) {
    const double r = std::min(w, h) / 2 - 2;
    c.circle(w / 2, h / 2, r, PANEL, PANEL_EDGE, 3);
    c.circle(w / 2, h / 2, r * 0.9, DARK, PANEL_EDGE, 2);
  } else {
    c.rounded_rect(1, 1, w - 2, h - 2, std::min(12.0, h / 6), PANEL, PANEL_EDGE, 2);
  }
  // The name as large as the face holds it, the caption beneath it.
  const double room = (round ? 0.62 : 0.86) * w;
  double size = std::min(h * 0.2, 44.0);
  while (size > 8 && text_width(c, name, size, true) > room) size -= 1;
  double small = std::max(8.0, size * 0.55);
  while (small > 7 && text_width(c, caption, small, false) > room) small -= 1;
  // Centres both lines as one block: on a face 100 high, sizes 20 and 11 make it 35.4 high, so top
  // is 32.3.
  const double top = h / 2 - (size + small * 1.4) / 2;
  c.text(w / 2, top + size / 2, name, size, round ? WHITE : GREY, Align::CENTRE, true);
  c.text(w / 2, top + size + small * 0.9, caption, small, GREY);
  return c.bitmap();
}

}  // namespace artwork

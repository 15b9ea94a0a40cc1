// The default paintings: what a bitmap looks like when its module's sheet says nothing more
// of it, and the pieces sheets build on.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/artwork/sheet.h"

namespace artwork {

// The first element with this bitmap wins. When none has it the answer is elements.size(), which
// is not a valid index, so callers must compare before using it.
size_t Use::find(uint32_t bitmap) const {
  for (size_t i = 0; i < elements.size(); ++i)
    if (elements[i].element->bitmap == bitmap) return i;
  return elements.size();
}

// Compares the bitmap's middle with the pivot. In a 20 by 120 bitmap with its pivot at (10, 100),
// dx is 0 and dy is -40, so it points up. An exact diagonal counts as horizontal.
Pointing needle_pointing(PIXPOINT pivot, int32_t width, int32_t height) {
  const double dx = width / 2.0 - pivot.x, dy = height / 2.0 - pivot.y;
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return Pointing::UP;
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? Pointing::RIGHT : Pointing::LEFT;
  return dy > 0 ? Pointing::DOWN : Pointing::UP;
}

// Sizes the bitmap around the pivot, so that the pivot keeps its given coordinates and the blade
// runs along the middle. A pivot of (100, 10) gives a tail of 20, a bitmap of 120 by 20 and a tip
// at (1, 10). `length` matters only when the pivot is left of the bitmap, since otherwise the
// pivot itself fixes the reach.
gaugehost::Bitmap paint_needle(PIXPOINT pivot, uint32_t colour, int32_t length, double width_scale) {
  const int32_t px = pivot.x, py = pivot.y;
  int32_t w, h;
  double tip_x, tip_y, hub_x = px, hub_y = py;
  if (px < 0) {  // the pivot lies left of the bitmap: a pointer reaching right
    w = length;
    h = std::max(2 * py, 4);
    tip_x = w - 1;
    tip_y = py;
  } else if (px >= py) {  // a long needle reaching left from a pivot near its right end
    const int32_t tail = std::max(6, px / 5);
    w = px + tail;
    h = std::max(2 * py, 4);
    tip_x = 1;
    tip_y = py;
  } else {  // a long needle reaching up from a pivot near its bottom
    const int32_t tail = std::max(6, py / 5);
    w = std::max(2 * px, 4);
    h = py + tail;
    tip_x = px;
    tip_y = 1;
  }
  Canvas c(w, h);
  // Half the blade's width at its tail end: 12% of the shorter side, and at least 1.5 pixels so
  // that a thin needle stays visible. A 120 by 20 bitmap at scale 1 gives 2.4.
  const double half = std::max(1.5, std::min(w, h) * 0.12 * width_scale);
  // A tapered blade from the hub to the tip, a short tail behind the hub.
  const double len = std::hypot(tip_x - hub_x, tip_y - hub_y);
  const double ux = (tip_x - hub_x) / len, uy = (tip_y - hub_y) / len;  // along the needle
  const double nx = -uy, ny = ux;                                       // across it
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, ((colour >> 16) & 0xFF) / 255.0, ((colour >> 8) & 0xFF) / 255.0, (colour & 0xFF) / 255.0);
  // The tail is 18% of the blade, capped at 30 pixels, which takes effect for blades longer than
  // about 167.
  const double tail = std::min(len * 0.18, 30.0);
  cairo_move_to(cr, hub_x - ux * tail + nx * half, hub_y - uy * tail + ny * half);
  cairo_line_to(cr, tip_x + nx * 0.6, tip_y + ny * 0.6);
  cairo_line_to(cr, tip_x - nx * 0.6, tip_y - ny * 0.6);
  cairo_line_to(cr, hub_x - ux * tail - nx * half, hub_y - uy * tail - ny * half);
  cairo_close_path(cr);
  cairo_fill(cr);
  // The hub cap goes on after the blade to cover its root; a pivot at a negative coordinate has no
  // hub to show.
  if (px >= 0 && py >= 0) c.circle(hub_x, hub_y, half * 1.8, GREY, DARK, 1);
  return c.bitmap();
}

// The face has to be large enough for the elements placed on it. Element 0 is skipped because it
// is the face itself. A needle is assumed to reach its larger offset from the pivot: at (100, 100)
// with offset (10, 80) it needs 180, and the margin makes 190.
void face_extent(const Use& use, int32_t& width, int32_t& height) {
  width = 60;
  height = 40;
  for (size_t i = 1; i < use.elements.size(); ++i) {
    const ELEMENT_HEADER* e = use.elements[i].element;
    int32_t right = e->position.x + 40, bottom = e->position.y + 40;
    if (e->kind == ELEMENT_KIND_NEEDLE) {
      const int32_t reach = std::max(std::abs(e->offset.x), std::abs(e->offset.y));
      right = e->position.x + reach;
      bottom = e->position.y + reach;
    } else if (e->kind == ELEMENT_KIND_STRING) {
      const auto& s = *reinterpret_cast<const ELEMENT_STRING*>(e);
      right = e->position.x + s.box.x;
      bottom = e->position.y + s.box.y;
    }
    width = std::max(width, right + 10);
    height = std::max(height, bottom + 10);
  }
}

gaugehost::Bitmap default_face(const Use& use) {
  int32_t w, h;
  face_extent(use, w, h);
  Canvas c(w, h);
  c.rounded_rect(1, 1, w - 2, h - 2, 8, PANEL, PANEL_EDGE, 2);
  if (use.gauge != nullptr && use.gauge->name != nullptr)
    c.text(w / 2.0, std::min(18.0, h / 2.0), use.gauge->name, std::clamp(w / 16.0, 8.0, 14.0), GREY);
  return c.bitmap();
}

gaugehost::Bitmap default_needle(const Use& use) {
  return paint_needle(use.element()->offset, WHITE);
}

// Writes the frame number on the picture, so that the frames of one icon can be told apart.
gaugehost::Bitmap default_frame(const Use& use) {
  Canvas c(40, 40);
  c.rounded_rect(2, 2, 36, 36, 5, METAL, DARK, 2);
  c.text(20, 20, std::to_string(use.frame), 16, DARK, Align::CENTRE, true);
  return c.bitmap();
}

gaugehost::Bitmap default_marker(const Use&) {
  Canvas c(16, 16);
  c.circle(8, 8, 6, WHITE, DARK, 1.5);
  return c.bitmap();
}

// Index 0 is tested before the kind, because the face is painted by its place in the list.
gaugehost::Bitmap default_painting(const Use& use) {
  if (use.index == 0) return default_face(use);
  switch (use.element()->kind) {
    case ELEMENT_KIND_NEEDLE: return default_needle(use);
    case ELEMENT_KIND_ICON: return default_frame(use);
    case ELEMENT_KIND_SPRITE: {
      // The offset is taken as the sprite's centre, so the bitmap is twice as large: (30, 20)
      // gives 60 by 40. The line across makes its rotation visible.
      const PIXPOINT centre = use.element()->offset;
      const int32_t w = std::max(2 * centre.x, 16), h = std::max(2 * centre.y, 16);
      Canvas c(w, h);
      c.circle(w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 1, GREY);
      c.line(0, h / 2.0, w, h / 2.0, 2, WHITE);
      return c.bitmap();
    }
    default: {
      Canvas c(24, 24);
      c.rounded_rect(1, 1, 22, 22, 4, AMBER, DARK, 1.5);
      return c.bitmap();
    }
  }
}

}  // namespace artwork

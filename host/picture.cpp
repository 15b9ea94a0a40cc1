#include "host/picture.h"

#if defined(GAUGEHOST_PICTURES)

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "host/module_bitmaps.h"
#include "host/mouse.h"

namespace gaugehost {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr uint32_t MISSING = 0xff00ff;      // a bitmap the module does not carry
constexpr uint32_t WINDOW_BACK = 0x202326;  // between the gauges of a window

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

void set_rgb(cairo_t* cr, uint32_t rgb) {
  cairo_set_source_rgb(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
}

// The simulator's colours are 0x00BBGGRR.
uint32_t bgr_to_rgb(uint32_t bgr) { return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); }

// A bitmap as a cairo surface with the colour key made transparent.
Surface keyed_surface(const Bitmap& b) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.width, b.height));
  cairo_surface_flush(s.get());
  unsigned char* data = cairo_image_surface_get_data(s.get());
  const int stride = cairo_image_surface_get_stride(s.get());
  for (int32_t y = 0; y < b.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int32_t x = 0; x < b.width; ++x) {
      const uint32_t p = b.at(x, y);
      row[x] = p == COLOUR_KEY ? 0 : 0xFF000000u | p;  // premultiplied: opaque or nothing
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// The bitmaps of the modules, loaded once each for the pictures of a run.
class BitmapCache {
 public:
  const Bitmap* get(const LoadedModule& module, uint32_t id) {
    auto key = std::make_pair(module.library->file().string(), id);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      Bitmap b;
      std::string why;
      if (!load_module_bitmap(*module.library, id, b, why)) b = Bitmap{};
      it = cache_.emplace(key, std::move(b)).first;
    }
    return it->second.width > 0 ? &it->second : nullptr;
  }

 private:
  std::map<std::pair<std::string, uint32_t>, Bitmap> cache_;  // by module file and bitmap
};

bool drawn = false;  // a picture has been drawn in this process

BitmapCache& bitmaps() {
  static BitmapCache cache;
  return cache;
}

// Paints `b` with its top left corner at (0, 0) of the current transformation; a missing
// bitmap is a small magenta square, so that it shows.
void paint_bitmap(cairo_t* cr, const Bitmap* b) {
  if (b == nullptr) {
    set_rgb(cr, MISSING);
    cairo_rectangle(cr, 0, 0, 8, 8);
    cairo_fill(cr);
    return;
  }
  Surface s = keyed_surface(*b);
  cairo_set_source_surface(cr, s.get(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  cairo_paint(cr);
}

double rest_degrees(PIXPOINT pivot, const Bitmap* b) {
  if (b == nullptr) return 0;
  const double dx = b->width / 2.0 - pivot.x, dy = b->height / 2.0 - pivot.y;
  if (std::fabs(dx) < 1 && std::fabs(dy) < 1) return 0;
  if (std::fabs(dx) >= std::fabs(dy)) return dx > 0 ? 90 : 270;
  return dy > 0 ? 180 : 0;
}

const char* font_stand_in(const char* font) {
  std::string f = font;
  for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (f == "quartz" || f == "glass gauge") return "DejaVu Sans Mono";
  return "DejaVu Sans";
}

void draw_text(cairo_t* cr, const ELEMENT_STRING& s, const ElementResult& r, int32_t selection) {
  const double x = s.header.position.x, y = s.header.position.y, w = s.box.x, h = s.box.y;
  if (s.background_colour != 0) {  // black is the colour key: the face shows through
    set_rgb(cr, bgr_to_rgb(s.background_colour));
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
  }
  if (r.text.empty()) return;
  cairo_select_font_face(cr, font_stand_in(s.font_name), CAIRO_FONT_SLANT_NORMAL,
                         s.font_weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double size = h * 0.8;
  cairo_set_font_size(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, r.text.c_str(), &e);
  if (e.x_advance > w && e.x_advance > 0) {
    size *= w / e.x_advance;
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, r.text.c_str(), &e);
  }
  double left = x;
  if (s.draw_flags & 0x1) left = x + (w - e.x_advance) / 2;  // centred
  else if (s.draw_flags & 0x2) left = x + w - e.x_advance;  // right
  double base = y + size * 0.85;
  if (s.draw_flags & 0x4) base = y + (h + size * 0.72) / 2;  // vertically centred
  // One character at a time, each in its colour.
  double pen = left;
  for (size_t i = 0; i < r.text.size(); ++i) {
    uint32_t colour = s.text_colour;
    if (s.highlights != nullptr && selection != 0)
      for (const HIGHLIGHT* hl = s.highlights; hl->selection != 0; ++hl)
        if (hl->selection == selection && static_cast<int64_t>(i) >= hl->first && static_cast<int64_t>(i) <= hl->last)
          colour = s.highlight_colour;
    const char ch[2] = {r.text[i], '\0'};
    cairo_text_extents_t ce;
    cairo_text_extents(cr, ch, &ce);
    set_rgb(cr, bgr_to_rgb(colour));
    cairo_move_to(cr, pen, base);
    cairo_show_text(cr, ch);
    pen += ce.x_advance;
  }
}

void draw_element(cairo_t* cr, const LoadedModule& module, const ElementSlot& slot, int32_t selection) {
  const ELEMENT_HEADER* e = slot.element;
  const ElementResult& r = slot.result;
  if (r.hidden) return;
  const double px = e->position.x, py = e->position.y;
  cairo_save(cr);
  switch (e->kind) {
    case ELEMENT_KIND_STATIC_IMAGE:
      cairo_translate(cr, px, py);
      paint_bitmap(cr, bitmaps().get(module, e->bitmap));
      break;
    case ELEMENT_KIND_NEEDLE: {
      const Bitmap* b = bitmaps().get(module, e->bitmap);
      const double turn = (r.updated ? r.angle : 0) - rest_degrees(e->offset, b);
      if (!std::isfinite(turn)) break;
      cairo_translate(cr, px, py);
      cairo_rotate(cr, std::fmod(turn, 360.0) * PI / 180);
      cairo_translate(cr, -e->offset.x, -e->offset.y);
      paint_bitmap(cr, b);
      break;
    }
    case ELEMENT_KIND_ICON:
      if (!r.updated || r.icon < 0) break;
      cairo_translate(cr, px, py);
      paint_bitmap(cr, bitmaps().get(module, e->bitmap + static_cast<uint32_t>(r.icon)));
      break;
    case ELEMENT_KIND_SLIDER:
      if (!std::isfinite(r.x) || !std::isfinite(r.y)) break;
      cairo_translate(cr, px + r.x, py + r.y);
      paint_bitmap(cr, bitmaps().get(module, e->bitmap));
      break;
    case ELEMENT_KIND_MOVING_IMAGE:
      if (!std::isfinite(r.x) || !std::isfinite(r.y)) break;
      cairo_translate(cr, px + r.x, py - r.y);
      paint_bitmap(cr, bitmaps().get(module, e->bitmap));
      break;
    case ELEMENT_KIND_SPRITE: {
      // A sprite's centre is the point of the face its texture turns about: the HSI card's
      // centre is its needles' pivot. The texture is laid in the face's pixels, moved by its x
      // offset to the right and its y offset upwards along the turned axes, scaled by its
      // texture scales about the centre and turned counter-clockwise by its rotation (the
      // simulator's bank and pitch are positive left and nose down, and the gauges' scales turn
      // them so), and it shows in the window that reaches from its position to the position
      // mirrored across the centre. A centre outside the face (a compass tape's) turns nothing:
      // the tape slides in a window from its position, twice the centre's size, with its
      // texture's corner at the position.
      const auto* s = reinterpret_cast<const ELEMENT_SPRITE*>(e);
      if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.rotation)) break;
      const Bitmap* texture = bitmaps().get(module, e->bitmap);
      const double cx = e->offset.x, cy = e->offset.y;
      if (cx < 0 || cy < 0) {
        cairo_rectangle(cr, px, py, 2 * std::fabs(cx), 2 * std::fabs(cy));
        cairo_clip(cr);
        cairo_translate(cr, px + r.x, py - r.y);
        paint_bitmap(cr, texture);
        break;
      }
      const double mx = 2 * cx - px, my = 2 * cy - py;
      cairo_rectangle(cr, std::min(px, mx), std::min(py, my), std::fabs(mx - px), std::fabs(my - py));
      cairo_clip(cr);
      cairo_translate(cr, cx, cy);
      cairo_rotate(cr, -std::fmod(r.rotation, 360.0) * PI / 180);
      cairo_translate(cr, r.x, -r.y);
      cairo_scale(cr, static_cast<double>(s->texture_x_scale), static_cast<double>(s->texture_y_scale));
      cairo_translate(cr, -cx, -cy);
      paint_bitmap(cr, texture);
      break;
    }
    case ELEMENT_KIND_STRING:
      draw_text(cr, *reinterpret_cast<const ELEMENT_STRING*>(e), r, selection);
      break;
    default: break;
  }
  cairo_restore(cr);
}

const char* cursor_name(int32_t cursor) {
  switch (cursor) {
    case CURSOR_UP: return "up";
    case CURSOR_DOWN: return "down";
    case CURSOR_LEFT: return "left";
    case CURSOR_RIGHT: return "right";
    case CURSOR_HAND: return "hand";
    case CURSOR_CROSSHAIR: return "cross";
    case CURSOR_GRAB: return "grab";
    default: return "none";
  }
}

uint32_t cursor_colour(int32_t cursor) {
  switch (cursor) {
    case CURSOR_UP: return 0x3aa0ff;
    case CURSOR_DOWN: return 0xff9a2a;
    case CURSOR_LEFT: return 0xd04cff;
    case CURSOR_RIGHT: return 0x30e0d0;
    case CURSOR_HAND: return 0x40ff60;
    default: return 0xffffff;
  }
}

// Every mouse area of the list outlined, placed from its parents' corners as the host hits
// them.
void draw_areas(cairo_t* cr, const MOUSERECT* list, double face_w, double face_h) {
  if (list == nullptr) return;
  std::vector<std::pair<double, double>> corners;
  cairo_set_font_size(cr, 11);
  for (size_t i = 0; i < MAX_MOUSE_AREAS && list[i].kind != MOUSE_END_OF_LIST; ++i) {
    const MOUSERECT& m = list[i];
    const double ox = corners.empty() ? 0 : corners.back().first, oy = corners.empty() ? 0 : corners.back().second;
    const double x = ox + m.box.x, y = oy + m.box.y;
    if (m.kind == MOUSE_PARENT) {
      const bool whole = m.box.x == 0 && m.box.y == 0 && m.box.w == 0 && m.box.h == 0;
      corners.emplace_back(x, y);
      const double dash[] = {4, 3};
      cairo_set_dash(cr, dash, 2, 0);
      set_rgb(cr, 0xc0c0c0);
      cairo_set_line_width(cr, 1);
      if (whole) cairo_rectangle(cr, 0.5, 0.5, face_w - 1, face_h - 1);
      else cairo_rectangle(cr, x + 0.5, y + 0.5, m.box.w - 1, m.box.h - 1);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    } else if (m.kind == MOUSE_END_PARENT) {
      if (!corners.empty()) corners.pop_back();
    } else if (m.kind == MOUSE_CHILD) {
      set_rgb(cr, cursor_colour(m.cursor));
      cairo_set_line_width(cr, 2);
      cairo_rectangle(cr, x + 1, y + 1, m.box.w - 2, m.box.h - 2);
      cairo_stroke(cr);
      cairo_move_to(cr, x + 3, y + 12);
      cairo_show_text(cr, cursor_name(m.cursor));
    }
  }
}

// The gauge drawn at the size of its face bitmap.
Surface draw_gauge(Host& host, PlacedGauge& g, bool areas, std::string& why) {
  drawn = true;
  auto& slots = g.instance->elements();
  const Bitmap* face = bitmaps().get(*g.module, slots.front().element->bitmap);
  const int32_t w = face != nullptr ? face->width : 100, h = face != nullptr ? face->height : 100;
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  Context cr(cairo_create(s.get()));
  for (const ElementSlot& slot : slots) draw_element(cr.get(), *g.module, slot, host.radio_selection());
  if (areas) draw_areas(cr.get(), g.instance->header()->mouse_areas, w, h);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) {
    why = "cannot draw " + g.name;
    return nullptr;
  }
  return s;
}

bool write_png(cairo_surface_t* s, const std::filesystem::path& png, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(png.parent_path(), ec);
  if (cairo_surface_write_to_png(s, png.string().c_str()) != CAIRO_STATUS_SUCCESS) {
    why = "cannot write " + png.string();
    return false;
  }
  return true;
}

}  // namespace

bool pictures_available() { return true; }

void release_picture_resources() {
  if (!drawn) return;
  bitmaps() = BitmapCache{};
  cairo_debug_reset_static_data();
  FcFini();
}

bool picture_gauge(Host& host, PlacedGauge& gauge, const std::filesystem::path& png, bool areas, std::string& why) {
  Surface s = draw_gauge(host, gauge, areas, why);
  return s != nullptr && write_png(s.get(), png, why);
}

bool picture_window(Host& host, size_t window, const std::filesystem::path& png, bool areas, std::string& why) {
  // Each gauge at its place and size on the window: the size the panel gives (a height left
  // out keeps the face's proportions), or the face's own when the width is left out too.
  struct Placed {
    Surface surface;
    double x, y, w, h;
  };
  std::vector<Placed> placed;
  double right = 1, bottom = 1;
  for (PlacedGauge& g : host.gauges()) {
    if (g.window != window) continue;
    Surface s = draw_gauge(host, g, areas, why);
    if (s == nullptr) return false;
    const double fw = cairo_image_surface_get_width(s.get()), fh = cairo_image_surface_get_height(s.get());
    double w = g.placement.width > 0 ? g.placement.width : fw;
    double h = g.placement.height > 0 ? g.placement.height : w * fh / fw;
    placed.push_back({std::move(s), static_cast<double>(g.placement.x), static_cast<double>(g.placement.y), w, h});
    right = std::max(right, g.placement.x + w);
    bottom = std::max(bottom, g.placement.y + h);
  }
  Surface out(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(right)),
                                         static_cast<int>(std::ceil(bottom))));
  Context cr(cairo_create(out.get()));
  set_rgb(cr.get(), WINDOW_BACK);
  cairo_paint(cr.get());
  for (Placed& p : placed) {
    cairo_save(cr.get());
    cairo_translate(cr.get(), p.x, p.y);
    cairo_scale(cr.get(), p.w / cairo_image_surface_get_width(p.surface.get()),
                p.h / cairo_image_surface_get_height(p.surface.get()));
    cairo_set_source_surface(cr.get(), p.surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    cairo_paint(cr.get());
    cairo_restore(cr.get());
  }
  return write_png(out.get(), png, why);
}

}  // namespace gaugehost

#else

namespace gaugehost {

bool pictures_available() { return false; }

void release_picture_resources() {}

bool picture_gauge(Host&, PlacedGauge&, const std::filesystem::path&, bool, std::string& why) {
  why = "this host draws no pictures";
  return false;
}

bool picture_window(Host&, size_t, const std::filesystem::path&, bool, std::string& why) {
  why = "this host draws no pictures";
  return false;
}

}  // namespace gaugehost

#endif

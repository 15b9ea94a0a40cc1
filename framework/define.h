#pragma once

// How a gauge is written: its element tree as one table of rows, top to bottom in depth-first
// order, each row giving its depth and the element; its mouse areas as one array; its header
// naming both. Everything is constant-initialised static data that the host reads in place.
//
//   GAUGE_TREE(power_panel_tree, {
//   //  depth  element
//       {0, image(0x1000)},                                         // face
//       {1, icon(0x1010, {80, 22}, 3).var(0xe).calls(gen1_lever)},  // GEN 1
//       {1, needle(0x1050, {165, 160}, {-11, 3}).marks(selector_marks).calls(selector)},
//       {2, image(0x1046, {202, 152}, IMAGE_HIDDEN)},                // child of the needle
//   });
//   MOUSERECT power_panel_mouse[] = {
//       parent(),
//       click({67, 40, 28, 24}, CURSOR_HAND, gen1_lower),
//       end_parent(),
//       end_of_list(),
//   };
//   GAUGEHDR Power_panel = gauge_header("Power_panel", 150, power_panel_tree,
//                                       power_panel_mouse, power_panel_callback);
//
// The children lists follow from the depth column: an element's children are the rows
// below it one level deeper, up to the next row at its own depth or higher.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "framework/frame.h"
#include "framework/gauge.h"

namespace gauge {

// Every element record in one slot type, so that a tree is one array.
union Element {
  ELEMENT_STATIC_IMAGE image;
  ELEMENT_NEEDLE needle;
  ELEMENT_STRING string;
  ELEMENT_SLIDER slider;
  ELEMENT_ICON icon;
  ELEMENT_MOVING_IMAGE moving;
  ELEMENT_SPRITE sprite;
};

// One row of a tree table while it is being built: the kind says which record is active.
struct ElementDef {
  uint32_t kind;
  Element record;
};

struct Row {
  int depth;
  ElementDef def;
};

namespace detail {

constexpr ELEMENT_HEADER& header_of(Element& e, uint32_t kind) {
  switch (kind) {
    case ELEMENT_KIND_NEEDLE: return e.needle.header;
    case ELEMENT_KIND_STRING: return e.string.header;
    case ELEMENT_KIND_SLIDER: return e.slider.header;
    case ELEMENT_KIND_ICON: return e.icon.header;
    case ELEMENT_KIND_MOVING_IMAGE: return e.moving.header;
    case ELEMENT_KIND_SPRITE: return e.sprite.header;
    default: return e.image.header;
  }
}

constexpr ELEMENT_HEADER make_header(uint32_t kind, uint32_t bitmap, PIXPOINT at,
                                     uint32_t flags) {
  ELEMENT_HEADER h{};
  h.kind = kind;
  h.bitmap = bitmap;
  h.position = at;
  h.image_flags = flags;
  return h;
}

constexpr MODULE_VAR var(uint32_t token) {
  MODULE_VAR v{};
  v.token = token;
  return v;
}

}  // namespace detail

// A tree: the element records in row order, their children lists, and the one-entry element
// list of the header. `build_tree` links it in place; it is only ever constant-evaluated.
template <size_t N>
struct Tree {
  Element element[N];
  ELEMENT_HEADER* links[2 * N];
  ELEMENT_HEADER* top[1];
};

template <size_t N>
consteval bool depths_are_valid(const Row (&rows)[N]) {
  if (rows[0].depth != 0) return false;
  for (size_t i = 1; i < N; ++i)
    if (rows[i].depth < 1 || rows[i].depth > rows[i - 1].depth + 1) return false;
  return true;
}

template <size_t N>
constexpr Tree<N> build_tree(Tree<N>* self, const Row (&rows)[N]) {
  Tree<N> t{};
  size_t used = 0;
  for (size_t i = 0; i < N; ++i) {
    t.element[i] = rows[i].def.record;
    size_t first = used;
    for (size_t j = i + 1; j < N && rows[j].depth > rows[i].depth; ++j)
      if (rows[j].depth == rows[i].depth + 1)
        t.links[used++] = &detail::header_of(self->element[j], rows[j].def.kind);
    if (used != first) {
      t.links[used++] = nullptr;
      detail::header_of(t.element[i], rows[i].def.kind).children = &self->links[first];
    }
  }
  t.top[0] = &detail::header_of(self->element[0], rows[0].def.kind);
  return t;
}

// Declares a constant-initialised tree from a braced table of rows.
#define GAUGE_TREE(name, ...)                                                            \
  constexpr ::gauge::Row name##_rows[] = __VA_ARGS__;                                    \
  static_assert(::gauge::depths_are_valid(name##_rows),                                  \
                #name ": the first row is the face at depth 0, every other row at depth " \
                "1 or more and at most one deeper than the row above");                  \
  constinit ::gauge::Tree<std::size(name##_rows)> name =                                 \
      ::gauge::build_tree(&name, name##_rows)

// Element builders. Each returns a small value with chainable setters; a row takes it as
// its ElementDef. Options not set stay 0 or null.

// What every element builder offers: its record, the image flags and the failure record.
template <class Self, class Record>
struct Builder {
  Record r{};
  constexpr ELEMENT_HEADER& h() { return r.header; }
  constexpr Self& flags(uint32_t f) {
    h().image_flags = f;
    return static_cast<Self&>(*this);
  }
  constexpr Self& fails(const FAILURE_RECORD* list) {
    h().failure = list;
    return static_cast<Self&>(*this);
  }
};

struct ImageDef : Builder<ImageDef, ELEMENT_STATIC_IMAGE> {
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_STATIC_IMAGE, {}};
    s.record.image = r;
    return s;
  }
};

// A static image: a gauge face, or a lamp that callbacks hide and show.
constexpr ImageDef image(uint32_t bitmap, PIXPOINT at = {0, 0}, uint32_t flags = 0) {
  ImageDef i;
  i.r.header = detail::make_header(ELEMENT_KIND_STATIC_IMAGE, bitmap, at, flags);
  return i;
}

struct NeedleDef : Builder<NeedleDef, ELEMENT_NEEDLE> {
  constexpr NeedleDef& var(uint32_t token) { r.source = detail::var(token); return *this; }
  template <size_t M>
  constexpr NeedleDef& marks(NONLINEARITY (&table)[M]) {
    r.marks = table;
    r.mark_count = M;
    return *this;
  }
  constexpr NeedleDef& turn(double degrees_per_tick) {
    r.max_degrees_per_tick = degrees_per_tick;
    return *this;
  }
  constexpr NeedleDef& calls(NeedleCallback* f) { r.callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_NEEDLE, {}};
    s.record.needle = r;
    return s;
  }
};

// A needle whose pivot sits at `at` on the face and at `pivot` inside the needle bitmap.
constexpr NeedleDef needle(uint32_t bitmap, PIXPOINT at, PIXPOINT pivot) {
  NeedleDef n;
  n.r.header = detail::make_header(ELEMENT_KIND_NEEDLE, bitmap, at, 0);
  n.r.header.offset = pivot;
  return n;
}

// Font, weight, colours and drawing flags of a string; shared by the strings of a panel.
struct TextStyle {
  const char* font;
  uint32_t weight;
  uint32_t text_colour;
  uint32_t background_colour;
  uint32_t highlight_colour;
  uint32_t draw_flags = 0x25;  // centred, vertically centred, single line
  uint32_t charset = 1;
};

struct StringDef : Builder<StringDef, ELEMENT_STRING> {
  constexpr StringDef& vars(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    r.source[0] = detail::var(a);
    r.source[1] = detail::var(b);
    r.source[2] = detail::var(c);
    return *this;
  }
  constexpr StringDef& style(const TextStyle& s) {
    size_t i = 0;
    for (; s.font[i] != '\0' && i + 1 < FONT_NAME_SIZE; ++i) r.font_name[i] = s.font[i];
    for (; i < FONT_NAME_SIZE; ++i) r.font_name[i] = '\0';
    r.font_weight = s.weight;
    r.text_colour = s.text_colour;
    r.background_colour = s.background_colour;
    r.highlight_colour = s.highlight_colour;
    r.draw_flags = s.draw_flags;
    r.charset = s.charset;
    return *this;
  }
  constexpr StringDef& highlight(uint32_t colour) { r.highlight_colour = colour; return *this; }
  constexpr StringDef& highlights(const HIGHLIGHT* list) { r.highlights = list; return *this; }
  constexpr StringDef& calls(StringCallback* f) { r.callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_STRING, {}};
    s.record.string = r;
    return s;
  }
};

// A text window at `at` on the face, `size` pixels, holding at most `max_chars` characters.
constexpr StringDef text(PIXPOINT at, PIXPOINT size, uint32_t max_chars) {
  StringDef t;
  t.r.header = detail::make_header(ELEMENT_KIND_STRING, NO_BITMAP, at, 0);
  t.r.box = size;
  t.r.max_chars = max_chars;
  return t;
}

struct SliderDef : Builder<SliderDef, ELEMENT_SLIDER> {
  constexpr SliderDef& x(uint32_t token, double scale = 1) {
    r.x_source = detail::var(token);
    r.x_scale = scale;
    return *this;
  }
  constexpr SliderDef& y(uint32_t token, double scale = 1) {
    r.y_source = detail::var(token);
    r.y_scale = scale;
    return *this;
  }
  constexpr SliderDef& calls_x(SliderCallback* f) { r.x_callback = f; return *this; }
  constexpr SliderDef& calls_y(SliderCallback* f) { r.y_callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_SLIDER, {}};
    s.record.slider = r;
    return s;
  }
};

// A slider; both scales start at 1 so that a callback's pixels are taken as they come.
constexpr SliderDef slider(uint32_t bitmap, PIXPOINT at) {
  SliderDef s;
  s.r.header = detail::make_header(ELEMENT_KIND_SLIDER, bitmap, at, 0);
  s.r.x_scale = 1;
  s.r.y_scale = 1;
  return s;
}

struct IconDef : Builder<IconDef, ELEMENT_ICON> {
  constexpr IconDef& var(uint32_t token) { r.source = detail::var(token); return *this; }
  constexpr IconDef& mode(uint32_t icon_mode) { r.icon_mode = icon_mode; return *this; }
  constexpr IconDef& calls(IconCallback* f) { r.callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_ICON, {}};
    s.record.icon = r;
    return s;
  }
};

// An icon of `count` images: bitmaps `bitmap` .. `bitmap + count - 1`.
constexpr IconDef icon(uint32_t bitmap, PIXPOINT at, uint32_t count) {
  IconDef i;
  i.r.header = detail::make_header(ELEMENT_KIND_ICON, bitmap, at, 0);
  i.r.icon_count = count;
  return i;
}

struct MovingDef : Builder<MovingDef, ELEMENT_MOVING_IMAGE> {
  constexpr MovingDef& x(uint32_t token, double min, double max) {
    r.x_source = detail::var(token);
    r.x_min = min;
    r.x_max = max;
    return *this;
  }
  constexpr MovingDef& y(uint32_t token, double min, double max) {
    r.y_source = detail::var(token);
    r.y_min = min;
    r.y_max = max;
    return *this;
  }
  constexpr MovingDef& calls_x(MovingImageCallback* f) { r.x_callback = f; return *this; }
  constexpr MovingDef& calls_y(MovingImageCallback* f) { r.y_callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_MOVING_IMAGE, {}};
    s.record.moving = r;
    return s;
  }
};

constexpr MovingDef moving(uint32_t bitmap, PIXPOINT at) {
  MovingDef m;
  m.r.header = detail::make_header(ELEMENT_KIND_MOVING_IMAGE, bitmap, at, 0);
  return m;
}

struct SpriteDef : Builder<SpriteDef, ELEMENT_SPRITE> {
  constexpr SpriteDef& x(uint32_t token, double scale = 1) {
    r.x_source = detail::var(token);
    r.x_scale = scale;
    return *this;
  }
  constexpr SpriteDef& y(uint32_t token, double scale = 1) {
    r.y_source = detail::var(token);
    r.y_scale = scale;
    return *this;
  }
  constexpr SpriteDef& rotation(uint32_t token, double scale = 1) {
    r.rotation_source = detail::var(token);
    r.rotation_scale = scale;
    return *this;
  }
  constexpr SpriteDef& texture(float scale) {
    r.texture_x_scale = scale;
    r.texture_y_scale = scale;
    return *this;
  }
  constexpr SpriteDef& calls_x(SpriteCallback* f) { r.x_callback = f; return *this; }
  constexpr SpriteDef& calls_y(SpriteCallback* f) { r.y_callback = f; return *this; }
  constexpr SpriteDef& calls_rotation(SpriteCallback* f) { r.rotation_callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_SPRITE, {}};
    s.record.sprite = r;
    return s;
  }
};

// A sprite drawn at `at`, turning about `centre` of its texture; scales start at 1.
constexpr SpriteDef sprite(uint32_t bitmap, PIXPOINT at, PIXPOINT centre) {
  SpriteDef s;
  s.r.header = detail::make_header(ELEMENT_KIND_SPRITE, bitmap, at, 0);
  s.r.header.offset = centre;
  s.r.x_scale = 1;
  s.r.y_scale = 1;
  s.r.rotation_scale = 1;
  s.r.texture_x_scale = 1;
  s.r.texture_y_scale = 1;
  return s;
}

// Mouse area builders.

constexpr MOUSERECT mouse_record(uint32_t kind, PIXBOX box, int32_t cursor, uint32_t help,
                                 uint32_t flags, uint32_t event, MouseFunction* f) {
  MOUSERECT m{};
  m.kind = kind;
  m.box = box;
  m.cursor = cursor;
  m.help_id = help;
  m.mouse_flags = flags;
  m.event = event;
  m.function = f;
  return m;
}

// A parent area; the default box covers the whole gauge.
constexpr MOUSERECT parent(uint32_t help_id = 0, PIXBOX box = {0, 0, 0, 0}) {
  return mouse_record(MOUSE_PARENT, box, CURSOR_NONE, help_id, 0, 0, nullptr);
}

constexpr MOUSERECT end_parent() { return mouse_record(MOUSE_END_PARENT, {}, 0, 0, 0, 0, nullptr); }

constexpr MOUSERECT end_of_list() { return mouse_record(MOUSE_END_OF_LIST, {}, 0, 0, 0, 0, nullptr); }

// A child area whose mouse function runs on a left click.
constexpr MOUSERECT click(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE, 0, f);
}

// The same, repeated every frame while the button is held.
constexpr MOUSERECT click_repeat(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE | MOUSE_REPEAT, 0, f);
}

// A child area whose key event the host sends on a left click, with no module code.
constexpr MOUSERECT click_event(PIXBOX box, int32_t cursor, uint32_t event) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE, event, nullptr);
}

constexpr MOUSERECT click_event_repeat(PIXBOX box, int32_t cursor, uint32_t event) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE | MOUSE_REPEAT, event,
                      nullptr);
}

// A child area that gets the drags of the left button.
constexpr MOUSERECT drag(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_DRAG, 0, f);
}

// A tooltip over the current parent: "%1!.2f!"-style inserts filled from the arguments.
template <size_t M>
constexpr MOUSERECT tooltip(const char* format, const TOOLTIP_ARG (&args)[M]) {
  MOUSERECT m = mouse_record(MOUSE_TOOLTIP, {}, CURSOR_NONE, 0, 0, M, nullptr);
  m.tooltip_format = format;
  m.tooltip_args = args;
  return m;
}

constexpr TOOLTIP_ARG tooltip_arg(uint32_t token, double scale) {
  TOOLTIP_ARG a{};
  a.source = detail::var(token);
  a.scale = scale;
  return a;
}

// The gauge header: name and default width from the module's gauge table, the tree, the
// mouse areas and the gauge callback. The seven standard routines are the module's own.
template <size_t N, size_t M>
constexpr GAUGEHDR gauge_header(const char* name, uint32_t width_mm, Tree<N>& tree,
                                MOUSERECT (&mouse)[M], GaugeCallback* callback = nullptr) {
  GAUGEHDR g{};
  g.version = GAUGE_HEADER_VERSION;
  g.name = name;
  g.element_list = tree.top;
  g.query = frame::query;
  g.install = frame::install;
  g.initialize = frame::initialize;
  g.update = frame::update;
  g.generate = frame::generate;
  g.draw = frame::draw;
  g.kill = frame::kill;
  g.default_width_mm = width_mm;
  g.mouse_areas = mouse;
  g.callback = callback;
  return g;
}

// Failure records used across the modules.
inline constexpr FAILURE_RECORD fails_air_data[] = {{3, 1}, {0, 0}};
inline constexpr FAILURE_RECORD fails_radio_display[] = {{21, 3}, {0, 0}};
inline constexpr FAILURE_RECORD fails_attitude[] = {{8, 0}, {0, 0}};

}  // namespace gauge

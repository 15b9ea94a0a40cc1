#pragma once

// How a gauge is written: its element tree as one table of rows, top to bottom in depth-first
// order, each row giving its depth, an optional short name and the element; its mouse areas
// as one list; its header naming both. Everything is constant-initialised static data that
// the simulator reads in place.
//
//   GAUGE_TREE(tree, {
//   //  depth  name    element
//       {0,              image(0x1000)},                                           // face
//       {1, "gen1",      icon(0x1010, at{80, 22}, images{3}).var(var::landing_lights_switch)
//                            .calls(gen1_lever)},
//       {1, "selector",  needle(0x1050, at{165, 160}, pivot{-11, 3}).marks(selector_marks)
//                            .calls(selector_pointer)},
//       {2, "shed_guard", image(0x1046, at{202, 152}, IMAGE_HIDDEN)},              // the needle's child
//   });
//   MOUSE_LIST(mouse, {
//       parent(),
//       click({67, 40, 28, 24}, CURSOR_HAND, gen1_lower),
//       end_parent(),
//   });
//   GAUGE_HEADER(Power_panel, tree, mouse, power_panel_update);
//
// The children lists follow from the depth column: an element's children are the rows
// below it one level deeper, up to the next row at its own depth or higher. A mouse list
// checks at compile time that it opens with a parent and closes every parent it opens, and
// gets its end-of-list record appended. Row names are for our host's scenarios only
// (`Power_panel@gen1`); the simulator never sees them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "framework/frame.h"
#include "framework/gauge.h"
#include "framework/vocabulary.h"

namespace gauge {

// Named arguments: a row's points and sizes say what they are, so that two of them cannot
// trade places unnoticed. (Their own namespace keeps the module's own builders, such as the
// helicopter's icon, from meeting the framework's by argument lookup.)
namespace arg {
struct at {        // position on the gauge face, pixels
  int32_t x, y;
};
struct pivot {     // a needle's pivot point inside its own bitmap, pixels
  int32_t x, y;
};
struct centre {    // the point of a sprite's texture it turns about, pixels
  int32_t x, y;
};
struct size {      // a text window's box, pixels
  int32_t w, h;
};
struct images {    // how many consecutive bitmaps an icon has
  int32_t count;
};
struct range {     // the travel of a moving image along one axis, pixels
  double min, max;
};
}  // namespace arg
using namespace arg;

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

// One element of a tree table while it is being built: the kind says which record is active.
struct ElementDef {
  uint32_t kind;
  Element record;
};

// One row of a tree table.
struct Row {
  int depth;
  const char* name;  // short name for scenarios, or null
  ElementDef def;
  constexpr Row(int row_depth, ElementDef element) : depth(row_depth), name(nullptr), def(element) {}
  constexpr Row(int row_depth, const char* row_name, ElementDef element)
      : depth(row_depth), name(row_name), def(element) {}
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

constexpr ELEMENT_HEADER make_header(uint32_t kind, uint32_t bitmap, at position, uint32_t flags) {
  ELEMENT_HEADER h{};
  h.kind = kind;
  h.bitmap = bitmap;
  h.position = {position.x, position.y};
  h.image_flags = flags;
  return h;
}

constexpr MODULE_VAR var(sim::Var v) {
  MODULE_VAR m{};
  m.token = v.token;
  return m;
}

}  // namespace detail

// What follows the header's element list inside a tree: a tag and the element names, which
// our host reads to let scenarios name elements. The simulator reads only top[0].
inline constexpr uint32_t ELEMENT_NAMES_TAG = 0x454D414E;  // "NAME" in memory order

struct TreeTail {
  ELEMENT_HEADER* top[2];  // the header's element list: the face, then null
  uint32_t names_tag;      // ELEMENT_NAMES_TAG
  uint32_t count;          // elements in the tree; as many name pointers follow this record
};

// A tree: the element records in row order, their children lists, the header's element list
// and the row names. `build_tree` links it in place; it is only ever constant-evaluated.
template <size_t N>
struct Tree {
  Element element[N];
  ELEMENT_HEADER* links[2 * N];
  TreeTail tail;
  const char* names[N];  // right after the tail: its size is a multiple of a pointer's
};

template <size_t N>
consteval bool depths_are_valid(const Row (&rows)[N]) {
  if (rows[0].depth != 0) return false;
  for (size_t i = 1; i < N; ++i)
    if (rows[i].depth < 1 || rows[i].depth > rows[i - 1].depth + 1) return false;
  return true;
}

template <size_t N>
consteval bool names_are_unique(const Row (&rows)[N]) {
  auto same = [](const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return *a == *b;
  };
  for (size_t i = 0; i < N; ++i) {
    if (rows[i].name == nullptr) continue;
    if (rows[i].name[0] >= '0' && rows[i].name[0] <= '9') return false;  // @N is an index
    for (size_t j = i + 1; j < N; ++j)
      if (rows[j].name != nullptr && same(rows[i].name, rows[j].name)) return false;
  }
  return true;
}

template <size_t N>
constexpr Tree<N> build_tree(Tree<N>* self, const Row (&rows)[N]) {
  Tree<N> t{};
  size_t used = 0;
  for (size_t i = 0; i < N; ++i) {
    t.element[i] = rows[i].def.record;
    t.names[i] = rows[i].name;
    size_t first = used;
    for (size_t j = i + 1; j < N && rows[j].depth > rows[i].depth; ++j)
      if (rows[j].depth == rows[i].depth + 1)
        t.links[used++] = &detail::header_of(self->element[j], rows[j].def.kind);
    if (used != first) {
      t.links[used++] = nullptr;
      detail::header_of(t.element[i], rows[i].def.kind).children = &self->links[first];
    }
  }
  t.tail.top[0] = &detail::header_of(self->element[0], rows[0].def.kind);
  t.tail.top[1] = nullptr;
  t.tail.names_tag = ELEMENT_NAMES_TAG;
  t.tail.count = static_cast<uint32_t>(N);
  return t;
}

// Declares a constant-initialised tree from a braced table of rows.
#define GAUGE_TREE(name, ...)                                                            \
  constexpr ::gauge::Row name##_rows[] = __VA_ARGS__;                                    \
  static_assert(::gauge::depths_are_valid(name##_rows),                                  \
                #name ": the first row is the face at depth 0, every other row at depth " \
                "1 or more and at most one deeper than the row above");                  \
  static_assert(::gauge::names_are_unique(name##_rows),                                  \
                #name ": row names are unique and do not start with a digit");           \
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
constexpr ImageDef image(uint32_t bitmap, at position = {0, 0}, uint32_t flags = 0) {
  ImageDef i;
  i.r.header = detail::make_header(ELEMENT_KIND_STATIC_IMAGE, bitmap, position, flags);
  return i;
}

struct NeedleDef : Builder<NeedleDef, ELEMENT_NEEDLE> {
  constexpr NeedleDef& var(sim::Var v) { r.source = detail::var(v); return *this; }
  template <size_t M>
  constexpr NeedleDef& marks(NONLINEARITY (&table)[M]) {
    r.marks = table;
    r.mark_count = static_cast<uint32_t>(M);
    return *this;
  }
  constexpr NeedleDef& max_deg_per_tick(int32_t degrees) {
    r.max_deg_per_tick = degrees;
    return *this;
  }
  constexpr NeedleDef& calls(NeedleCallback* f) { r.callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_NEEDLE, {}};
    s.record.needle = r;
    return s;
  }
};

// A needle whose pivot sits at `position` on the face and at `pivot_point` inside the
// needle bitmap.
constexpr NeedleDef needle(uint32_t bitmap, at position, pivot pivot_point) {
  NeedleDef n;
  n.r.header = detail::make_header(ELEMENT_KIND_NEEDLE, bitmap, position, 0);
  n.r.header.offset = {pivot_point.x, pivot_point.y};
  return n;
}

// Font, weight, colours and drawing flags of a string; shared by the strings of a panel.
struct TextStyle {
  const char* font;
  int32_t weight;
  uint32_t text_colour;
  uint32_t background_colour;
  uint32_t highlight_colour;
  uint32_t draw_flags = 0x25;  // centred, vertically centred, single line
  uint8_t charset = 1;
};

struct StringDef : Builder<StringDef, ELEMENT_STRING> {
  constexpr StringDef& vars(sim::Var a, sim::Var b = {}, sim::Var c = {}) {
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

// The most characters a text window can be given: the record holds the count in 16 bits.
inline constexpr uint16_t MAX_TEXT_CHARS = 0xFFFF;

// A text window at `position` on the face, `box` pixels, holding at most `max_chars`
// characters.
constexpr StringDef text(at position, size box, uint16_t max_chars) {
  StringDef t;
  t.r.header = detail::make_header(ELEMENT_KIND_STRING, NO_BITMAP, position, 0);
  t.r.box = {box.w, box.h};
  t.r.max_chars = max_chars;
  return t;
}

struct SliderDef : Builder<SliderDef, ELEMENT_SLIDER> {
  constexpr SliderDef& x(sim::Var v, double scale = 1) {
    r.x_source = detail::var(v);
    r.x_scale = scale;
    return *this;
  }
  constexpr SliderDef& y(sim::Var v, double scale = 1) {
    r.y_source = detail::var(v);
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
constexpr SliderDef slider(uint32_t bitmap, at position) {
  SliderDef s;
  s.r.header = detail::make_header(ELEMENT_KIND_SLIDER, bitmap, position, 0);
  s.r.x_scale = 1;
  s.r.y_scale = 1;
  return s;
}

struct IconDef : Builder<IconDef, ELEMENT_ICON> {
  constexpr IconDef& var(sim::Var v) { r.source = detail::var(v); return *this; }
  constexpr IconDef& mode(int32_t icon_mode) { r.icon_mode = icon_mode; return *this; }
  constexpr IconDef& calls(IconCallback* f) { r.callback = f; return *this; }
  constexpr operator ElementDef() const {
    ElementDef s{ELEMENT_KIND_ICON, {}};
    s.record.icon = r;
    return s;
  }
};

// An icon of `count` images: bitmaps `bitmap` .. `bitmap + count - 1`.
constexpr IconDef icon(uint32_t bitmap, at position, images count) {
  IconDef i;
  i.r.header = detail::make_header(ELEMENT_KIND_ICON, bitmap, position, 0);
  i.r.icon_count = count.count;
  return i;
}

struct MovingDef : Builder<MovingDef, ELEMENT_MOVING_IMAGE> {
  constexpr MovingDef& x(sim::Var v, range travel) {
    r.x_source = detail::var(v);
    r.x_min = travel.min;
    r.x_max = travel.max;
    return *this;
  }
  constexpr MovingDef& y(sim::Var v, range travel) {
    r.y_source = detail::var(v);
    r.y_min = travel.min;
    r.y_max = travel.max;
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

constexpr MovingDef moving(uint32_t bitmap, at position) {
  MovingDef m;
  m.r.header = detail::make_header(ELEMENT_KIND_MOVING_IMAGE, bitmap, position, 0);
  return m;
}

struct SpriteDef : Builder<SpriteDef, ELEMENT_SPRITE> {
  constexpr SpriteDef& x(sim::Var v, double scale = 1) {
    r.x_source = detail::var(v);
    r.x_scale = scale;
    return *this;
  }
  constexpr SpriteDef& y(sim::Var v, double scale = 1) {
    r.y_source = detail::var(v);
    r.y_scale = scale;
    return *this;
  }
  constexpr SpriteDef& rotation(sim::Var v, double scale = 1) {
    r.rotation_source = detail::var(v);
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

// A sprite drawn at `position`, turning about `centre_point` of its texture; scales start at 1.
constexpr SpriteDef sprite(uint32_t bitmap, at position, centre centre_point) {
  SpriteDef s;
  s.r.header = detail::make_header(ELEMENT_KIND_SPRITE, bitmap, position, 0);
  s.r.header.offset = {centre_point.x, centre_point.y};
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

constexpr MOUSERECT end_parent() {
  return mouse_record(MOUSE_END_PARENT, {}, CURSOR_NONE, 0, 0, 0, nullptr);
}

// The end of a list; MOUSE_LIST appends it.
constexpr MOUSERECT end_of_list() {
  return mouse_record(MOUSE_END_OF_LIST, {}, CURSOR_NONE, 0, 0, 0, nullptr);
}

// A child area whose mouse function runs on a left click.
constexpr MOUSERECT click(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE, 0, f);
}

// The same, repeated every frame while the button is held.
constexpr MOUSERECT click_repeat(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE | MOUSE_REPEAT, 0, f);
}

// A child area whose key event the host sends on a left click, with no module code.
constexpr MOUSERECT click_event(PIXBOX box, int32_t cursor, sim::Event event) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE, event.id, nullptr);
}

constexpr MOUSERECT click_event_repeat(PIXBOX box, int32_t cursor, sim::Event event) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_SINGLE | MOUSE_REPEAT, event.id,
                      nullptr);
}

// A child area that gets the drags of the left button.
constexpr MOUSERECT drag(PIXBOX box, int32_t cursor, MouseFunction* f) {
  return mouse_record(MOUSE_CHILD, box, cursor, 0, MOUSE_LEFT_DRAG, 0, f);
}

// A tooltip over the current parent: "%1!.2f!"-style inserts filled from the arguments.
template <size_t M>
constexpr MOUSERECT tooltip(const char* format, const TOOLTIP_ARG (&args)[M]) {
  MOUSERECT m = mouse_record(MOUSE_TOOLTIP, {}, CURSOR_NONE, 0, 0, static_cast<uint32_t>(M), nullptr);
  m.tooltip_format = format;
  m.tooltip_args = args;
  return m;
}

constexpr TOOLTIP_ARG tooltip_arg(sim::Var v, double scale) {
  TOOLTIP_ARG a{};
  a.source = detail::var(v);
  a.scale = scale;
  return a;
}

// A gauge's mouse areas with the end-of-list record after them.
template <size_t M>
struct MouseList {
  MOUSERECT area[M + 1];
};

// The list opens with a parent, never closes a parent it has not opened, closes every one
// it opens, and leaves the end-of-list record to MOUSE_LIST.
template <size_t M>
consteval bool parents_are_balanced(const MOUSERECT (&areas)[M]) {
  if (areas[0].kind != MOUSE_PARENT) return false;
  int open = 0;
  for (size_t i = 0; i < M; ++i) {
    if (areas[i].kind == MOUSE_END_OF_LIST) return false;
    if (areas[i].kind == MOUSE_PARENT) ++open;
    if (areas[i].kind == MOUSE_END_PARENT && --open < 0) return false;
    if (areas[i].kind == MOUSE_CHILD && open == 0) return false;
  }
  return open == 0;
}

template <size_t M>
constexpr MouseList<M> with_end_of_list(const MOUSERECT (&areas)[M]) {
  MouseList<M> list{};
  for (size_t i = 0; i < M; ++i) list.area[i] = areas[i];
  list.area[M] = end_of_list();
  return list;
}

// Declares a gauge's constant-initialised mouse list from a braced list of areas.
#define MOUSE_LIST(name, ...)                                                             \
  constexpr MOUSERECT name##_areas[] = __VA_ARGS__;                                       \
  static_assert(::gauge::parents_are_balanced(name##_areas),                              \
                #name ": the list opens with a parent area and closes every parent it "   \
                "opens; child areas lie inside a parent");                                \
  constinit ::gauge::MouseList<std::size(name##_areas)> name =                            \
      ::gauge::with_end_of_list(name##_areas)

// A gauge's entry in its module's gauge list: the name panels give it and its default width.
struct GaugeEntry {
  const char* name;
  uint32_t width_mm;
};

// The gauge header: name and default width from the module's gauge list, the tree, the
// mouse areas and the gauge callback. The seven standard routines are the module's own.
template <size_t N, size_t M>
constexpr GAUGEHDR gauge_header(const GaugeEntry& entry, Tree<N>& tree, MouseList<M>& mouse,
                                GaugeCallback* callback = nullptr) {
  GAUGEHDR g{};
  g.version = GAUGE_HEADER_VERSION;
  g.name = entry.name;
  g.element_list = tree.tail.top;
  g.query = frame::query;
  g.install = frame::install;
  g.initialize = frame::initialize;
  g.update = frame::update;
  g.generate = frame::generate;
  g.draw = frame::draw;
  g.kill = frame::kill;
  g.default_width_mm = entry.width_mm;
  g.mouse_areas = mouse.area;
  g.callback = callback;
  return g;
}

// Defines the header of the gauge `ident`, whose name and width its module's gauge list
// (namespace gauge_entry of the module) gives.
#define GAUGE_HEADER(ident, ...) \
  constinit GAUGEHDR ident = ::gauge::gauge_header(gauge_entry::ident, __VA_ARGS__)

// Failure records used across the modules.
inline constexpr FAILURE_RECORD fails_air_data[] = {{3, 1, nullptr}, {0, 0, nullptr}};
inline constexpr FAILURE_RECORD fails_radio_display[] = {{21, 3, nullptr}, {0, 0, nullptr}};
inline constexpr FAILURE_RECORD fails_attitude[] = {{8, 0, nullptr}, {0, 0, nullptr}};

}  // namespace gauge

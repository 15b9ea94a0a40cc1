/*
 * Turns gauges, their elements and a module's linkage into fixed text that a scenario can print
 * and compare. There are two views: the definition and tree texts read the module's own element
 * records, while the line for a single element reads the result kept in the placed instance's slot
 * after an update. An element's kind decides which larger record its header is cast to and which
 * fields are printed, so the kind must match the record. Optional fields are left out when zero or
 * null, and addresses of callbacks and routines are reduced to whether they are set.
 */
#include "host/element_report.h"

#include <charconv>
#include <cstring>

#include "host/mouse.h"
#include "host/needle.h"
#include "host/text.h"

namespace gaugehost {
namespace {

// The most entries read from a list that ends with a zero entry (failures, highlights) and
// the most tooltip arguments: a list without its end stops there.
constexpr size_t MAX_LIST = 256;

std::string yes_no(bool b) { return b ? "yes" : "no"; }
std::string dec(int64_t v) { return std::to_string(v); }
std::string hex(uint32_t v) { return hex_text(v); }
std::string real(double v) { return number_text(v); }

// Gives the shortest digits that read back as the same float: 1.05f prints as 1.05, where the same
// value widened to a double and cut to ten digits would be 1.049999952.
std::string float_text(float v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Takes a full pointer-sized value, which the 32-bit hex above cannot hold. The library writes
// lower-case digits, so they are raised to match the other hex numbers: 0x1a2b becomes 0x1A2B.
std::string wide_hex(uintptr_t v) {
  char buf[32];
  auto r = std::to_chars(buf, buf + sizeof buf, static_cast<uint64_t>(v), 16);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c >= 'a') c = static_cast<char>(c - 'a' + 'A');
  return "0x" + s;
}

std::string point(PIXPOINT p) { return dec(p.x) + "," + dec(p.y); }
std::string box(const PIXBOX& b) { return dec(b.x) + "," + dec(b.y) + "," + dec(b.w) + "," + dec(b.h); }

std::string source(const MODULE_VAR& v) { return "var " + hex(v.token); }

// The fields a module fills for one element, after its position: the offset, the optional
// words, then the kind's own fields; and its sub-lines.
struct ElementText {
  std::string line;
  std::vector<std::string> sub_lines;
};

void add(std::string& line, const std::string& words) { line += " " + words; }

// Builds the common words first and the kind's own after them, in a fixed order that is part of
// the printed form. Indentation and the element's number are left to definition_text, which knows
// the depth.
ElementText element_text(const ELEMENT_HEADER* e) {
  ElementText t;
  std::string& s = t.line;
  s = std::string(element_kind_name(e->kind)) + " " + hex(e->bitmap) + " at " + point(e->position);
  // Needles and sprites print their offset even at 0,0, under the name it has for them; for other
  // kinds it appears only when it is not zero.
  if (e->kind == ELEMENT_KIND_NEEDLE)
    add(s, "pivot " + point(e->offset));
  else if (e->kind == ELEMENT_KIND_SPRITE)
    add(s, "centre " + point(e->offset));
  else if (e->offset.x != 0 || e->offset.y != 0)
    add(s, "offset " + point(e->offset));
  if (e->image_flags != 0) add(s, "flags " + hex(e->image_flags));
  if (e->failure != nullptr) {
    std::string fails = "fails";
    // The count is tested before the entry is read, so a list with no zero entry stops after 256
    // entries without touching the next one.
    for (size_t i = 0; i < MAX_LIST && e->failure[i].failure != 0; ++i)
      fails += " (" + dec(e->failure[i].failure) + "," + dec(e->failure[i].action) + ")";
    add(s, fails);
  }
  if (e->special_flags != 0) add(s, "special " + hex(e->special_flags));
  if (e->reserved != 0) add(s, "reserved " + hex(e->reserved));
  // One sub-line per axis, shared by sliders, moving images and sprites. Callers cast their
  // callbacks to a plain pointer, since here it matters only whether one is set.
  auto axis = [&](const char* name, const MODULE_VAR& v, const std::string& scale, const void* callback) {
    t.sub_lines.push_back(std::string(name) + " " + source(v) + " " + scale + " callback " +
                          yes_no(callback != nullptr));
  };
  switch (e->kind) {
    case ELEMENT_KIND_NEEDLE: {
      auto* n = reinterpret_cast<const ELEMENT_NEEDLE*>(e);
      add(s, source(n->source) + " marks " + dec(n->mark_count) + " turn " + dec(n->max_deg_per_tick) +
                 " callback " + yes_no(n->callback != nullptr));
      // A null mark table prints no mark lines, though the line above still shows the count the
      // record claims.
      for (uint32_t i = 0; n->marks != nullptr && i < n->mark_count; ++i)
        t.sub_lines.push_back("mark " + real(n->marks[i].value) + " at " + point(n->marks[i].at));
      break;
    }
    case ELEMENT_KIND_STRING: {
      auto* x = reinterpret_cast<const ELEMENT_STRING*>(e);
      add(s, "size " + point(x->box) + " chars " + dec(x->max_chars) + " vars " + hex(x->source[0].token) +
                 "," + hex(x->source[1].token) + "," + hex(x->source[2].token) + " callback " +
                 yes_no(x->callback != nullptr));
      // The name may fill its array with no terminator, so the length is bounded by the array's
      // size.
      std::string font(x->font_name, strnlen(x->font_name, FONT_NAME_SIZE));
      t.sub_lines.push_back("font " + quote_text(font) + " weight " + dec(x->font_weight) + " charset " +
                            dec(x->charset) + " draw " + hex(x->draw_flags) + " colours " +
                            hex(x->text_colour) + "," + hex(x->background_colour) + "," +
                            hex(x->highlight_colour));
      for (size_t i = 0; x->highlights != nullptr && i < MAX_LIST && x->highlights[i].selection != 0; ++i)
        t.sub_lines.push_back("highlight " + dec(x->highlights[i].selection) + " chars " +
                              dec(x->highlights[i].first) + ".." + dec(x->highlights[i].last));
      break;
    }
    case ELEMENT_KIND_SLIDER: {
      auto* x = reinterpret_cast<const ELEMENT_SLIDER*>(e);
      axis("x", x->x_source, "scale " + real(x->x_scale), reinterpret_cast<const void*>(x->x_callback));
      axis("y", x->y_source, "scale " + real(x->y_scale), reinterpret_cast<const void*>(x->y_callback));
      break;
    }
    case ELEMENT_KIND_ICON: {
      auto* x = reinterpret_cast<const ELEMENT_ICON*>(e);
      add(s, source(x->source) + " mode " + dec(x->icon_mode) + " images " + dec(x->icon_count) +
                 " callback " + yes_no(x->callback != nullptr));
      break;
    }
    case ELEMENT_KIND_MOVING_IMAGE: {
      auto* x = reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(e);
      axis("x", x->x_source, "range " + real(x->x_min) + "," + real(x->x_max),
           reinterpret_cast<const void*>(x->x_callback));
      axis("y", x->y_source, "range " + real(x->y_min) + "," + real(x->y_max),
           reinterpret_cast<const void*>(x->y_callback));
      break;
    }
    case ELEMENT_KIND_SPRITE: {
      auto* x = reinterpret_cast<const ELEMENT_SPRITE*>(e);
      axis("x", x->x_source, "scale " + real(x->x_scale), reinterpret_cast<const void*>(x->x_callback));
      axis("y", x->y_source, "scale " + real(x->y_scale), reinterpret_cast<const void*>(x->y_callback));
      axis("rotation", x->rotation_source, "scale " + real(x->rotation_scale),
           reinterpret_cast<const void*>(x->rotation_callback));
      t.sub_lines.push_back("texture " + float_text(x->texture_x_scale) + "," +
                            float_text(x->texture_y_scale));
      break;
    }
    // Kinds with no case here print just the common words.
    default: break;
  }
  return t;
}

const char* area_kind_name(uint32_t kind) {
  switch (kind) {
    case MOUSE_END_OF_LIST: return "end";
    case MOUSE_PARENT: return "parent";
    case MOUSE_CHILD: return "child";
    case MOUSE_END_PARENT: return "end-parent";
    case MOUSE_TOOLTIP: return "tooltip";
    default: return "unknown";
  }
}

}  // namespace

// The first gauge of a name goes without a number and the second becomes Name#2. The number is
// added before the test for blanks, so the quotes enclose it too: "Fuel Flow#2".
std::string gauge_reference(const PlacedGauge& g) {
  std::string ref = g.occurrence > 1 ? g.name + "#" + std::to_string(g.occurrence) : g.name;
  return ref.find(' ') != std::string::npos ? quote_text(ref) : ref;
}

// The index must be below the number of elements in the instance; it is used as given.
std::string element_line(const PlacedGauge& g, size_t index) {
  ElementSlot& slot = g.instance->elements()[index];
  const ElementResult& r = slot.result;
  std::string s =
      gauge_reference(g) + "@" + std::to_string(index) + " " + element_kind_name(slot.element->kind);
  // Before the first update the result holds nothing to show, so neither values nor the hidden
  // mark are printed.
  if (!r.updated) return s + " not updated";
  switch (slot.element->kind) {
    case ELEMENT_KIND_NEEDLE:
      // The angle is brought into one turn before printing, so a needle at -90 degrees and one at
      // 270 give the same text.
      s += " " + number_text(r.value) + " angle " + fixed_text(normalized_degrees(r.angle), 3);
      break;
    case ELEMENT_KIND_STRING: s += " " + quote_text(r.text); break;
    case ELEMENT_KIND_ICON: s += " " + std::to_string(r.icon); break;
    case ELEMENT_KIND_SLIDER:
    case ELEMENT_KIND_MOVING_IMAGE: s += " " + number_text(r.x) + " " + number_text(r.y); break;
    case ELEMENT_KIND_SPRITE:
      s += " " + number_text(r.x) + " " + number_text(r.y) + " " + number_text(r.rotation);
      break;
    default: break;
  }
  return s + (r.hidden ? " hidden" : "");
}

std::string tree_text(const PlacedGauge& g) {
  auto& slots = g.instance->elements();
  std::string s = gauge_reference(g) + " tree:\n";
  for (size_t i = 0; i < slots.size(); ++i) {
    // This is the module's own record, not the instance's copy that element_line uses, so the tree
    // shows the definition whatever the frames have changed in the copy. The hidden mark below is
    // likewise the defined one.
    const ELEMENT_HEADER* e = slots[i].source;
    s += std::string(2 * static_cast<size_t>(slots[i].depth), ' ') + "@" + std::to_string(i) + " ";
    if (slots[i].name != nullptr) s += std::string(slots[i].name) + " ";
    s += std::string(element_kind_name(e->kind)) + " ";
    // A text element is described by its character capacity, the other kinds by their bitmap
    // number.
    if (e->kind == ELEMENT_KIND_STRING)
      s += std::to_string(reinterpret_cast<const ELEMENT_STRING*>(e)->max_chars) + " chars";
    else
      s += hex_text(e->bitmap);
    s += " at " + std::to_string(e->position.x) + "," + std::to_string(e->position.y) +
         ((e->image_flags & IMAGE_HIDDEN) ? " hidden" : "") + "\n";
  }
  return s;
}

// Finds the element by its address alone. A module's table and an instance's copy are different
// addresses, so both sets are searched, the modules first, and the suffix on the second form tells
// which one a service was given.
std::string describe_element(Host& host, const ELEMENT_HEADER* e) {
  for (LoadedModule* m : host.modules())
    for (GAUGEHDR* g : m->library->gauge_table()) {
      std::vector<const ELEMENT_HEADER*> tree = template_elements(g);
      for (size_t i = 0; i < tree.size(); ++i)
        if (tree[i] == e) return m->name + "!" + g->name + "@" + std::to_string(i);
    }
  for (PlacedGauge& g : host.gauges()) {
    auto& slots = g.instance->elements();
    for (size_t i = 0; i < slots.size(); ++i)
      if (slots[i].element == e) return gauge_reference(g) + "@" + std::to_string(i) + " (instance)";
  }
  return "(an element the host does not know)";
}

bool definition_text(const std::string& module, const GAUGEHDR& g, std::string& text, std::string& why) {
  // An empty tree counts as failure, and the walk is handed the caller's reason to fill in.
  std::vector<TemplateElement> tree = walk_template(&g, &why);
  if (tree.empty()) return false;
  const std::string name = g.name != nullptr ? g.name : "";
  const void* routines[] = {
      reinterpret_cast<const void*>(g.query),      reinterpret_cast<const void*>(g.install),
      reinterpret_cast<const void*>(g.initialize), reinterpret_cast<const void*>(g.update),
      reinterpret_cast<const void*>(g.generate),   reinterpret_cast<const void*>(g.draw),
      reinterpret_cast<const void*>(g.kill)};
  // Just the number of routines set is printed, because their addresses can differ from one load
  // to the next.
  int routine_count = 0;
  for (const void* r : routines) routine_count += r != nullptr;
  std::string s = "definition " + module + "!" + name + "\n";
  s += "header version " + dec(g.version) + " name " + quote_text(name) + " width " +
       dec(g.default_width_mm) + " callback " + yes_no(g.callback != nullptr) + " user " +
       wide_hex(g.user_data) + " routines " + dec(routine_count) + "\n";
  for (size_t i = 0; i < tree.size(); ++i) {
    std::string indent(2 * static_cast<size_t>(tree[i].depth), ' ');
    ElementText e = element_text(tree[i].element);
    s += indent + "@" + dec(static_cast<int64_t>(i)) + " " + e.line + "\n";
    for (const std::string& sub : e.sub_lines) s += indent + "    " + sub + "\n";
  }
  s += "mouse\n";
  size_t open = 0;  // parents open around the next area
  // A gauge without mouse areas gets the heading alone, with no end line under it.
  for (size_t i = 0; g.mouse_areas != nullptr; ++i) {
    // Tested before the record is read, so a list without an end is never followed past the limit.
    if (i == MAX_MOUSE_AREAS) {
      why = "the mouse areas of " + name + " have no end within " + dec(MAX_MOUSE_AREAS) + " records";
      return false;
    }
    const MOUSERECT& m = g.mouse_areas[i];
    // A closing area steps out before its own line is written and a parent steps in after its
    // line, so the two stand at the same indent with the children two blanks deeper. A closing
    // area with no open parent leaves the depth at 0, since the unsigned count would otherwise
    // wrap to a huge indent.
    if (m.kind == MOUSE_END_PARENT && open > 0) --open;
    // The end of the list stands at the margin even when a parent is still open.
    std::string indent = m.kind == MOUSE_END_OF_LIST ? "" : std::string(2 * open, ' ');
    s += indent + area_kind_name(m.kind) + " box " + box(m.box) + " cursor " + dec(m.cursor) + " help " +
         hex(m.help_id);
    // In a tooltip record the event field holds the number of arguments, not a key event, so it is
    // printed as a count and bounds the loop below.
    if (m.kind == MOUSE_TOOLTIP) {
      s += " args " + dec(m.event) + " format " +
           quote_text(m.tooltip_format != nullptr ? m.tooltip_format : "") + "\n";
      for (size_t a = 0; m.tooltip_args != nullptr && a < m.event && a < MAX_LIST; ++a)
        s += indent + "    arg " + source(m.tooltip_args[a].source) + " scale " +
             real(m.tooltip_args[a].scale) + "\n";
    } else {
      s += " flags " + hex(m.mouse_flags) + " event " + hex(m.event) + " function " +
           yes_no(m.function != nullptr) + "\n";
    }
    if (m.kind == MOUSE_PARENT) ++open;
    if (m.kind == MOUSE_END_OF_LIST) break;
  }
  // Handed over only once the whole definition is built; on either failure the caller's text stays
  // unchanged.
  text = s;
  return true;
}

// The library's linkage must be present, as it is read without a test. The gauge count comes from
// the library's gauge table, not from the linkage record.
std::string linkage_text(const ModuleLibrary& library) {
  const LINKAGE_HEAD* l = library.linkage();
  return "linkage id " + hex(l->module_id) + " start " + yes_no(l->start != nullptr) + " end " +
         yes_no(l->end != nullptr) + " flags " + hex(l->flags) + " priority " + dec(l->priority) +
         " version " + hex(l->version) + " gauges " +
         dec(static_cast<int64_t>(library.gauge_table().size())) + "\n";
}

}  // namespace gaugehost

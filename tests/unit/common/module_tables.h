/*
 * Gives a test the gauges of a module and the elements of each gauge, and reports broken table
 * rules as text, where an empty string means that no rule was broken. A test takes the gauge list
 * from the linkage, passes each gauge to the mouse list and header checks, and walks its elements
 * to pass each one to the element check. The field checks share one byte comparison, fed with
 * name, offset and size descriptions made by a macro. The functions keep no state between calls
 * and write nothing to the tables themselves.
 */
#pragma once

// Walks a module's own gauge tables as the simulator reads them, for tests of the rules every
// gauge of a module keeps.

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/gauge.h"

namespace module_tables {

// The gauges of a gauge table, up to its null.
template <size_t N>
std::vector<GAUGEHDR*> gauges(const MODULE_LINKAGE<N>& linkage) {
  std::vector<GAUGEHDR*> list;
  // The index may reach N because the closing null has a place of its own: a MODULE_LINKAGE<3>
  // with three gauges stops at index 3. The bound is tested before the entry is read.
  for (size_t i = 0; i <= N && linkage.gauge_table[i] != nullptr; ++i) list.push_back(linkage.gauge_table[i]);
  return list;
}

// Every element of a gauge, depth first, with its place written as Gauge@N.
inline void for_each_element(GAUGEHDR* g, const std::function<void(ELEMENT_HEADER*, const std::string&)>& f) {
  // One counter serves the whole recursion, so an element gets its number before its children and
  // siblings follow after the whole subtree. A face with children A and C, where A has child B and
  // C has child D, gives face 0, A 1, B 2, C 3, D 4.
  int index = 0;
  // The walk has a named std::function type because a lambda held by auto could not call itself
  // through its own name.
  std::function<void(ELEMENT_HEADER*)> walk = [&](ELEMENT_HEADER* e) {
    f(e, std::string(g->name) + "@" + std::to_string(index++));
    // A leaf has a null children pointer; otherwise the children form an array that must end with
    // a null.
    if (e->children != nullptr)
      for (size_t i = 0; e->children[i] != nullptr; ++i) walk(e->children[i]);
  };
  // The walk starts from the first entry of the element list alone, and that entry must be an
  // element, as it is not tested for null.
  walk(g->element_list[0]);
}

// Checks the shape of a mouse list: it opens with a parent, every parent is closed, it ends
// with its end record; a child area carries an event or a mouse function, never both, and
// one of the three button flag words. Returns what is wrong, empty when nothing is.
inline std::string mouse_list_faults(const GAUGEHDR* g) {
  // Only the first fault met is returned, so a list with several shows the next one after the
  // first is corrected.
  const MOUSERECT* m = g->mouse_areas;
  if (m == nullptr) return "no mouse list";
  if (m[0].kind != MOUSE_PARENT) return "the list does not open with a parent area";
  // Counts the parents still open. A parent, a nested parent and two end-parents take it through
  // 1, 2, 1, 0, and it must be back at 0 when the end record comes.
  int open = 0;
  // The end record has to come within the first 4096 records; otherwise the walk gives up and
  // reports that there is none.
  for (size_t i = 0; i < 4096; ++i) {
    switch (m[i].kind) {
      case MOUSE_END_OF_LIST:
        if (m[i].cursor != CURSOR_NONE) return "the end of the list carries a cursor";
        return open == 0 ? "" : "a parent area is not closed";
      case MOUSE_PARENT:
        ++open;
        if (m[i].cursor != CURSOR_NONE) return "area " + std::to_string(i) + " (a parent) carries a cursor";
        break;
      case MOUSE_END_PARENT:
        // The count is tested at once, not only at the end, because a later parent could bring it
        // back to 0 and hide the surplus end-parent.
        if (--open < 0) return "an end-parent without its parent";
        if (m[i].cursor != CURSOR_NONE)
          return "area " + std::to_string(i) + " (an end-parent) carries a cursor";
        break;
      case MOUSE_CHILD: {
        bool event = m[i].event != 0, function = m[i].function != nullptr;
        // The two are equal when both are set and also when neither is, so this one test catches
        // both faults.
        if (event == function) return "area " + std::to_string(i) + " needs an event or a function, not both";
        uint32_t f = m[i].mouse_flags;
        // Whole flag words are compared, not single bits, so an accepted word with one more flag
        // added is a fault too.
        if (f != MOUSE_LEFT_SINGLE && f != (MOUSE_LEFT_SINGLE | MOUSE_REPEAT) && f != MOUSE_LEFT_DRAG)
          return "area " + std::to_string(i) + " has mouse flags " + std::to_string(f);
        // This is a range test on the numeric order of the cursor constants; reordering them
        // changes which cursors pass.
        if (m[i].cursor < CURSOR_UP || m[i].cursor > CURSOR_HAND)
          return "area " + std::to_string(i) + " has cursor " + std::to_string(m[i].cursor);
        break;
      }
      // A tooltip record is accepted as it stands and leaves the count of open parents alone.
      case MOUSE_TOOLTIP:
        break;
      default:
        return "area " + std::to_string(i) + " of unknown kind";
    }
  }
  return "no end record";
}

// The fields of a record that belong to the simulator: they must be zero in the module,
// because the simulator keeps its own working values there.
struct HostField {
  const char* name;
  size_t offset, size;
};
// The offset counts from the start of the named record, so the pointer given to nonzero must point
// to a record of that same type.
#define HOST_FIELD(record, field) \
  HostField { #field, offsetof(record, field), sizeof(record::field) }

// The names of the host fields of `record` that are not zero.
inline std::string nonzero(const void* record, std::initializer_list<HostField> fields) {
  std::string found;
  // Comparing raw bytes lets one loop serve pointers, numbers, arrays and nested structures. It is
  // stricter than comparing with 0: a negative zero in a double has its sign bit set and is
  // reported.
  for (const HostField& f : fields) {
    const auto* bytes = static_cast<const unsigned char*>(record) + f.offset;
    for (size_t i = 0; i < f.size; ++i)
      if (bytes[i] != 0) {
        found += std::string(found.empty() ? "" : ", ") + f.name;
        // One nonzero byte is enough, and stopping here keeps a field from being named once for
        // each such byte.
        break;
      }
  }
  return found;
}

inline std::string header_host_fields(const GAUGEHDR* g) {
  // The parameter is included because the host supplies it, so the check suits tables to which no
  // host has yet written.
  return nonzero(
      g, {HOST_FIELD(GAUGEHDR, reserved1), HOST_FIELD(GAUGEHDR, height), HOST_FIELD(GAUGEHDR, x_adjust),
          HOST_FIELD(GAUGEHDR, y_adjust), HOST_FIELD(GAUGEHDR, reserved2), HOST_FIELD(GAUGEHDR, reserved3),
          HOST_FIELD(GAUGEHDR, panel_position), HOST_FIELD(GAUGEHDR, reserved4),
          HOST_FIELD(GAUGEHDR, parameter), HOST_FIELD(GAUGEHDR, usage), HOST_FIELD(GAUGEHDR, reserved5),
          HOST_FIELD(GAUGEHDR, reserved6), HOST_FIELD(GAUGEHDR, size), HOST_FIELD(GAUGEHDR, user_area),
          HOST_FIELD(GAUGEHDR, flags), HOST_FIELD(GAUGEHDR, reserved7)});
}

// Every host field of an element of any kind, and of its host variables.
inline std::string element_host_fields(const ELEMENT_HEADER* e) {
  // The names found do not say which variable they belong to: an element whose x and y sources
  // both hold a value reports "value, value".
  auto vars = [](const MODULE_VAR& v) {
    return nonzero(&v, {HOST_FIELD(MODULE_VAR, var_ptr), HOST_FIELD(MODULE_VAR, var_type),
                        HOST_FIELD(MODULE_VAR, value), HOST_FIELD(MODULE_VAR, previous)});
  };
  std::string found =
      nonzero(e, {HOST_FIELD(ELEMENT_HEADER, previous_position), HOST_FIELD(ELEMENT_HEADER, gauge),
                  HOST_FIELD(ELEMENT_HEADER, previous), HOST_FIELD(ELEMENT_HEADER, special_flags),
                  HOST_FIELD(ELEMENT_HEADER, reserved)});
  // Skips empty results, so that fields without a fault leave no stray comma in the list.
  auto add = [&found](const std::string& more) {
    if (!more.empty()) found += (found.empty() ? "" : ", ") + more;
  };
  // The kind alone decides which record the pointer is cast to. The casts and offsets need the
  // header to be at the very start of each element record.
  switch (e->kind) {
    case ELEMENT_KIND_STATIC_IMAGE:
      add(nonzero(
          e, {HOST_FIELD(ELEMENT_STATIC_IMAGE, image_data), HOST_FIELD(ELEMENT_STATIC_IMAGE, save_buffer),
              HOST_FIELD(ELEMENT_STATIC_IMAGE, hdc), HOST_FIELD(ELEMENT_STATIC_IMAGE, hbmp),
              HOST_FIELD(ELEMENT_STATIC_IMAGE, reserved1), HOST_FIELD(ELEMENT_STATIC_IMAGE, reserved2)}));
      break;
    case ELEMENT_KIND_NEEDLE: {
      auto* n = reinterpret_cast<const ELEMENT_NEEDLE*>(e);
      add(vars(n->source));
      add(nonzero(
          e, {HOST_FIELD(ELEMENT_NEEDLE, source_var_cb), HOST_FIELD(ELEMENT_NEEDLE, display_value_fn),
              HOST_FIELD(ELEMENT_NEEDLE, angle_fn), HOST_FIELD(ELEMENT_NEEDLE, lag_fn),
              HOST_FIELD(ELEMENT_NEEDLE, reference), HOST_FIELD(ELEMENT_NEEDLE, readout_goal),
              HOST_FIELD(ELEMENT_NEEDLE, theta_goal), HOST_FIELD(ELEMENT_NEEDLE, theta),
              HOST_FIELD(ELEMENT_NEEDLE, reference_old), HOST_FIELD(ELEMENT_NEEDLE, o0),
              HOST_FIELD(ELEMENT_NEEDLE, o1), HOST_FIELD(ELEMENT_NEEDLE, o2), HOST_FIELD(ELEMENT_NEEDLE, o3),
              HOST_FIELD(ELEMENT_NEEDLE, needle_data), HOST_FIELD(ELEMENT_NEEDLE, texture_data),
              HOST_FIELD(ELEMENT_NEEDLE, texture_handle), HOST_FIELD(ELEMENT_NEEDLE, save_buffer),
              HOST_FIELD(ELEMENT_NEEDLE, save_position), HOST_FIELD(ELEMENT_NEEDLE, save_size)}));
      break;
    }
    case ELEMENT_KIND_STRING: {
      auto* s = reinterpret_cast<const ELEMENT_STRING*>(e);
      // Every slot of the source array is checked, including those for which the text uses no
      // variable.
      for (const MODULE_VAR& v : s->source) add(vars(v));
      add(nonzero(e, {HOST_FIELD(ELEMENT_STRING, save_var),    HOST_FIELD(ELEMENT_STRING, source_var_cb),
                      HOST_FIELD(ELEMENT_STRING, source_fn),   HOST_FIELD(ELEMENT_STRING, text),
                      HOST_FIELD(ELEMENT_STRING, text_old),    HOST_FIELD(ELEMENT_STRING, string_data),
                      HOST_FIELD(ELEMENT_STRING, save_buffer), HOST_FIELD(ELEMENT_STRING, hdc),
                      HOST_FIELD(ELEMENT_STRING, hfont),       HOST_FIELD(ELEMENT_STRING, reserved1),
                      HOST_FIELD(ELEMENT_STRING, hbmp),        HOST_FIELD(ELEMENT_STRING, reserved2),
                      HOST_FIELD(ELEMENT_STRING, hbrush),      HOST_FIELD(ELEMENT_STRING, reserved3),
                      HOST_FIELD(ELEMENT_STRING, char_width),  HOST_FIELD(ELEMENT_STRING, sel_str),
                      HOST_FIELD(ELEMENT_STRING, sel_end),     HOST_FIELD(ELEMENT_STRING, save_global_seq),
                      HOST_FIELD(ELEMENT_STRING, char_height), HOST_FIELD(ELEMENT_STRING, use_user_color),
                      HOST_FIELD(ELEMENT_STRING, user_color)}));
      break;
    }
    case ELEMENT_KIND_SLIDER: {
      auto* s = reinterpret_cast<const ELEMENT_SLIDER*>(e);
      add(vars(s->x_source));
      add(vars(s->y_source));
      add(nonzero(e, {HOST_FIELD(ELEMENT_SLIDER, x_source_cb), HOST_FIELD(ELEMENT_SLIDER, x_lag_fn),
                      HOST_FIELD(ELEMENT_SLIDER, y_source_cb), HOST_FIELD(ELEMENT_SLIDER, y_lag_fn),
                      HOST_FIELD(ELEMENT_SLIDER, slider_data), HOST_FIELD(ELEMENT_SLIDER, save_buffer),
                      HOST_FIELD(ELEMENT_SLIDER, previous_x), HOST_FIELD(ELEMENT_SLIDER, previous_y)}));
      break;
    }
    case ELEMENT_KIND_ICON: {
      auto* i = reinterpret_cast<const ELEMENT_ICON*>(e);
      add(vars(i->source));
      // The icon count is among the host's fields here, so a module that fills it in is reported.
      add(nonzero(e, {HOST_FIELD(ELEMENT_ICON, source_var_cb), HOST_FIELD(ELEMENT_ICON, scale),
                      HOST_FIELD(ELEMENT_ICON, offset), HOST_FIELD(ELEMENT_ICON, num_icons),
                      HOST_FIELD(ELEMENT_ICON, cur_icon), HOST_FIELD(ELEMENT_ICON, dst_icon),
                      HOST_FIELD(ELEMENT_ICON, icon_data), HOST_FIELD(ELEMENT_ICON, save_buffer),
                      HOST_FIELD(ELEMENT_ICON, reserved1)}));
      break;
    }
    case ELEMENT_KIND_MOVING_IMAGE: {
      auto* m = reinterpret_cast<const ELEMENT_MOVING_IMAGE*>(e);
      add(vars(m->x_source));
      add(vars(m->y_source));
      add(nonzero(
          e, {HOST_FIELD(ELEMENT_MOVING_IMAGE, x_source_cb), HOST_FIELD(ELEMENT_MOVING_IMAGE, x_lag_fn),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, y_source_cb), HOST_FIELD(ELEMENT_MOVING_IMAGE, y_lag_fn),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, x_scale), HOST_FIELD(ELEMENT_MOVING_IMAGE, y_scale),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, x_offset), HOST_FIELD(ELEMENT_MOVING_IMAGE, y_offset),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, save_position), HOST_FIELD(ELEMENT_MOVING_IMAGE, image_data),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, local_mask_data), HOST_FIELD(ELEMENT_MOVING_IMAGE, mask_data),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, save_buffer), HOST_FIELD(ELEMENT_MOVING_IMAGE, previous_x),
              HOST_FIELD(ELEMENT_MOVING_IMAGE, previous_y)}));
      break;
    }
    case ELEMENT_KIND_SPRITE: {
      auto* s = reinterpret_cast<const ELEMENT_SPRITE*>(e);
      add(vars(s->x_source));
      add(vars(s->y_source));
      add(vars(s->rotation_source));
      add(nonzero(e, {HOST_FIELD(ELEMENT_SPRITE, x_source_cb),
                      HOST_FIELD(ELEMENT_SPRITE, y_source_cb),
                      HOST_FIELD(ELEMENT_SPRITE, rotation_source_cb),
                      HOST_FIELD(ELEMENT_SPRITE, reference),
                      HOST_FIELD(ELEMENT_SPRITE, reference_old),
                      HOST_FIELD(ELEMENT_SPRITE, o0),
                      HOST_FIELD(ELEMENT_SPRITE, o1),
                      HOST_FIELD(ELEMENT_SPRITE, o2),
                      HOST_FIELD(ELEMENT_SPRITE, o3),
                      HOST_FIELD(ELEMENT_SPRITE, os0),
                      HOST_FIELD(ELEMENT_SPRITE, os1),
                      HOST_FIELD(ELEMENT_SPRITE, os2),
                      HOST_FIELD(ELEMENT_SPRITE, os3),
                      HOST_FIELD(ELEMENT_SPRITE, sprite_data),
                      HOST_FIELD(ELEMENT_SPRITE, texture_data),
                      HOST_FIELD(ELEMENT_SPRITE, texture_handle),
                      HOST_FIELD(ELEMENT_SPRITE, local_mask_data),
                      HOST_FIELD(ELEMENT_SPRITE, mask_data),
                      HOST_FIELD(ELEMENT_SPRITE, save_buffer),
                      HOST_FIELD(ELEMENT_SPRITE, previous_x),
                      HOST_FIELD(ELEMENT_SPRITE, previous_y),
                      HOST_FIELD(ELEMENT_SPRITE, previous_rotation)}));
      break;
    }
    // An element of a kind not listed here is still held to the header check above and the failure
    // record check below.
    default:
      break;
  }
  if (e->failure != nullptr)
    for (const FAILURE_RECORD* f = e->failure;; ++f) {
      // The reserved word is tested before the end test, so the closing record, whose failure is
      // 0, is checked as well. Each offending record adds the same text again.
      if (f->reserved != nullptr) add("failure record reserved word");
      if (f->failure == 0) break;
    }
  return found;
}

#undef HOST_FIELD

}  // namespace module_tables

#pragma once

// Walks a module's own gauge tables as the host reads them, for tests of the rules every
// gauge of a module keeps.

#include <functional>
#include <string>
#include <vector>

#include "framework/gauge.h"

namespace module_tables {

// The gauges of a gauge table, up to its null.
template <size_t N>
std::vector<GAUGEHDR*> gauges(const MODULE_LINKAGE<N>& linkage) {
  std::vector<GAUGEHDR*> list;
  for (size_t i = 0; i <= N && linkage.gauge_table[i] != nullptr; ++i) list.push_back(linkage.gauge_table[i]);
  return list;
}

// Every element of a gauge, depth first, with its place written as Gauge@N.
inline void for_each_element(GAUGEHDR* g, const std::function<void(ELEMENT_HEADER*, const std::string&)>& f) {
  int index = 0;
  std::function<void(ELEMENT_HEADER*)> walk = [&](ELEMENT_HEADER* e) {
    f(e, std::string(g->name) + "@" + std::to_string(index++));
    if (e->children != nullptr)
      for (size_t i = 0; e->children[i] != nullptr; ++i) walk(e->children[i]);
  };
  walk(g->element_list[0]);
}

// Checks the shape of a mouse list: it opens with a parent, every parent is closed, it ends
// with its end record; a child area carries an event or a mouse function, never both, and
// one of the three button flag words. Returns what is wrong, empty when nothing is.
inline std::string mouse_list_faults(const GAUGEHDR* g) {
  const MOUSERECT* m = g->mouse_areas;
  if (m == nullptr) return "no mouse list";
  if (m[0].kind != MOUSE_PARENT) return "the list does not open with a parent area";
  int open = 0;
  for (size_t i = 0; i < 4096; ++i) {
    switch (m[i].kind) {
      case MOUSE_END_OF_LIST:
        return open == 0 ? "" : "a parent area is not closed";
      case MOUSE_PARENT: ++open; break;
      case MOUSE_END_PARENT:
        if (--open < 0) return "an end-parent without its parent";
        break;
      case MOUSE_CHILD: {
        bool event = m[i].event != 0, function = m[i].function != nullptr;
        if (event == function) return "area " + std::to_string(i) + " needs an event or a function, not both";
        uint32_t f = m[i].mouse_flags;
        if (f != MOUSE_LEFT_SINGLE && f != (MOUSE_LEFT_SINGLE | MOUSE_REPEAT) && f != MOUSE_LEFT_DRAG)
          return "area " + std::to_string(i) + " has mouse flags " + std::to_string(f);
        if (m[i].cursor < CURSOR_UP || m[i].cursor > CURSOR_HAND)
          return "area " + std::to_string(i) + " has cursor " + std::to_string(m[i].cursor);
        break;
      }
      case MOUSE_TOOLTIP: break;
      default: return "area " + std::to_string(i) + " of unknown kind";
    }
  }
  return "no end record";
}

}  // namespace module_tables

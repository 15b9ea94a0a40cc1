#pragma once

// Reaching the elements of a gauge instance at run time. Callbacks get the host's copy of
// their element (and through it, of their gauge), never the module's template, so every
// instance switches its own lamps.

#include <cstdint>

#include "framework/gauge.h"

namespace gauge {

inline ELEMENT_HEADER* face(GAUGEHDR* g) { return g->element_list[0]; }

// Child `index` of an element, in the order of its row's children in the tree table.
inline ELEMENT_HEADER* child(ELEMENT_HEADER* e, int index) { return e->children[index]; }

template <class Record>
ELEMENT_HEADER* child(Record* e, int index) {
  return child(&e->header, index);
}

inline void set_hidden(ELEMENT_HEADER* e, bool hidden) {
  if (hidden) e->image_flags |= IMAGE_HIDDEN;
  else e->image_flags &= ~IMAGE_HIDDEN;
}

// A lamp is lit by clearing its hidden bit.
inline void light(ELEMENT_HEADER* lamp, bool lit) { set_hidden(lamp, !lit); }

inline bool is_hidden(const ELEMENT_HEADER* e) { return (e->image_flags & IMAGE_HIDDEN) != 0; }

}  // namespace gauge

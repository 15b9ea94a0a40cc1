#pragma once

// A gauge whose behaviour is still to be built: its header with the name and default width
// of its module's gauge list, its face and its parent mouse area(s), so that panels naming it
// load and show its face. Each module's registry makes one for every PENDING row of its list.

#include "framework/define.h"

#define PLACEHOLDER_GAUGE(ident, face_bitmap, ...)                                 \
  namespace ident##_placeholder {                                                  \
  GAUGE_TREE(tree, {{0, ::gauge::image(face_bitmap)}});                            \
  MOUSE_LIST(mouse, {__VA_ARGS__, ::gauge::end_parent()});                         \
  }                                                                                \
  GAUGE_HEADER(ident, ident##_placeholder::tree, ident##_placeholder::mouse)

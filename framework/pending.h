#pragma once

// A gauge whose behaviour is still to be built: its header with name and default width, its
// face and its parent mouse area, so that panels naming it load and show its face.

#include "framework/define.h"

#define PENDING_GAUGE(ident, name, width_mm, face_bitmap, ...)                      \
  namespace ident##_pending {                                                       \
  GAUGE_TREE(tree, {{0, ::gauge::image(face_bitmap)}});                             \
  MOUSERECT mouse[] = {__VA_ARGS__};                                                \
  }                                                                                 \
  constinit GAUGEHDR ident =                                                        \
      ::gauge::gauge_header(name, width_mm, ident##_pending::tree, ident##_pending::mouse)

#pragma once

// Hit-testing a gauge's mouse areas. A parent area opens a group (box 0,0,0,0 is the whole
// gauge) and ends at its end-parent record; a child area's box is relative to its parent's
// corner. A point selects the first child area, in list order, that contains it inside a
// parent that contains it. Tooltips and areas outside any parent take no clicks.

#include <cstddef>

#include "framework/gauge.h"

namespace gaugehost {

// The areas of one list, up to its end record; a list without one stops here.
constexpr size_t MAX_MOUSE_AREAS = 4096;

const MOUSERECT* area_at(const MOUSERECT* list, PIXPOINT point);

}  // namespace gaugehost

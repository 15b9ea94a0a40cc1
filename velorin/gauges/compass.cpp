// Compass: the standby magnetic compass, a heading tape behind the lubber line.
// Reads var::compass_heading_deg (the tape moves one pixel a degree). No callbacks, no state.

#include "velorin/gauges/kit.h"

namespace velorin {
namespace {

// clang-format off
GAUGE_TREE(tree, {
//  depth name     element
    {0,            image(0x1170)},                                               // face: lubber line
    {1, "tape",    sprite(0x1180, at{1, 12}, centre{-127, 25})                   // heading tape,
                       .x(var::compass_heading_deg, -1)},                        // 0 .. 360 and over
});

MOUSE_LIST(mouse, {
    parent(),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(Compass, tree, mouse);

}  // namespace velorin

// QIRFLAPINDICATOR: the flap position indicator, UP, TAKE OFF, LAND and FULL.
// Reads var::flaps_position; the simulator moves the pointer 0.016 pixels per unit with no
// code of ours. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double PIXELS_PER_UNIT = 0.016;  // pointer travel per unit of flap position

// clang-format off
GAUGE_TREE(tree, {
//  depth name       element
    {0,              image(0x2166)},                                     // UP, TAKE OFF, LAND, FULL
    {1, "pointer",   slider(0x2165, at{44, 30}).y(var::flaps_position, PIXELS_PER_UNIT)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB24, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRFLAPINDICATOR, tree, mouse);

}  // namespace qir

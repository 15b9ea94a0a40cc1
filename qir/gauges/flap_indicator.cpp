// QIRFLAPINDICATOR: the flap position indicator, UP, TAKE OFF, LAND and FULL.
// Reads token 0x149 (flap position); the host moves the pointer 0.016 pixels per unit with
// no code of ours. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double PIXELS_PER_UNIT = 0.016;  // pointer travel per unit of flap position

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x2166)},                                       // UP, TAKE OFF, LAND, FULL
    {1, slider(0x2165, {44, 30}).y(0x149, PIXELS_PER_UNIT)},  // pointer
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB24, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRFLAPINDICATOR = gauge_header("QIRFLAPINDICATOR", 100, tree, mouse);

}  // namespace qir

// QIRFuel: fuel contents of the left and right tanks, litres.
// Reads token 0x129 (right tank) and token 0x123 (left tank), each a fraction of a full
// tank where 8388608 is full. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double FULL_TANK = 8388608;  // the simulator's tank level for a full tank
constexpr double TANK_L = 75;          // litres in each full tank

double GAUGE_CALL tank_l(ELEMENT_NEEDLE* e) { return e->source.value * TANK_L / FULL_TANK; }

NONLINEARITY right_marks[] = {
//   face pixel    litres
    {{266, 326},     0},
    {{238, 266},    20},
    {{239, 208},    40},
    {{267, 144},    60},
    {{269, 138},    75},
};

NONLINEARITY left_marks[] = {
//   face pixel    litres
    {{196, 141},    75},
    {{201, 145},    60},
    {{231, 209},    40},
    {{232, 266},    20},
    {{202, 328},     0},
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x103a)},                                                                             // FUEL LTRS, LH, RH
    {1, needle(0x1045, {373, 239}, {59, 13}).var(0x129).marks(right_marks).turn(6).calls(tank_l)},  // RH
    {2, needle(0x1040, {91, 239}, {59, 13}).var(0x123).marks(left_marks).turn(6).calls(tank_l)},    // LH
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB26, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRFuel = gauge_header("QIRFuel", 100, tree, mouse);

}  // namespace qir

// QIRFuel: fuel contents of the left and right tanks, litres.
// Reads var::right_tank_fuel_level and var::left_tank_fuel_level, each a fraction of a full
// tank where 8388608 is full. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback tank_l;

// clang-format off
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
//  depth name     element
    {0,            image(0x103a)},                                                  // FUEL LTRS, LH, RH
    {1, "right",   needle(0x1045, at{373, 239}, pivot{59, 13}).var(var::right_tank_fuel_level)
                       .marks(right_marks).max_deg_per_tick(6).calls(tank_l)},      // RH
    {2, "left",    needle(0x1040, at{91, 239}, pivot{59, 13}).var(var::left_tank_fuel_level)
                       .marks(left_marks).max_deg_per_tick(6).calls(tank_l)},       // LH
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB26, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRFuel, tree, mouse);

namespace {

constexpr double FULL_TANK = 8388608;  // the simulator's tank level for a full tank
constexpr double TANK_L = 75;          // litres in each full tank

double GAUGE_CALL tank_l(ELEMENT_NEEDLE* e) { return e->source.value * TANK_L / FULL_TANK; }

}  // namespace
}  // namespace qir

// QIRFuelPressCHT: cylinder head temperature (right dial, deg C) and fuel pressure (left
// dial, psi).
// Reads token 0x19f (cylinder head temperature, deg Rankine) and token 0x1a9 (fuel
// pressure, pounds per square foot). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

double GAUGE_CALL cht_c(ELEMENT_NEEDLE* e) { return rankine_to_celsius(e->source.value); }

double GAUGE_CALL fuel_press_psi(ELEMENT_NEEDLE* e) { return psf_to_psi(e->source.value); }

NONLINEARITY cht_marks[] = {
//   face pixel    deg C
    {{270, 327},     0},
    {{256, 303},    50},
    {{244, 277},   100},
    {{240, 240},   150},
    {{244, 202},   200},
    {{255, 156},   250},
    {{272, 152},   300},
};

NONLINEARITY fuel_press_marks[] = {
//   face pixel    psi
    {{200, 151},    60},
    {{226, 191},    40},
    {{234, 260},    20},
    {{206, 322},     0},
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x105a)},                                                                                         // FUEL PRESS psi, CHT deg C
    {1, needle(0x1065, {373, 239}, {59, 13}).var(0x19f).marks(cht_marks).turn(6).calls(cht_c)},                 // CHT
    {2, needle(0x1060, {91, 239}, {59, 13}).var(0x1a9).marks(fuel_press_marks).turn(6).calls(fuel_press_psi)},  // FUEL PRESS
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB15, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRFuelPressCHT = gauge_header("QIRFuelPressCHT", 100, tree, mouse);

}  // namespace qir

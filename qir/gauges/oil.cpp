// QIROil: oil pressure (right dial, psi) and oil temperature (left dial, deg C).
// Reads token 0x1a2 (oil pressure, pounds per square foot) and token 0x1a0 (oil
// temperature, deg Rankine). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

double GAUGE_CALL oil_press_psi(ELEMENT_NEEDLE* e) { return psf_to_psi(e->source.value); }

double GAUGE_CALL oil_temp_c(ELEMENT_NEEDLE* e) { return rankine_to_celsius(e->source.value); }

NONLINEARITY press_marks[] = {
//   face pixel    psi
    {{270, 327},     0},
    {{240, 272},    30},
    {{243, 208},    60},
    {{255, 175},    90},
    {{273, 151},   120},
};

NONLINEARITY temp_marks[] = {
//   face pixel    deg C
    {{203, 151},   130},
    {{226, 204},   100},
    {{234, 261},    80},
    {{223, 297},    60},
    {{206, 322},    40},
    {{188, 346},     0},
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x106a)},                                                                                    // OIL TEMP, PRESS
    {1, needle(0x1070, {373, 239}, {59, 13}).var(0x1a2).marks(press_marks).turn(6).calls(oil_press_psi)},  // PRESS
    {2, needle(0x1075, {91, 239}, {59, 13}).var(0x1a0).marks(temp_marks).turn(6).calls(oil_temp_c)},       // TEMP
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB4E, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIROil = gauge_header("QIROil", 100, tree, mouse);

}  // namespace qir

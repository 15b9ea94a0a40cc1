// QIRFuelPressCHT: cylinder head temperature (right dial, deg C) and fuel pressure (left
// dial, psi).
// Reads var::cylinder_head_temperature_rankine and var::fuel_pressure_psf. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback cht_c, fuel_press_psi;

// clang-format off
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
//  depth name          element
    {0,                 image(0x105a)},                                     // FUEL PRESS psi, CHT deg C
    {1, "cht",          needle(0x1065, at{373, 239}, pivot{59, 13})
                            .var(var::cylinder_head_temperature_rankine)
                            .marks(cht_marks).max_deg_per_tick(6).calls(cht_c)},
    {2, "fuel_press",   needle(0x1060, at{91, 239}, pivot{59, 13}).var(var::fuel_pressure_psf)
                            .marks(fuel_press_marks).max_deg_per_tick(6).calls(fuel_press_psi)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB15, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRFuelPressCHT, tree, mouse);

namespace {

double GAUGE_CALL cht_c(ELEMENT_NEEDLE* e) { return rankine_to_celsius(e->source.value); }

double GAUGE_CALL fuel_press_psi(ELEMENT_NEEDLE* e) { return psf_to_psi(e->source.value); }

}  // namespace
}  // namespace qir

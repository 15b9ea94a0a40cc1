// QIROil: oil pressure (right dial, psi) and oil temperature (left dial, deg C).
// Reads var::oil_pressure_psf and var::oil_temperature_rankine. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback oil_press_psi, oil_temp_c;

// clang-format off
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
//  depth name     element
    {0,            image(0x106a)},                                                  // OIL TEMP, PRESS
    {1, "press",   needle(0x1070, at{373, 239}, pivot{59, 13}).var(var::oil_pressure_psf)
                       .marks(press_marks).max_deg_per_tick(6).calls(oil_press_psi)},
    {2, "temp",    needle(0x1075, at{91, 239}, pivot{59, 13}).var(var::oil_temperature_rankine)
                       .marks(temp_marks).max_deg_per_tick(6).calls(oil_temp_c)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB4E, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIROil, tree, mouse);

namespace {

double GAUGE_CALL oil_press_psi(ELEMENT_NEEDLE* e) { return psf_to_psi(e->source.value); }

double GAUGE_CALL oil_temp_c(ELEMENT_NEEDLE* e) { return rankine_to_celsius(e->source.value); }

}  // namespace
}  // namespace qir

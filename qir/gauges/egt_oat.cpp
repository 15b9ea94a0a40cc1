// QIREGTOAT: exhaust gas temperature (left dial, degrees F) and outside air temperature
// (right dial, degrees C) on one face.
// Reads var::outside_air_temperature_celsius and var::exhaust_gas_temperature_rankine. Writes
// nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback oat_c, egt_f;

// clang-format off
NONLINEARITY oat_marks[] = {
//   face pixel    deg C
    {{268, 330},   -40},
    {{246, 296},   -20},
    {{235, 259},     0},
    {{237, 220},    20},
    {{246, 180},    40},
    {{267, 146},   600},
};

NONLINEARITY egt_marks[] = {
//   face pixel    deg F
    {{200, 148},  1700},
    {{198, 330},  1200},
    {{184, 347},     0},
};

GAUGE_TREE(tree, {
//  depth name   element
    {0,          image(0x101a)},                                                    // EGT, OAT
    {1, "oat",   needle(0x1025, at{373, 239}, pivot{59, 13}).var(var::outside_air_temperature_celsius)
                     .marks(oat_marks).max_deg_per_tick(6).calls(oat_c)},
    {2, "egt",   needle(0x1020, at{91, 239}, pivot{59, 13}).var(var::exhaust_gas_temperature_rankine)
                     .marks(egt_marks).max_deg_per_tick(6).calls(egt_f)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAA28, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIREGTOAT, tree, mouse);

namespace {

constexpr double RANKINE_AT_0_F = 460;  // the simulator gives the exhaust gas in degrees Rankine

double GAUGE_CALL oat_c(ELEMENT_NEEDLE* e) { return e->source.value; }

double GAUGE_CALL egt_f(ELEMENT_NEEDLE* e) { return e->source.value - RANKINE_AT_0_F; }

}  // namespace
}  // namespace qir

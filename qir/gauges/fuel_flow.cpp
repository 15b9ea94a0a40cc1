// QIRFuelFlow: manifold pressure and fuel flow, two needles on one dial.
// Reads var::manifold_pressure (45 units per inch of mercury) and var::fuel_flow_gauge. Writes
// nothing.
//
// Past the last mark of its scale each needle parks just beyond it: manifold pressure above
// 35 in reads 36, fuel flow above 70 reads 71.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback manifold_inhg, fuel_flow;

// clang-format off
NONLINEARITY manifold_marks[] = {
//   face pixel    in Hg
    {{ 75, 202},     0},
    {{ 93, 174},    10},
    {{381, 169},    35},
};

NONLINEARITY flow_marks[] = {
//   face pixel    fuel flow
    {{415, 240},     0},
    {{411, 283},    20},
    {{393, 327},    30},
    {{344, 375},    40},
    {{259, 411},    50},
    {{155, 391},    60},
    {{ 66, 292},    70},
};

GAUGE_TREE(tree, {
//  depth name        element
    {0,               image(0x104a)},                                  // MANIFOLD PRESSURE, FUEL FLOW
    {1, "manifold",   needle(0x1055, at{237, 232}, pivot{199, 41}).var(var::manifold_pressure)
                          .marks(manifold_marks).max_deg_per_tick(6).calls(manifold_inhg)},
    {2, "flow",       needle(0x1050, at{237, 232}, pivot{199, 41}).var(var::fuel_flow_gauge)
                          .marks(flow_marks).max_deg_per_tick(6).calls(fuel_flow)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB46, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRFuelFlow, tree, mouse);

namespace {

constexpr double UNITS_PER_INHG = 45;
constexpr double MANIFOLD_TOP_INHG = 35, MANIFOLD_PARKED_INHG = 36;
constexpr double FLOW_TOP = 70, FLOW_PARKED = 71;

// Above the top mark the needle shows the parked value, otherwise the value itself.
constexpr double parked_above(double value, double top, double parked) {
  return value > top ? parked : value;
}

double GAUGE_CALL manifold_inhg(ELEMENT_NEEDLE* e) {
  return parked_above(e->source.value / UNITS_PER_INHG, MANIFOLD_TOP_INHG, MANIFOLD_PARKED_INHG);
}

double GAUGE_CALL fuel_flow(ELEMENT_NEEDLE* e) {
  return parked_above(e->source.value, FLOW_TOP, FLOW_PARKED);
}

}  // namespace
}  // namespace qir

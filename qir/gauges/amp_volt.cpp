// QIRAmpVolt: ammeter (left dial, amperes) and voltmeter (right dial, volts).
// Its needles carry var::ammeter_redraw and var::voltmeter_redraw but show neither: they stand at a
// steady 28 V and +5 A whatever the simulator says. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback volts, amps;

// clang-format off
NONLINEARITY volt_marks[] = {
//   face pixel    volts
    {{271, 326},     0},
    {{242, 275},    20},
    {{242, 199},    30},
    {{251, 181},    35},
    {{269, 146},    40},
};

NONLINEARITY amp_marks[] = {
//   face pixel    amperes
    {{205, 144},    40},
    {{235, 238},     0},
    {{210, 318},   -40},
};

GAUGE_TREE(tree, {
//  depth name    element
    {0,           image(0x102a)},                                                   // AMP, VOLT
    {1, "volt",   needle(0x1035, at{373, 239}, pivot{59, 13}).var(var::voltmeter_redraw)
                      .marks(volt_marks).max_deg_per_tick(6).calls(volts)},
    {2, "amp",    needle(0x1030, at{91, 239}, pivot{59, 13}).var(var::ammeter_redraw)
                      .marks(amp_marks).max_deg_per_tick(6).calls(amps)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAA4B, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRAmpVolt, tree, mouse);

namespace {

constexpr double STEADY_V = 28;  // voltmeter, whatever var::voltmeter_redraw says
constexpr double STEADY_A = 5;   // ammeter, whatever var::ammeter_redraw says

double GAUGE_CALL volts(ELEMENT_NEEDLE*) { return STEADY_V; }

double GAUGE_CALL amps(ELEMENT_NEEDLE*) { return STEADY_A; }

}  // namespace
}  // namespace qir

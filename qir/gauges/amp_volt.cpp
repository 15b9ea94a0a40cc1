// QIRAmpVolt: ammeter (left dial, amperes) and voltmeter (right dial, volts).
// Its needles carry tokens 0x2f8 (ammeter) and 0x2f7 (voltmeter) but show neither: they
// stand at a steady 28 V and +5 A whatever the simulator says. Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double STEADY_V = 28;  // voltmeter, whatever token 0x2f7 says
constexpr double STEADY_A = 5;   // ammeter, whatever token 0x2f8 says

double GAUGE_CALL volts(ELEMENT_NEEDLE*) { return STEADY_V; }

double GAUGE_CALL amps(ELEMENT_NEEDLE*) { return STEADY_A; }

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
//  depth  element
    {0, image(0x102a)},                                                                           // AMP, VOLT
    {1, needle(0x1035, {373, 239}, {59, 13}).var(0x2f7).marks(volt_marks).turn(6).calls(volts)},  // VOLT
    {2, needle(0x1030, {91, 239}, {59, 13}).var(0x2f8).marks(amp_marks).turn(6).calls(amps)},     // AMP
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAA4B, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRAmpVolt = gauge_header("QIRAmpVolt", 100, tree, mouse);

}  // namespace qir

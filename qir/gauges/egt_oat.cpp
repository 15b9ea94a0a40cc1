// QIREGTOAT: exhaust gas temperature (left dial, degrees F) and outside air temperature
// (right dial, degrees C) on one face.
// Reads token 0x155 (outside air temperature, deg C) and token 0x237 (exhaust gas
// temperature, deg Rankine). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double RANKINE_AT_0_F = 460;  // token 0x237 is in degrees Rankine

double GAUGE_CALL oat_c(ELEMENT_NEEDLE* e) { return e->source.value; }

double GAUGE_CALL egt_f(ELEMENT_NEEDLE* e) { return e->source.value - RANKINE_AT_0_F; }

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
//  depth  element
    {0, image(0x101a)},                                                                          // EGT, OAT
    {1, needle(0x1025, {373, 239}, {59, 13}).var(0x155).marks(oat_marks).turn(6).calls(oat_c)},  // OAT
    {2, needle(0x1020, {91, 239}, {59, 13}).var(0x237).marks(egt_marks).turn(6).calls(egt_f)},   // EGT
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAA28, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIREGTOAT = gauge_header("QIREGTOAT", 100, tree, mouse);

}  // namespace qir

// QIRRPM: the engine tachometer, revolutions per minute (dial R.P.M. x100).
// Reads token 0x2bc (engine speed, rpm). Writes nothing.
//
// The needle is not rate limited: it follows the engine from frame to frame.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

double GAUGE_CALL rpm(ELEMENT_NEEDLE* e) { return e->source.value; }

NONLINEARITY rpm_marks[] = {
//   face pixel    rpm
    {{ 84, 325},     0},
    {{392, 322},  3000},
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x107a)},                                                                 // R.P.M. x100
    {1, needle(0x1080, {237, 233}, {180, 38}).var(0x2bc).marks(rpm_marks).calls(rpm)},  // needle
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB58, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRRPM = gauge_header("QIRRPM", 100, tree, mouse);

}  // namespace qir

// QIRRPM: the engine tachometer, revolutions per minute (dial R.P.M. x100).
// Reads var::engine_rpm. Writes nothing.
//
// The needle is not rate limited: it follows the engine from frame to frame.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback rpm;

// clang-format off
NONLINEARITY rpm_marks[] = {
//   face pixel    rpm
    {{ 84, 325},     0},
    {{392, 322},  3000},
};

GAUGE_TREE(tree, {
//  depth name      element
    {0,             image(0x107a)},                                                 // R.P.M. x100
    {1, "needle",   needle(0x1080, at{237, 233}, pivot{180, 38}).var(var::engine_rpm)
                        .marks(rpm_marks).calls(rpm)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB58, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRRPM, tree, mouse);

namespace {

double GAUGE_CALL rpm(ELEMENT_NEEDLE* e) { return e->source.value; }

}  // namespace
}  // namespace qir

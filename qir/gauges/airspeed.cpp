// QIRAirspeed: the airspeed indicator, knots.
// Reads var::indicated_airspeed_kt. Writes nothing.
//
// Past the 200 kt mark the needle follows the last segment of the scale, out to the 500 kt
// mark and beyond, with no stop.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback airspeed_kt;

// clang-format off
NONLINEARITY airspeed_marks[] = {
//   face pixel    knots
    {{237, 415},     0},
    {{146, 394},    40},
    {{ 98, 357},    50},
    {{ 66, 300},    60},
    {{188,  64},   100},
    {{263,  57},   110},
    {{317,  75},   120},
    {{362, 109},   130},
    {{393, 147},   140},
    {{411, 192},   150},
    {{416, 217},   160},
    {{406, 306},   180},
    {{393, 330},   185},
    {{384, 343},   190},
    {{359, 370},   200},
    {{340, 380},   500},
};

GAUGE_TREE(tree, {
//  depth name      element
    {0,             image(0x1000)},                                       // AIRSPEED KNOTS
    {1, "needle",   needle(0x1005, at{235, 231}, pivot{179, 37}).var(var::indicated_airspeed_kt)
                        .marks(airspeed_marks).max_deg_per_tick(6).calls(airspeed_kt)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB02, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRAirspeed, tree, mouse);

namespace {

double GAUGE_CALL airspeed_kt(ELEMENT_NEEDLE* e) { return e->source.value; }

}  // namespace
}  // namespace qir

// QIRAirspeed: the airspeed indicator, knots.
// Reads token 0x3d (indicated airspeed, knots). Writes nothing.
//
// Past the 200 kt mark the needle follows the last segment of the scale, out to the 500 kt
// mark and beyond, with no stop.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

double GAUGE_CALL airspeed_kt(ELEMENT_NEEDLE* e) { return e->source.value; }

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
//  depth  element
    {0, image(0x1000)},                                                                                     // AIRSPEED KNOTS
    {1, needle(0x1005, {235, 231}, {179, 37}).var(0x3d).marks(airspeed_marks).turn(6).calls(airspeed_kt)},  // needle
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB02, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRAirspeed = gauge_header("QIRAirspeed", 100, tree, mouse);

}  // namespace qir

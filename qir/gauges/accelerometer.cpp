// QIRG: the accelerometer, g, with two grey recording needles and the white needle.
// Reads tokens 0x25d and 0x25e (the grey recording needles) and token 0x15f (the white
// needle), load factor at 624 units per g. Writes nothing; the knob at the lower left of the
// dial has the host send event 0x10414.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double UNITS_PER_G = 624;
constexpr double LOW_STOP_G = -5, HIGH_STOP_G = 10;

double GAUGE_CALL load_factor_g(ELEMENT_NEEDLE* e) {
  return limit(e->source.value / UNITS_PER_G, LOW_STOP_G, HIGH_STOP_G);
}

// The three needles share the dial's scale.
NONLINEARITY g_marks[] = {
//   face pixel    g
    {{168, 399},    -2},
    {{ 72, 303},     0},
    {{ 58, 235},     1},
    {{237,  55},     5},
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x1090)},                                                                                 // ACCELEROMETER
    {1, needle(0x1096, {235, 235}, {179, 37}).var(0x25d).marks(g_marks).turn(6).calls(load_factor_g)},  // grey recording needle
    {2, needle(0x1097, {235, 235}, {179, 37}).var(0x25e).marks(g_marks).turn(6).calls(load_factor_g)},  // grey recording needle
    {3, needle(0x1095, {235, 235}, {179, 37}).var(0x15f).marks(g_marks).turn(6).calls(load_factor_g)},  // white needle
});

constexpr uint32_t KNOB_EVENT = 0x10414;

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAA00, 38, 18),
    click_event({20, 394, 62, 62}, CURSOR_HAND, KNOB_EVENT),  // knob, lower left
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRG = gauge_header("QIRG", 100, tree, mouse);

}  // namespace qir

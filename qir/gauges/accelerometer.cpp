// QIRG: the accelerometer, g, with two grey recording needles and the white needle.
// Reads var::g_recording_first_624ths_g and var::g_recording_second_624ths_g (the grey recording needles) and
// var::g_force_624ths_g (the white needle), at 624 units per g. Writes nothing; the knob at the
// lower left of the dial has the simulator apply event::g_meter_reset.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

NeedleCallback load_factor_g;

// clang-format off
// The three needles share the dial's scale.
NONLINEARITY g_marks[] = {
//   face pixel    g
    {{168, 399},    -2},
    {{ 72, 303},     0},
    {{ 58, 235},     1},
    {{237,  55},     5},
};

GAUGE_TREE(tree, {
//  depth name         element
    {0,                image(0x1090)},                                              // ACCELEROMETER
    {1, "grey_first",  needle(0x1096, at{235, 235}, pivot{179, 37})             // grey recording needle
                           .var(var::g_recording_first_624ths_g)
                           .marks(g_marks).max_deg_per_tick(6).calls(load_factor_g)},
    {2, "grey_second", needle(0x1097, at{235, 235}, pivot{179, 37})             // grey recording needle
                           .var(var::g_recording_second_624ths_g)
                           .marks(g_marks).max_deg_per_tick(6).calls(load_factor_g)},
    {3, "white",       needle(0x1095, at{235, 235}, pivot{179, 37})             // white needle
                           .var(var::g_force_624ths_g)
                           .marks(g_marks).max_deg_per_tick(6).calls(load_factor_g)},
});

MOUSE_LIST(mouse, {
//                 box (x, y, w, h)    cursor       event
    QIR_HELP_AREAS(0xAA00, 38, 18),
    click_event(   {20, 394, 62, 62},  CURSOR_HAND, event::g_meter_reset),  // knob, lower left
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRG, tree, mouse);

namespace {

constexpr double UNITS_PER_G = 624;
constexpr double LOW_STOP_G = -5, HIGH_STOP_G = 10;

double GAUGE_CALL load_factor_g(ELEMENT_NEEDLE* e) {
  return limit(e->source.value / UNITS_PER_G, LOW_STOP_G, HIGH_STOP_G);
}

}  // namespace
}  // namespace qir

// QIRTurn: the turn coordinator, its ball and miniature aircraft.
// Reads var::turn_ball_position (the ball's sideways place, shown within -127 .. 127) and
// var::turn_rate (45 units per degree of bank of the miniature aircraft). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

MovingImageCallback ball_across, ball_down;
NeedleCallback wings_deg;

// clang-format off
GAUGE_TREE(tree, {
//  depth name        element
    {0,               image(0x1230)},                                               // face
    {1, "ball",       moving(0x1231, at{106, 277}).x(var::turn_ball_position, range{-127, 127})
                          .y(sim::NO_VAR, range{0, 0}).calls_x(ball_across).calls_y(ball_down)},
    {2, "aircraft",   needle(0x1233, at{233, 230}, pivot{20, 144}).var(var::turn_rate)  // miniature aircraft
                          .max_deg_per_tick(6).calls(wings_deg)},
});

MOUSE_LIST(mouse, {
    QIR_HELP_AREAS(0xAB84, 38, 18),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRTurn, tree, mouse);

namespace {

constexpr double UNITS_PER_DEG = 45;
constexpr double WING_STOP_DEG = 30;  // the miniature aircraft banks at most this far

double GAUGE_CALL ball_across(ELEMENT_MOVING_IMAGE* e) { return e->x_source.value; }

// The ball sits in its tube: the simulator holds it to the 0 .. 0 vertical range.
double GAUGE_CALL ball_down(ELEMENT_MOVING_IMAGE*) { return 1; }

double GAUGE_CALL wings_deg(ELEMENT_NEEDLE* e) {
  return limit(e->source.value / UNITS_PER_DEG, -WING_STOP_DEG, WING_STOP_DEG);
}

}  // namespace
}  // namespace qir

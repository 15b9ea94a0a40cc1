// QIRTurn: the turn coordinator, its ball and miniature aircraft.
// Reads token 0x45 (the ball's sideways place, pixels, shown within -127 .. 127) and token
// 0x46 (rate of turn; 45 units per degree of bank of the miniature aircraft). Writes nothing.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constexpr double UNITS_PER_DEG = 45;
constexpr double WING_STOP_DEG = 30;  // the miniature aircraft banks at most this far

double GAUGE_CALL ball_across(ELEMENT_MOVING_IMAGE* e) { return e->x_source.value; }

// The ball sits in its tube: the host holds it to the 0 .. 0 vertical range.
double GAUGE_CALL ball_down(ELEMENT_MOVING_IMAGE*) { return 1; }

double GAUGE_CALL wings_deg(ELEMENT_NEEDLE* e) {
  return limit(e->source.value / UNITS_PER_DEG, -WING_STOP_DEG, WING_STOP_DEG);
}

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x1230)},                                                                                     // face
    {1, moving(0x1231, {106, 277}).x(0x45, -127, 127).y(0, 0, 0).calls_x(ball_across).calls_y(ball_down)},  // ball
    {2, needle(0x1233, {233, 230}, {20, 144}).var(0x46).turn(6).calls(wings_deg)},                          // miniature aircraft
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB84, 38, 18),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRTurn = gauge_header("QIRTurn", 100, tree, mouse);

}  // namespace qir

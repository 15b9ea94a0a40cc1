// QIRFLAPSELECTOR: the flap selector lever, UP, TAKE OFF, LAND and FULL.
// Reads var::flaps_handle_position (0 .. 16384) every frame. Writes flap_selector_position; its four
// areas send event::flaps_up, event::flaps_takeoff, event::flaps_landing and
// event::flaps_full (value 0).
//
// A click moves the lever at once; the handle then confirms it. A handle between the
// ranges of two positions leaves the lever where it was.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

// The lever's state; only this gauge reads or writes it.
struct FlapSelector {
  int flap_selector_position = 0;  // = 0  0 UP, 1 TAKE OFF, 2 LAND, 3 FULL, lever image; areas, handle rule
};

constinit FlapSelector flap_selector;

IconCallback lever_image;
MouseFunction select_up, select_take_off, select_land, select_full;

// clang-format off
GAUGE_TREE(tree, {
//  depth name     element
    {0,            image(0x2164)},                                          // face
    {1, "lever",   icon(0x2160, at{0, 0}, images{4}).calls(lever_image)},  // UP, TAKE OFF, LAND, FULL
});

MOUSE_LIST(mouse, {
//           box (x, y, w, h)    cursor       mouse function
    QIR_HELP_AREAS(0xAB7D, 38, 18),
    click(   {3, 19, 94, 33},    CURSOR_HAND, select_up),        // UP
    click(   {3, 94, 94, 33},    CURSOR_HAND, select_take_off),  // TAKE OFF
    click(   {3, 187, 94, 33},   CURSOR_HAND, select_land),      // LAND
    click(   {3, 300, 94, 33},   CURSOR_HAND, select_full),      // FULL
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRFLAPSELECTOR, tree, mouse);

namespace {

constexpr int FLAPS_UP = 0, FLAPS_TAKE_OFF = 1, FLAPS_LAND = 2, FLAPS_FULL = 3;

// The lever position a handle of 0 .. 16384 stands for, compared as the simulator gives it;
// between the ranges (8020, say, or 0.5), the current one.
int flap_lever(double handle, int current) {
  if (handle == 0) return FLAPS_UP;
  if (handle >= 100 && handle <= 8000) return FLAPS_TAKE_OFF;
  if (handle >= 8040 && handle <= 15090) return FLAPS_LAND;
  if (handle == 16384) return FLAPS_FULL;
  return current;
}

double GAUGE_CALL lever_image(ELEMENT_ICON*) {
  flap_selector.flap_selector_position =
      flap_lever(sim::read(var::flaps_handle_position), flap_selector.flap_selector_position);
  return flap_selector.flap_selector_position;
}

// Moves the lever and has the simulator move the flaps.
int32_t move_lever(sim::Event flap_event, int position) {
  sim::send(flap_event, 0);
  flap_selector.flap_selector_position = position;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL select_up(PIXPOINT*, uint32_t) { return move_lever(event::flaps_up, FLAPS_UP); }

int32_t GAUGE_CALL select_take_off(PIXPOINT*, uint32_t) {
  return move_lever(event::flaps_takeoff, FLAPS_TAKE_OFF);
}

int32_t GAUGE_CALL select_land(PIXPOINT*, uint32_t) {
  return move_lever(event::flaps_landing, FLAPS_LAND);
}

int32_t GAUGE_CALL select_full(PIXPOINT*, uint32_t) {
  return move_lever(event::flaps_full, FLAPS_FULL);
}

}  // namespace
}  // namespace qir

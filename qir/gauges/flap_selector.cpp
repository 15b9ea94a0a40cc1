// QIRFLAPSELECTOR: the flap selector lever, UP, TAKE OFF, LAND and FULL.
// Reads token 0x148 (flap handle, 0 .. 16384) every frame. Writes flap_selector_position;
// its four areas send the flap events 0x1003b, 0x1003d, 0x1003f and 0x10043 (value 0).
//
// A click moves the lever at once; the handle then confirms it. A handle between the
// ranges of two positions leaves the lever where it was.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

// The lever's state; only this gauge reads or writes it.
struct FlapSelector {
  int flap_selector_position = 0;  // 0 UP, 1 TAKE OFF, 2 LAND, 3 FULL, lever image; areas, handle rule
};

constinit FlapSelector flap_selector;

constexpr int FLAPS_UP = 0, FLAPS_TAKE_OFF = 1, FLAPS_LAND = 2, FLAPS_FULL = 3;

// The lever position a handle of 0 .. 16384 stands for; between the ranges, the current one.
int flap_lever(int32_t handle, int current) {
  if (handle == 0) return FLAPS_UP;
  if (handle >= 100 && handle <= 8000) return FLAPS_TAKE_OFF;
  if (handle >= 8040 && handle <= 15090) return FLAPS_LAND;
  if (handle == 16384) return FLAPS_FULL;
  return current;
}

double GAUGE_CALL lever_image(ELEMENT_ICON*) {
  int32_t handle = truncate_to<int32_t>(host::read(0x148));
  flap_selector.flap_selector_position = flap_lever(handle, flap_selector.flap_selector_position);
  return flap_selector.flap_selector_position;
}

constexpr uint32_t FLAPS_UP_EVENT = 0x1003b, FLAPS_TAKE_OFF_EVENT = 0x1003d;
constexpr uint32_t FLAPS_LAND_EVENT = 0x1003f, FLAPS_FULL_EVENT = 0x10043;

// Moves the lever and has the simulator move the flaps.
int32_t move_lever(uint32_t event, int position) {
  host::send(event, 0);
  flap_selector.flap_selector_position = position;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL select_up(PIXPOINT*, uint32_t) {
  return move_lever(FLAPS_UP_EVENT, FLAPS_UP);
}

int32_t GAUGE_CALL select_take_off(PIXPOINT*, uint32_t) {
  return move_lever(FLAPS_TAKE_OFF_EVENT, FLAPS_TAKE_OFF);
}

int32_t GAUGE_CALL select_land(PIXPOINT*, uint32_t) {
  return move_lever(FLAPS_LAND_EVENT, FLAPS_LAND);
}

int32_t GAUGE_CALL select_full(PIXPOINT*, uint32_t) {
  return move_lever(FLAPS_FULL_EVENT, FLAPS_FULL);
}

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x2164)},                               // face
    {1, icon(0x2160, {0, 0}, 4).calls(lever_image)},  // lever at UP, TAKE OFF, LAND, FULL
});

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB7D, 38, 18),
    click({3, 19, 94, 33}, CURSOR_HAND, select_up),        // UP
    click({3, 94, 94, 33}, CURSOR_HAND, select_take_off),  // TAKE OFF
    click({3, 187, 94, 33}, CURSOR_HAND, select_land),     // LAND
    click({3, 300, 94, 33}, CURSOR_HAND, select_full),     // FULL
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRFLAPSELECTOR = gauge_header("QIRFLAPSELECTOR", 100, tree, mouse);

}  // namespace qir

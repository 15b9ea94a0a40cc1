// QIRCOMPANNUNC: the compass slaving panel: the FREE/SLV switch, the CW/CCW slew rocker and
// the slaving meter.
// Reads only its own state below (both icons carry var::slaving_panel_redraw, which they do not
// use). Writes slaving_switch (FREE and SLV areas), slaving_meter (CW and CCW areas, one pixel
// per frame while held), slaving_meter_shown and slew_hold (the slew rocker's image).
//
// The rocker shows the way the bar last moved. While the bar moves, the position the rocker
// has shown catches up with it once every 18 frames (a second); the rocker is back in the
// centre as soon as that position has caught up and the bar stands still.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

// The panel's state; only this gauge reads or writes it.
struct CompassSlaving {
  int slaving_switch = 0;             // = 0   0 FREE, 2 SLV (switch image); FREE/SLV areas
  unsigned slaving_meter = 20;        // = 20  0 .. 41 pixels, meter bar; CW/CCW areas
  unsigned slaving_meter_shown = 20;  // = 20  0 .. 41 pixels, bar position the rocker last showed; rocker
  unsigned slew_hold = 0;             // = 0   frames the rocker stays deflected; rocker
};

constinit CompassSlaving compass_slaving;

IconCallback slaving_switch_image, slew_rocker_image;
SliderCallback meter_bar;
MouseFunction set_free, set_slaved, slew_cw, slew_ccw, rocker_centre;

// clang-format off
GAUGE_TREE(tree, {
//  depth name        element
    {0,               image(0x1223)},                                        // FREE, SLV, CW, CCW, +, -
    {1, "switch",     icon(0x1220, at{85, 23}, images{3}).var(var::slaving_panel_redraw)
                          .calls(slaving_switch_image)},                     // FREE/SLV switch
    {2, "rocker",     icon(0x1220, at{123, 23}, images{3}).var(var::slaving_panel_redraw)
                          .calls(slew_rocker_image)},                        // CW/CCW slew rocker
    {3, "meter",      slider(0x1224, at{43, 29}).calls_y(meter_bar)},        // slaving meter bar
});

MOUSE_LIST(mouse, {
//                  box (x, y, w, h)    cursor       mouse function
    QIR_HELP_AREAS(0xAB0C, 38, 18),
    click_repeat(   {84, 6, 37, 22},    CURSOR_HAND, set_free),        // FREE
    click_repeat(   {84, 74, 37, 22},   CURSOR_HAND, set_slaved),      // SLV
    click_repeat(   {121, 6, 37, 22},   CURSOR_HAND, slew_cw),         // CW
    click_repeat(   {121, 74, 37, 22},  CURSOR_HAND, slew_ccw),        // CCW
    click_repeat(   {121, 39, 37, 22},  CURSOR_HAND, rocker_centre),   // rocker centre
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRCOMPANNUNC, tree, mouse);

namespace {

constexpr int SWITCH_FREE = 0, SWITCH_SLAVED = 2;                // switch images: up, down
constexpr int ROCKER_CW = 0, ROCKER_CENTRE = 1, ROCKER_CCW = 2;  // rocker images: up, centre, down
constexpr unsigned METER_LOWEST = 0, METER_HIGHEST = 41;         // bar travel, pixels
constexpr unsigned SLEW_HOLD_FRAMES = 18;                        // a second at 18 frames per second

// While the bar has moved away from the shown position the rocker stays deflected towards
// it; once the hold has run out the shown position catches up and the hold starts again.
int slew_rocker_step(CompassSlaving& c) {
  if (c.slaving_meter == c.slaving_meter_shown) {
    if (c.slew_hold > 0) --c.slew_hold;
    return ROCKER_CENTRE;
  }
  int image = c.slaving_meter < c.slaving_meter_shown ? ROCKER_CW : ROCKER_CCW;
  if (c.slew_hold > 1) {
    --c.slew_hold;
  } else {
    c.slaving_meter_shown = c.slaving_meter;
    c.slew_hold += SLEW_HOLD_FRAMES;
  }
  return image;
}

double GAUGE_CALL slaving_switch_image(ELEMENT_ICON*) { return compass_slaving.slaving_switch; }

double GAUGE_CALL slew_rocker_image(ELEMENT_ICON*) { return slew_rocker_step(compass_slaving); }

double GAUGE_CALL meter_bar(ELEMENT_SLIDER*) { return compass_slaving.slaving_meter; }

int32_t GAUGE_CALL set_free(PIXPOINT*, uint32_t) {
  compass_slaving.slaving_switch = SWITCH_FREE;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL set_slaved(PIXPOINT*, uint32_t) {
  compass_slaving.slaving_switch = SWITCH_SLAVED;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL slew_cw(PIXPOINT*, uint32_t) {
  if (compass_slaving.slaving_meter > METER_LOWEST) --compass_slaving.slaving_meter;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL slew_ccw(PIXPOINT*, uint32_t) {
  if (compass_slaving.slaving_meter < METER_HIGHEST) ++compass_slaving.slaving_meter;
  return MOUSE_DONE;
}

// The rocker's centre: pressing it does nothing.
int32_t GAUGE_CALL rocker_centre(PIXPOINT*, uint32_t) { return MOUSE_DONE; }

}  // namespace
}  // namespace qir

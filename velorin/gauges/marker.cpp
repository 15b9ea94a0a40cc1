// Marker: the marker beacon lamps OM, MM and IM, with the marker audio switch and a lamp test.
// Reads var::marker_beacon_state, var::marker_audio_switch (the switch's image) and
// var::clock_second (the test); electrical.dc2_volts. Writes its own lamp test. The ON/OFF area
// sends event::marker_audio_toggle.

#include "velorin/gauges/electrical.h"
#include "velorin/gauges/kit.h"

namespace velorin {
namespace {

// Only this gauge reads or writes it.
struct MarkerLamps {
  int16_t marker_test_second = -1;  // = -1  clock second (var::clock_second) at which the lamp
                                    //       test began; -1 while no test runs; TEST area
};

constinit MarkerLamps state = {};

IconCallback audio_switch;
MouseFunction lamp_test_click;
GaugeCallback marker_update;

// clang-format off
// The three lamps are children 0 to 2 of the face; the switch's images (0x1910) are 0 ON, 1 OFF.
GAUGE_TREE(tree, {
//  depth name        element
    {0,               image(0x1900)},                                         // face: legends
    {1, "om",         image(0x1930, at{20, 79})},                             // OM lamp, lit
    {1, "mm",         image(0x1920, at{20, 48})},                             // MM lamp, lit
    {2, "switch",     icon(0x1910, at{22, 2}, images{2}).var(var::marker_audio_switch)
                          .calls(audio_switch)},                              // ON/OFF
    {1, "im",         image(0x1940, at{20, 110})},                            // IM lamp, lit
});

MOUSE_LIST(mouse, {
//              box (x, y, w, h)     cursor        mouse function or event
    parent(),
    click_event({10, 0, 40, 40},     CURSOR_HAND,  event::marker_audio_toggle),  // ON/OFF
    click(      {10, 120, 40, 40},   CURSOR_HAND,  lamp_test_click),             // TEST
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(Marker, tree, mouse, marker_update);

namespace {

constexpr float LAMP_MIN_VOLTS = 15;   // bus 2 above this lights the lamps
constexpr int32_t TEST_SECONDS = 2;    // the test ends in the first update more than 2 s on
constexpr int32_t OUTER = 1, MIDDLE = 2, INNER = 3;  // var::marker_beacon_state
enum Lamp : int { OM = 0, MM = 1, IM = 2 };          // the face's children

int32_t clock_second() { return truncate_to<int32_t>(sim::read(var::clock_second)); }

void light_lamps(GAUGEHDR* g, bool om, bool mm, bool im) {
  light(child(face(g), OM), om);
  light(child(face(g), MM), mm);
  light(child(face(g), IM), im);
}

// No power, no lamps. A test lights all three until it ends; otherwise the beacon received
// lights its own lamp.
void GAUGE_CALL marker_update(GAUGEHDR* g, int32_t phase, uint32_t) {
  if (phase != PHASE_PRE_UPDATE) return;
  if (electrical.dc2_volts <= LAMP_MIN_VOLTS) {
    light_lamps(g, false, false, false);
  } else if (state.marker_test_second >= 0) {
    light_lamps(g, true, true, true);
    if (cockpit::second_diff(clock_second(), state.marker_test_second) > TEST_SECONDS)
      state.marker_test_second = -1;
  } else {
    const int32_t beacon = truncate_to<int32_t>(sim::read(var::marker_beacon_state));
    light_lamps(g, beacon == OUTER, beacon == MIDDLE, beacon == INNER);
  }
}

double GAUGE_CALL audio_switch(ELEMENT_ICON* e) { return e->source.value == 0 ? 1 : 0; }

int32_t GAUGE_CALL lamp_test_click(PIXPOINT*, uint32_t) {
  state.marker_test_second = truncate_to<int16_t>(clock_second());
  return MOUSE_DONE;
}

}  // namespace
}  // namespace velorin

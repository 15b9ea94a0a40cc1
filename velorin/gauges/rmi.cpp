// RMI: the radio magnetic indicator, its card turning with the heading, the single pointer on
// VOR 1 or ADF 1, the double pointer on VOR 2 or ADF 2, each chosen by its knob.
// Reads var::gyro_heading_deg (card), var::nav1_bearing_deg (single pointer),
// var::nav2_bearing_deg (double pointer) and the ADF bearings (below). Writes its own knobs.

#include "velorin/gauges/kit.h"

namespace velorin {
namespace {

// Only this gauge reads or writes it.
struct RmiKnobs {
  uint8_t rmi_pointer1_adf = 0;  // = 0  0/1; single pointer: 0 VOR 1, 1 ADF 1; left knob
  uint8_t rmi_pointer2_adf = 0;  // = 0  0/1; double pointer: 0 VOR 2, 1 ADF 2; right knob
};

constinit RmiKnobs state = {};

// The bearings of the two ADF heads (adf1.bearing, adf2.bearing) come with the radios, which
// will own them; until they are built they keep their load values and the ADF positions of the
// knobs show 0.
struct AdfBearings {
  double adf1_bearing_deg = 0;  // = 0  degrees
  double adf2_bearing_deg = 0;  // = 0  degrees
};

constexpr AdfBearings adf_bearings = {};

NeedleCallback card, double_pointer, single_pointer;
IconCallback pointer1_knob, pointer2_knob;
MouseFunction pointer1_click, pointer2_click;

// clang-format off
// The pointers are children of the card, turning at most 2 degrees a frame; their values are
// angles. The knobs' images (0x2330): 0 VOR, 1 ADF.
GAUGE_TREE(tree, {
//  depth name              element
    {0,                     image(0x2300)},                                     // face: ADF1/VOR1, VOR2/ADF2
    {1, "card",             needle(0x2305, at{119, 119}, pivot{96, 96})
                                .var(var::gyro_heading_deg).calls(card)},
    {2, "double_pointer",   needle(0x2320, at{119, 119}, pivot{14, 96}).var(var::nav2_bearing_deg)
                                .max_deg_per_tick(2).calls(double_pointer)},
    {3, "single_pointer",   needle(0x2310, at{119, 119}, pivot{8, 96}).var(var::nav1_bearing_deg)
                                .max_deg_per_tick(2).calls(single_pointer)},
    {1, "knob1",            icon(0x2330, at{12, 192}, images{2}).calls(pointer1_knob)},
    {1, "knob2",            icon(0x2330, at{192, 192}, images{2}).calls(pointer2_knob)},
});

MOUSE_LIST(mouse, {
//         box (x, y, w, h)     cursor        mouse function
    parent(),
    click({0, 190, 50, 50},     CURSOR_HAND,  pointer1_click),   // single pointer VOR 1 / ADF 1
    click({190, 190, 50, 50},   CURSOR_HAND,  pointer2_click),   // double pointer VOR 2 / ADF 2
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(RMI, tree, mouse);

namespace {

// The card's bitmap is painted with north to the right: a quarter turn back brings it up.
constexpr double CARD_QUARTER_TURN_DEG = 90;

void toggle(uint8_t& knob) { knob = knob == 0 ? 1 : 0; }

double GAUGE_CALL card(ELEMENT_NEEDLE* e) { return -e->source.value - CARD_QUARTER_TURN_DEG; }

// The VOR bearing is copied out of the element before the choice: the records are packed, so
// the element's double need not lie where a double reference may point.
double GAUGE_CALL double_pointer(ELEMENT_NEEDLE* e) {
  const double vor2 = e->source.value;
  return state.rmi_pointer2_adf == 0 ? vor2 : adf_bearings.adf2_bearing_deg;
}

double GAUGE_CALL single_pointer(ELEMENT_NEEDLE* e) {
  const double vor1 = e->source.value;
  return state.rmi_pointer1_adf == 0 ? vor1 : adf_bearings.adf1_bearing_deg;
}

double GAUGE_CALL pointer1_knob(ELEMENT_ICON*) { return state.rmi_pointer1_adf; }

double GAUGE_CALL pointer2_knob(ELEMENT_ICON*) { return state.rmi_pointer2_adf; }

int32_t GAUGE_CALL pointer1_click(PIXPOINT*, uint32_t) {
  toggle(state.rmi_pointer1_adf);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL pointer2_click(PIXPOINT*, uint32_t) {
  toggle(state.rmi_pointer2_adf);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace velorin

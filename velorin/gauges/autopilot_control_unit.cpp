// Autopilot_control_unit: the panel from which the pilot engages the two autopilot lanes,
// selects SAS (rate augmentation) or ASE (attitude hold) and switches the trim channels. Its
// gauge callback also carries the flight-control computer (velorin/fcc/flight_control.h).
// Reads electrical (dc2_volts, ac1_volts, ac2_volts), saved_state (whether it has been read),
// attitude (adi_pitch, adi_bank for the SAS/ASE button). The fourth channel's image carries
// var::collective_fd_switch, which it does not use.
// Writes autopilot_switches (this file alone); the laws' attitude references and actuators
// through hold_attitude and zero_actuators.

#include "velorin/gauges/autopilot_control_unit.h"

#include "velorin/fcc/flight_control.h"
#include "velorin/fcc/panel_buttons.h"
#include "velorin/gauges/attitude.h"
#include "velorin/gauges/electrical.h"
#include "velorin/gauges/kit.h"
#include "velorin/state/saved_state.h"

namespace velorin {
namespace {

constinit AutopilotPanel state = {};

IconCallback sas_image, pitch_trim_image, roll_trim_image, yaw_trim_image, channel_4_image, switch_20_image,
    switch_40_image;
MouseFunction sas_ase_button, pitch_trim_button, roll_trim_button, yaw_trim_button, channel_4_button,
    switch_20_button, switch_40_button, lane1_button, lane2_button;
GaugeCallback autopilot_control_unit_callback;

// Image flags of the panel's artwork as the simulator draws it.
constexpr uint32_t FACE_FLAGS = 0x1;
constexpr uint32_t CHANNEL_LAMP_FLAGS = 0x7;
constexpr uint32_t BUTTON_FLAGS = 0x3;
constexpr uint32_t LANE_LAMP_FLAGS = 0x40000006;  // start dark

// clang-format off
// Every element is a direct child of the face, in this order; the lamps are lit by the
// update, the buttons show their second image while pressed in.
GAUGE_TREE(tree, {
//  depth name             element
    {0,                    image(0x2070, at{0, 0}, FACE_FLAGS)},                        // panel face
    {1, "pitch_lamp",      image(0x2080, at{78, 146}, CHANNEL_LAMP_FLAGS)},             // pitch trim off
    {1, "roll_lamp",       image(0x2080, at{162, 146}, CHANNEL_LAMP_FLAGS)},            // roll trim off
    {1, "yaw_lamp",        image(0x2080, at{225, 147}, CHANNEL_LAMP_FLAGS)},            // yaw trim off
    {1, "channel_4_lamp",  image(0x2080, at{283, 147}, CHANNEL_LAMP_FLAGS)},            // fourth channel off
    {1, "sas_ase",         icon(0x2090, at{44, 142}, images{2}).flags(BUTTON_FLAGS)     // SAS/ASE
                               .calls(sas_image)},
    {1, "pitch_trim",      icon(0x2090, at{107, 142}, images{2}).flags(BUTTON_FLAGS)    // pitch trim
                               .calls(pitch_trim_image)},
    {1, "roll_trim",       icon(0x2090, at{134, 142}, images{2}).flags(BUTTON_FLAGS)    // roll trim
                               .calls(roll_trim_image)},
    {1, "yaw_trim",        icon(0x2090, at{198, 142}, images{2}).flags(BUTTON_FLAGS)    // yaw trim
                               .calls(yaw_trim_image)},
    {1, "channel_4",       icon(0x2090, at{332, 142}, images{2}).flags(BUTTON_FLAGS)    // fourth channel
                               .var(var::collective_fd_switch).calls(channel_4_image)},
    {1, "switch_20",       icon(0x2090, at{267, 83}, images{2}).flags(BUTTON_FLAGS)
                               .calls(switch_20_image)},
    {1, "switch_40",       icon(0x2090, at{333, 21}, images{2}).flags(BUTTON_FLAGS)
                               .calls(switch_40_image)},
    {1, "lane1_pitch",     image(0x2085, at{76, 41}, LANE_LAMP_FLAGS)},                 // lane 1 lamps
    {1, "lane1_roll",      image(0x2085, at{137, 41}, LANE_LAMP_FLAGS)},
    {1, "lane1_yaw",       image(0x2085, at{198, 41}, LANE_LAMP_FLAGS)},
    {1, "lane2_pitch",     image(0x2085, at{76, 99}, LANE_LAMP_FLAGS)},                 // lane 2 lamps
    {1, "lane2_roll",      image(0x2085, at{137, 99}, LANE_LAMP_FLAGS)},
    {1, "lane2_yaw",       image(0x2085, at{198, 99}, LANE_LAMP_FLAGS)},
});

MOUSE_LIST(mouse, {
//        box (x, y, w, h)     cursor        mouse function
    parent(),
    click({42, 140, 24, 36},   CURSOR_HAND,  sas_ase_button),     // SAS/ASE
    click({105, 140, 24, 36},  CURSOR_HAND,  pitch_trim_button),  // pitch trim
    click({132, 140, 24, 36},  CURSOR_HAND,  roll_trim_button),   // roll trim
    click({196, 140, 24, 36},  CURSOR_HAND,  yaw_trim_button),    // yaw trim
    click({330, 140, 24, 36},  CURSOR_HAND,  channel_4_button),   // fourth channel
    click({265, 81, 24, 36},   CURSOR_HAND,  switch_20_button),
    click({331, 19, 24, 36},   CURSOR_HAND,  switch_40_button),
    click({30, 10, 38, 45},    CURSOR_HAND,  lane1_button),       // lane 1
    click({30, 70, 38, 45},    CURSOR_HAND,  lane2_button),       // lane 2
    end_parent(),
});
// clang-format on

// The lamps' places among the face's children.
constexpr int CHANNEL_LAMP_FIRST = 0;  // pitch, roll, yaw trim and the fourth channel: 0 .. 3
constexpr int LANE_LAMP_FIRST = 11;    // lane 1 pitch, roll, yaw, lane 2 pitch, roll, yaw: 11 .. 16

}  // namespace

GAUGE_HEADER(Autopilot_control_unit, tree, mouse, autopilot_control_unit_callback);

constinit const AutopilotPanel& autopilot_panel = state;

namespace {

using namespace autopilot_switch;

constexpr float LAMP_MIN_DC2_VOLTS = 15;    // the channel lamps need bus 2 above this
constexpr float DROP_OUT_AC_VOLTS = 110;    // the lanes drop with both inverters together below this

bool on(uint16_t bit) { return (state.autopilot_switches & bit) != 0; }
void toggle(uint16_t bits) { state.autopilot_switches = static_cast<uint16_t>(state.autopilot_switches ^ bits); }

double GAUGE_CALL sas_image(ELEMENT_ICON*) { return on(SAS) ? 1 : 0; }
double GAUGE_CALL pitch_trim_image(ELEMENT_ICON*) { return on(PITCH_TRIM) ? 0 : 1; }
double GAUGE_CALL roll_trim_image(ELEMENT_ICON*) { return on(ROLL_TRIM) ? 0 : 1; }
double GAUGE_CALL yaw_trim_image(ELEMENT_ICON*) { return on(YAW_TRIM) ? 0 : 1; }
double GAUGE_CALL channel_4_image(ELEMENT_ICON*) { return on(CHANNEL_4) ? 0 : 1; }
// These two return the bit's own value, which shows the second (last) image.
double GAUGE_CALL switch_20_image(ELEMENT_ICON*) { return on(SWITCH_20) ? SWITCH_20 : 0; }
double GAUGE_CALL switch_40_image(ELEMENT_ICON*) { return on(SWITCH_40) ? SWITCH_40 : 0; }

int32_t GAUGE_CALL sas_ase_button(PIXPOINT*, uint32_t) {
  press_sas_ase();
  return MOUSE_DONE;
}

int32_t GAUGE_CALL pitch_trim_button(PIXPOINT*, uint32_t) {
  toggle(PITCH_TRIM);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL roll_trim_button(PIXPOINT*, uint32_t) {
  toggle(ROLL_TRIM);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL yaw_trim_button(PIXPOINT*, uint32_t) {
  toggle(YAW_TRIM);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL channel_4_button(PIXPOINT*, uint32_t) {
  toggle(CHANNEL_4);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL switch_20_button(PIXPOINT*, uint32_t) {
  toggle(SWITCH_20);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL switch_40_button(PIXPOINT*, uint32_t) {
  toggle(SWITCH_40);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL lane1_button(PIXPOINT*, uint32_t) {
  press_lane1();
  return MOUSE_DONE;
}

int32_t GAUGE_CALL lane2_button(PIXPOINT*, uint32_t) {
  press_lane2();
  return MOUSE_DONE;
}

// The lanes drop on the second update in a row with low AC power, once the saved state has
// been read, and stay off when the power returns; then the lamps follow the word.
void drop_out_and_lamps(GAUGEHDR* g) {
  const bool saved_state_read = (saved_state.saved_state_flags & saved_state_flag::READ) != 0;
  if (electrical.ac1_volts + electrical.ac2_volts < DROP_OUT_AC_VOLTS && saved_state_read) {
    if (on(DROP_OUT_LATCH)) state.autopilot_switches = static_cast<uint16_t>(state.autopilot_switches & ~(LANE1 | LANE2));
    else state.autopilot_switches = static_cast<uint16_t>(state.autopilot_switches | DROP_OUT_LATCH);
  } else if (on(DROP_OUT_LATCH)) {
    state.autopilot_switches = static_cast<uint16_t>(state.autopilot_switches & ~DROP_OUT_LATCH);
  }
  ELEMENT_HEADER* face_element = face(g);
  const uint16_t lane_bits[] = {LANE1_PITCH, LANE1_ROLL, LANE1_YAW, LANE2_PITCH, LANE2_ROLL, LANE2_YAW};
  for (int i = 0; i < 6; ++i) light(child(face_element, LANE_LAMP_FIRST + i), on(lane_bits[i]));
  const uint16_t channel_bits[] = {PITCH_TRIM, ROLL_TRIM, YAW_TRIM, CHANNEL_4};
  for (int i = 0; i < 4; ++i)
    light(child(face_element, CHANNEL_LAMP_FIRST + i),
          !on(channel_bits[i]) && electrical.dc2_volts > LAMP_MIN_DC2_VOLTS);
}

void GAUGE_CALL autopilot_control_unit_callback(GAUGEHDR* g, int32_t phase, uint32_t) {
  switch (phase) {
    case PHASE_PRE_INSTALL:
      state.autopilot_switches = static_cast<uint16_t>(state.autopilot_switches | CHANNELS_AT_INSTALL);
      install_flight_control(g);
      break;
    case PHASE_PRE_UPDATE:
      if (is_flight_control(g)) run_flight_control_cycle();
      drop_out_and_lamps(g);
      break;
    case PHASE_DISCONNECT:
      disconnect_flight_control(g);
      break;
    default:
      break;
  }
}

}  // namespace

void press_lane1() {
  zero_actuators();
  toggle(LANE1);
}

void press_lane2() {
  zero_actuators();
  toggle(LANE2);
}

// SAS/ASE: switching back to attitude hold holds the attitude at the moment of the press.
void press_sas_ase() {
  toggle(SAS);
  hold_attitude(attitude.adi_pitch, attitude.adi_bank);
}

}  // namespace velorin

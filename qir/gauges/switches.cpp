// QIRSwitches: the trainer's lower switch panel. Three dimmer knobs, the INSTR LIGHTS, NAV
// LIGHTS and LDG LIGHT switches, the strobe switch (WHITE, OFF, RED), PITOT HEAT, AVIONIC
// MASTER, the magneto key and START button, FUEL PUMP, GEN and BAT.
//
// Reads tokens 0xa (instrument lights), 0x26b (navigation lights), 0xe (landing light),
// 0x306 (pitot heat), 0x2e4 (avionics master), 0x16f (electric fuel pump), 0xb (white
// strobe) and 0x170 (red beacon light), each 0 off, 1 on. The images of the lights, the
// fuel pump, the strobe and the avionics master show these; PITOT HEAT, GEN, BAT and the
// key show the panel's own positions.
//
// Writes switch_panel (switches.h). Sends the lights and fuel pump events with the wanted
// position (0x100d6, 0x1034b, 0x100d7, 0x102bd), pitot heat on 0x10218 / off 0x10219,
// avionics master 0x102f5, white strobe on 0x10204 / off 0x10205, red light toggle 0x102bf,
// magneto OFF, R, L, BOTH 0x101e7 .. 0x101ea, starter 0x101eb, generator 0x102c2 and
// battery 0x102c1; every event without a position carries 0.

#include "qir/gauges/switches.h"

#include "qir/gauges/kit.h"

namespace qir {

constinit SwitchPanel switch_panel;

namespace {

constexpr uint32_t TOKEN_PITOT_HEAT = 0x306;
constexpr uint32_t TOKEN_AVIONICS_MASTER = 0x2e4;
constexpr uint32_t TOKEN_RED_LIGHT = 0x170;

constexpr uint32_t EVENT_INSTRUMENT_LIGHTS = 0x100d6;  // with the wanted position
constexpr uint32_t EVENT_NAV_LIGHTS = 0x1034b;         // with the wanted position
constexpr uint32_t EVENT_LANDING_LIGHT = 0x100d7;      // with the wanted position
constexpr uint32_t EVENT_FUEL_PUMP = 0x102bd;          // with the wanted position
constexpr uint32_t EVENT_PITOT_HEAT_ON = 0x10218;
constexpr uint32_t EVENT_PITOT_HEAT_OFF = 0x10219;
constexpr uint32_t EVENT_AVIONICS_MASTER = 0x102f5;    // 0 turns the master over, 1 sets it on
constexpr uint32_t EVENT_STROBE_ON = 0x10204;
constexpr uint32_t EVENT_STROBE_OFF = 0x10205;
constexpr uint32_t EVENT_RED_LIGHT_TOGGLE = 0x102bf;
constexpr uint32_t EVENT_MAGNETO_OFF = 0x101e7;
constexpr uint32_t EVENT_MAGNETO_RIGHT = 0x101e8;
constexpr uint32_t EVENT_MAGNETO_LEFT = 0x101e9;
constexpr uint32_t EVENT_MAGNETO_BOTH = 0x101ea;
constexpr uint32_t EVENT_STARTER = 0x101eb;
constexpr uint32_t EVENT_GENERATOR_TOGGLE = 0x102c2;
constexpr uint32_t EVENT_BATTERY_TOGGLE = 0x102c1;

constexpr double DIMMER_STEP_DEG = 5;    // per click, and per frame while held
constexpr double DIMMER_MIN_DEG = -60;
constexpr double DIMMER_MAX_DEG = 240;
constexpr double KNOB_TURN_DEG = 6;      // the knobs and the key turn at most this per update

// The strobe switch's RED and OFF images; WHITE (2) is the white strobe's reading plus 1.
constexpr double STROBE_RED = 0;
constexpr double STROBE_OFF = 1;

// Two-image switches: 0 becomes 1, anything else 0.
constexpr double toggled(double position) { return position == 0 ? 1 : 0; }

void turn_dimmer(double& knob_deg, double step_deg) {
  knob_deg = limit(knob_deg + step_deg, DIMMER_MIN_DEG, DIMMER_MAX_DEG);
}

// A light or pump switch sends the position it toggles to, never the simulator's own.
void throw_switch(double& position, uint32_t event) {
  position = toggled(position);
  host::send(event, position);
}

void turn_key(uint32_t event, double position) {
  host::send(event);
  switch_panel.magneto_key = position;
}

double GAUGE_CALL panel_dimmer_knob(ELEMENT_NEEDLE*) { return switch_panel.panel_dimmer; }
double GAUGE_CALL instrument_dimmer_knob(ELEMENT_NEEDLE*) { return switch_panel.instrument_dimmer; }
double GAUGE_CALL map_dimmer_knob(ELEMENT_NEEDLE*) { return switch_panel.map_dimmer; }

// Lights and fuel pump: the second image while the simulator has them on.
double GAUGE_CALL on_while_above_zero(ELEMENT_ICON* e) { return e->source.value > 0 ? 1 : 0; }

double GAUGE_CALL pitot_heat_image(ELEMENT_ICON*) { return switch_panel.pitot_heat_switch; }

// The radios follow the simulator's avionics master, whoever switched it.
double GAUGE_CALL avionics_master_image(ELEMENT_ICON* e) {
  switch_panel.avionics_master = e->source.value == 1 ? 1 : 0;
  return switch_panel.avionics_master;
}

// WHITE while the white strobe is on, else RED while the red light is on, else OFF. The red
// light comes on with the white strobe: while the strobe is on and the red light off, every
// frame asks for it again until the simulator has it.
double GAUGE_CALL strobe_image(ELEMENT_ICON* e) {
  double white = e->source.value;
  double red = host::read(TOKEN_RED_LIGHT);
  if (white == 1 && red == 0) host::send(EVENT_RED_LIGHT_TOGGLE);
  if (white != 0) return white + 1;  // 2, WHITE
  return red == 1 ? STROBE_RED : STROBE_OFF;
}

double GAUGE_CALL magneto_key_needle(ELEMENT_NEEDLE*) {
  double key = switch_panel.magneto_key;
  if (key == 0) return 30;   // OFF
  if (key == 1) return 70;   // R
  if (key == 2) return 110;  // L
  return 150;                // BOTH
}

double GAUGE_CALL battery_image(ELEMENT_ICON*) { return switch_panel.battery_switch; }
double GAUGE_CALL generator_image(ELEMENT_ICON*) { return switch_panel.generator_switch; }

int32_t GAUGE_CALL panel_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.panel_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL panel_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.panel_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.instrument_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.instrument_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL map_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.map_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL map_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(switch_panel.map_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_lights(PIXPOINT*, uint32_t) {
  throw_switch(switch_panel.instrument_lights_switch, EVENT_INSTRUMENT_LIGHTS);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav_lights(PIXPOINT*, uint32_t) {
  throw_switch(switch_panel.nav_lights_switch, EVENT_NAV_LIGHTS);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL landing_light(PIXPOINT*, uint32_t) {
  throw_switch(switch_panel.landing_light_switch, EVENT_LANDING_LIGHT);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL fuel_pump(PIXPOINT*, uint32_t) {
  throw_switch(switch_panel.fuel_pump_switch, EVENT_FUEL_PUMP);
  return MOUSE_DONE;
}

// The image turns over on every click; the event follows the simulator's pitot heat.
int32_t GAUGE_CALL pitot_heat(PIXPOINT*, uint32_t) {
  switch_panel.pitot_heat_switch = switch_panel.pitot_heat_switch == 1 ? 0 : 1;
  bool heat_on = truncate_to<int32_t>(host::read(TOKEN_PITOT_HEAT)) > 0;
  host::send(heat_on ? EVENT_PITOT_HEAT_OFF : EVENT_PITOT_HEAT_ON);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL avionics_master_switch(PIXPOINT*, uint32_t) {
  if (host::read(TOKEN_AVIONICS_MASTER) == 1) {
    switch_panel.avionics_master = 0;
    host::send(EVENT_AVIONICS_MASTER, 0);
  } else {
    switch_panel.avionics_master = 1;
    host::send(EVENT_AVIONICS_MASTER, 1);
  }
  return MOUSE_DONE;
}

// The strobe positions: the white strobe on or off, the red light brought into line.
int32_t GAUGE_CALL strobe_white(PIXPOINT*, uint32_t) {
  if (host::read(TOKEN_RED_LIGHT) <= 0) host::send(EVENT_RED_LIGHT_TOGGLE);
  host::send(EVENT_STROBE_ON);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL strobe_off(PIXPOINT*, uint32_t) {
  host::send(EVENT_STROBE_OFF);
  if (host::read(TOKEN_RED_LIGHT) > 0) host::send(EVENT_RED_LIGHT_TOGGLE);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL strobe_red(PIXPOINT*, uint32_t) {
  host::send(EVENT_STROBE_OFF);
  if (host::read(TOKEN_RED_LIGHT) <= 0) host::send(EVENT_RED_LIGHT_TOGGLE);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_off(PIXPOINT*, uint32_t) {
  turn_key(EVENT_MAGNETO_OFF, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_right(PIXPOINT*, uint32_t) {
  turn_key(EVENT_MAGNETO_RIGHT, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_left(PIXPOINT*, uint32_t) {
  turn_key(EVENT_MAGNETO_LEFT, 2);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_both(PIXPOINT*, uint32_t) {
  turn_key(EVENT_MAGNETO_BOTH, 3);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL generator(PIXPOINT*, uint32_t) {
  host::send(EVENT_GENERATOR_TOGGLE);
  switch_panel.generator_switch = toggled(switch_panel.generator_switch);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL battery(PIXPOINT*, uint32_t) {
  host::send(EVENT_BATTERY_TOGGLE);
  switch_panel.battery_switch = toggled(switch_panel.battery_switch);
  return MOUSE_DONE;
}

// A chain: every element is the only child of the one before. Knob and key needles have no
// scale marks; their values are angles in degrees.
GAUGE_TREE(tree, {
//  depth  element
    {0,  image(0x1100)},                                                                          // face and legends
    {1,  needle(0x1105, {50, 84}, {33, 35}).turn(KNOB_TURN_DEG).calls(panel_dimmer_knob)},        // DIMMER PANEL
    {2,  needle(0x110a, {134, 84}, {33, 35}).turn(KNOB_TURN_DEG).calls(instrument_dimmer_knob)},  // DIMMER INSTR
    {3,  needle(0x110c, {419, 84}, {33, 35}).turn(KNOB_TURN_DEG).calls(map_dimmer_knob)},         // DIMMER MAP
    {4,  icon(0x1110, {170, 28}, 2).var(0xa).calls(on_while_above_zero)},                         // INSTR LIGHTS
    {5,  icon(0x1115, {324, 28}, 2).var(0x26b).calls(on_while_above_zero)},                       // NAV LIGHTS
    {6,  icon(0x111a, {484, 28}, 2).var(0xe).calls(on_while_above_zero)},                         // LDG LIGHT
    {7,  icon(0x111c, {543, 28}, 2).var(0x306).calls(pitot_heat_image)},                          // PITOT HEAT
    {8,  icon(0x1120, {602, 28}, 2).var(0x2e4).calls(avionics_master_image)},                     // AVIONIC MASTER
    {9,  icon(0x1122, {849, 28}, 2).var(0x16f).calls(on_while_above_zero)},                       // FUEL PUMP
    {10, icon(0x1124, {253, 28}, 3).var(0xb).calls(strobe_image)},                                // STROBE: RED, OFF, WHITE
    {11, needle(0x1127, {714, 89}, {39, 14}).turn(KNOB_TURN_DEG).calls(magneto_key_needle)},      // key OFF R L BOTH
    {12, icon(0x1175, {988, 28}, 2).calls(battery_image)},                                        // BAT
    {13, icon(0x1177, {935, 28}, 2).calls(generator_image)},                                      // GEN
});

MOUSERECT mouse[] = {
//  area         box (x, y, w, h)    cursor       action                      switch
    parent(0xAB45),
    click_repeat({18, 83, 28, 34},   CURSOR_DOWN, panel_dimmer_down),         // DIMMER PANEL
    click_repeat({52, 83, 28, 34},   CURSOR_UP,   panel_dimmer_up),
    click_repeat({104, 83, 28, 34},  CURSOR_DOWN, instrument_dimmer_down),    // DIMMER INSTR
    click_repeat({138, 83, 28, 34},  CURSOR_UP,   instrument_dimmer_up),
    click_repeat({388, 83, 28, 34},  CURSOR_DOWN, map_dimmer_down),           // DIMMER MAP
    click_repeat({422, 83, 28, 34},  CURSOR_UP,   map_dimmer_up),
    click({178, 59, 48, 48},         CURSOR_HAND, instrument_lights),         // INSTR LIGHTS
    click({325, 59, 48, 48},         CURSOR_HAND, nav_lights),                // NAV LIGHTS
    click({484, 59, 48, 48},         CURSOR_HAND, landing_light),             // LDG LIGHT
    click({850, 59, 48, 48},         CURSOR_HAND, fuel_pump),                 // FUEL PUMP
    click({543, 59, 48, 48},         CURSOR_HAND, pitot_heat),                // PITOT HEAT
    click({602, 59, 48, 48},         CURSOR_HAND, avionics_master_switch),    // AVIONIC MASTER
    click({260, 29, 48, 30},         CURSOR_HAND, strobe_white),              // STROBE WHITE
    click({232, 71, 24, 24},         CURSOR_HAND, strobe_off),                // STROBE OFF
    click({260, 110, 48, 30},        CURSOR_HAND, strobe_red),                // STROBE RED
    click({666, 61, 22, 22},         CURSOR_HAND, key_off),                   // key OFF
    click({688, 41, 22, 22},         CURSOR_HAND, key_right),                 // key R
    click({712, 41, 22, 22},         CURSOR_HAND, key_left),                  // key L
    click({736, 61, 22, 30},         CURSOR_HAND, key_both),                  // key BOTH
    click_event({796, 67, 30, 30},   CURSOR_HAND, EVENT_STARTER),             // START
    click({950, 33, 50, 75},         CURSOR_HAND, generator),                 // GEN
    click({1013, 33, 50, 75},        CURSOR_HAND, battery),                   // BAT
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRSwitches = gauge_header("QIRSwitches", 100, tree, mouse);

}  // namespace qir

// QIRSwitches: the trainer's lower switch panel. Three dimmer knobs, the INSTR LIGHTS, NAV
// LIGHTS and LDG LIGHT switches, the strobe switch (WHITE, OFF, RED), PITOT HEAT, AVIONIC
// MASTER, the magneto key and START button, FUEL PUMP, GEN and BAT.
//
// Reads var::panel_lights_switch, var::nav_lights_switch, var::landing_lights_switch,
// var::pitot_heat_active, var::avionics_master_switch, var::fuel_pump_switch,
// var::strobe_lights_switch (the white strobe) and var::beacon_lights_switch (the red light),
// each 0 off, 1 on. The images of the lights, the fuel pump, the strobe and the avionics
// master show these; PITOT HEAT, GEN, BAT and the key show the panel's own positions.
//
// Writes switch_panel (switches.h; this file alone). Sends the lights and fuel pump events
// with the wanted position, pitot heat on or off, the avionics master with 0 (turn over) or
// 1 (on), the white strobe on or off, the red light toggle, the magneto key positions, the
// starter, the generator and battery toggles; every event without a position carries 0.

#include "qir/gauges/switches.h"

#include "qir/gauges/kit.h"

namespace qir {
namespace {

constinit SwitchPanel state;

NeedleCallback panel_dimmer_knob, instrument_dimmer_knob, map_dimmer_knob, magneto_key_needle;
IconCallback on_while_above_zero, pitot_heat_image, avionics_master_image, strobe_image,
    battery_image, generator_image;
MouseFunction panel_dimmer_down, panel_dimmer_up, instrument_dimmer_down, instrument_dimmer_up,
    map_dimmer_down, map_dimmer_up, instrument_lights, nav_lights, landing_light, fuel_pump,
    pitot_heat, avionics_master_switch, strobe_white, strobe_off, strobe_red, key_off, key_right,
    key_left, key_both, generator, battery;

constexpr int32_t KNOB_TURN_DEG = 6;  // the knobs and the key turn at most this per update

// clang-format off
// A chain: every element is the only child of the one before. Knob and key needles have no
// scale marks; their values are angles in degrees.
GAUGE_TREE(tree, {
//  depth name                  element
    {0,                         image(0x1100)},                                     // face and legends
    {1,  "panel_dimmer",        needle(0x1105, at{50, 84}, pivot{33, 35})           // DIMMER PANEL
                                    .max_deg_per_tick(KNOB_TURN_DEG).calls(panel_dimmer_knob)},
    {2,  "instrument_dimmer",   needle(0x110a, at{134, 84}, pivot{33, 35})          // DIMMER INSTR
                                    .max_deg_per_tick(KNOB_TURN_DEG).calls(instrument_dimmer_knob)},
    {3,  "map_dimmer",          needle(0x110c, at{419, 84}, pivot{33, 35})          // DIMMER MAP
                                    .max_deg_per_tick(KNOB_TURN_DEG).calls(map_dimmer_knob)},
    {4,  "instrument_lights",   icon(0x1110, at{170, 28}, images{2})                // INSTR LIGHTS
                                    .var(var::panel_lights_switch).calls(on_while_above_zero)},
    {5,  "nav_lights",          icon(0x1115, at{324, 28}, images{2})                // NAV LIGHTS
                                    .var(var::nav_lights_switch).calls(on_while_above_zero)},
    {6,  "landing_light",       icon(0x111a, at{484, 28}, images{2})                // LDG LIGHT
                                    .var(var::landing_lights_switch).calls(on_while_above_zero)},
    {7,  "pitot_heat",          icon(0x111c, at{543, 28}, images{2})                // PITOT HEAT
                                    .var(var::pitot_heat_active).calls(pitot_heat_image)},
    {8,  "avionics_master",     icon(0x1120, at{602, 28}, images{2})                // AVIONIC MASTER
                                    .var(var::avionics_master_switch).calls(avionics_master_image)},
    {9,  "fuel_pump",           icon(0x1122, at{849, 28}, images{2})                // FUEL PUMP
                                    .var(var::fuel_pump_switch).calls(on_while_above_zero)},
    {10, "strobe",              icon(0x1124, at{253, 28}, images{3})                // STROBE: RED, OFF, WHITE
                                    .var(var::strobe_lights_switch).calls(strobe_image)},
    {11, "key",                 needle(0x1127, at{714, 89}, pivot{39, 14})          // key OFF R L BOTH
                                    .max_deg_per_tick(KNOB_TURN_DEG).calls(magneto_key_needle)},
    {12, "battery",             icon(0x1175, at{988, 28}, images{2}).calls(battery_image)},      // BAT
    {13, "generator",           icon(0x1177, at{935, 28}, images{2}).calls(generator_image)},    // GEN
});

MOUSE_LIST(mouse, {
//  area            box (x, y, w, h)    cursor       action                      switch
    parent(0xAB45),
    click_repeat(   {18, 83, 28, 34},   CURSOR_DOWN, panel_dimmer_down),         // DIMMER PANEL
    click_repeat(   {52, 83, 28, 34},   CURSOR_UP,   panel_dimmer_up),
    click_repeat(   {104, 83, 28, 34},  CURSOR_DOWN, instrument_dimmer_down),    // DIMMER INSTR
    click_repeat(   {138, 83, 28, 34},  CURSOR_UP,   instrument_dimmer_up),
    click_repeat(   {388, 83, 28, 34},  CURSOR_DOWN, map_dimmer_down),           // DIMMER MAP
    click_repeat(   {422, 83, 28, 34},  CURSOR_UP,   map_dimmer_up),
    click(          {178, 59, 48, 48},  CURSOR_HAND, instrument_lights),         // INSTR LIGHTS
    click(          {325, 59, 48, 48},  CURSOR_HAND, nav_lights),                // NAV LIGHTS
    click(          {484, 59, 48, 48},  CURSOR_HAND, landing_light),             // LDG LIGHT
    click(          {850, 59, 48, 48},  CURSOR_HAND, fuel_pump),                 // FUEL PUMP
    click(          {543, 59, 48, 48},  CURSOR_HAND, pitot_heat),                // PITOT HEAT
    click(          {602, 59, 48, 48},  CURSOR_HAND, avionics_master_switch),    // AVIONIC MASTER
    click(          {260, 29, 48, 30},  CURSOR_HAND, strobe_white),              // STROBE WHITE
    click(          {232, 71, 24, 24},  CURSOR_HAND, strobe_off),                // STROBE OFF
    click(          {260, 110, 48, 30}, CURSOR_HAND, strobe_red),                // STROBE RED
    click(          {666, 61, 22, 22},  CURSOR_HAND, key_off),                   // key OFF
    click(          {688, 41, 22, 22},  CURSOR_HAND, key_right),                 // key R
    click(          {712, 41, 22, 22},  CURSOR_HAND, key_left),                  // key L
    click(          {736, 61, 22, 30},  CURSOR_HAND, key_both),                  // key BOTH
    click_event(    {796, 67, 30, 30},  CURSOR_HAND, event::magnetos_start),     // START
    click(          {950, 33, 50, 75},  CURSOR_HAND, generator),                 // GEN
    click(          {1013, 33, 50, 75}, CURSOR_HAND, battery),                   // BAT
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRSwitches, tree, mouse);

constinit const SwitchPanel& switch_panel = state;

namespace {

constexpr double DIMMER_STEP_DEG = 5;  // per click, and per frame while held
constexpr double DIMMER_MIN_DEG = -60;
constexpr double DIMMER_MAX_DEG = 240;

// The strobe switch's RED and OFF images; WHITE (2) is the white strobe's reading plus 1.
constexpr double STROBE_RED = 0;
constexpr double STROBE_OFF = 1;

// Two-image switches: 0 becomes 1, anything else 0.
constexpr double toggled(double position) { return position == 0 ? 1 : 0; }

void turn_dimmer(double& knob_deg, double step_deg) {
  knob_deg = limit(knob_deg + step_deg, DIMMER_MIN_DEG, DIMMER_MAX_DEG);
}

// A light or pump switch sends the position it toggles to, never the simulator's own.
void throw_switch(double& position, sim::Event switch_event) {
  position = toggled(position);
  sim::send(switch_event, position);
}

void turn_key(sim::Event key_event, double position) {
  sim::send(key_event);
  state.magneto_key = position;
}

double GAUGE_CALL panel_dimmer_knob(ELEMENT_NEEDLE*) { return state.panel_dimmer; }
double GAUGE_CALL instrument_dimmer_knob(ELEMENT_NEEDLE*) { return state.instrument_dimmer; }
double GAUGE_CALL map_dimmer_knob(ELEMENT_NEEDLE*) { return state.map_dimmer; }

// Lights and fuel pump: the second image while the simulator has them on.
double GAUGE_CALL on_while_above_zero(ELEMENT_ICON* e) { return e->source.value > 0 ? 1 : 0; }

double GAUGE_CALL pitot_heat_image(ELEMENT_ICON*) { return state.pitot_heat_switch; }

// The radios follow the simulator's avionics master, whoever switched it.
double GAUGE_CALL avionics_master_image(ELEMENT_ICON* e) {
  state.avionics_master = e->source.value == 1 ? 1 : 0;
  return state.avionics_master;
}

// WHITE while the white strobe is on, else RED while the red light is on, else OFF. The red
// light comes on with the white strobe: while the strobe is on and the red light off, every
// frame asks for it again until the simulator has it.
double GAUGE_CALL strobe_image(ELEMENT_ICON* e) {
  double white = e->source.value;
  double red = sim::read(var::beacon_lights_switch);
  if (white == 1 && red == 0) sim::send(event::beacon_lights_toggle);
  if (white != 0) return white + 1;  // 2, WHITE
  return red == 1 ? STROBE_RED : STROBE_OFF;
}

double GAUGE_CALL magneto_key_needle(ELEMENT_NEEDLE*) {
  double key = state.magneto_key;
  if (key == 0) return 30;   // OFF
  if (key == 1) return 70;   // R
  if (key == 2) return 110;  // L
  return 150;                // BOTH
}

double GAUGE_CALL battery_image(ELEMENT_ICON*) { return state.battery_switch; }
double GAUGE_CALL generator_image(ELEMENT_ICON*) { return state.generator_switch; }

int32_t GAUGE_CALL panel_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(state.panel_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL panel_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(state.panel_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(state.instrument_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(state.instrument_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL map_dimmer_down(PIXPOINT*, uint32_t) {
  turn_dimmer(state.map_dimmer, -DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL map_dimmer_up(PIXPOINT*, uint32_t) {
  turn_dimmer(state.map_dimmer, DIMMER_STEP_DEG);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL instrument_lights(PIXPOINT*, uint32_t) {
  throw_switch(state.instrument_lights_switch, event::panel_lights_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav_lights(PIXPOINT*, uint32_t) {
  throw_switch(state.nav_lights_switch, event::nav_lights_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL landing_light(PIXPOINT*, uint32_t) {
  throw_switch(state.landing_light_switch, event::landing_lights_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL fuel_pump(PIXPOINT*, uint32_t) {
  throw_switch(state.fuel_pump_switch, event::fuel_pump_toggle);
  return MOUSE_DONE;
}

// The image turns over on every click; the event follows the simulator's pitot heat.
int32_t GAUGE_CALL pitot_heat(PIXPOINT*, uint32_t) {
  state.pitot_heat_switch = state.pitot_heat_switch == 1 ? 0 : 1;
  bool heat_on = truncate_to<int32_t>(sim::read(var::pitot_heat_active)) > 0;
  sim::send(heat_on ? event::pitot_heat_off : event::pitot_heat_on);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL avionics_master_switch(PIXPOINT*, uint32_t) {
  if (sim::read(var::avionics_master_switch) == 1) {
    state.avionics_master = 0;
    sim::send(event::avionics_master_toggle, 0);  // 0 turns the master over
  } else {
    state.avionics_master = 1;
    sim::send(event::avionics_master_toggle, 1);
  }
  return MOUSE_DONE;
}

// The strobe positions: the white strobe on or off, the red light brought into line.
int32_t GAUGE_CALL strobe_white(PIXPOINT*, uint32_t) {
  if (sim::read(var::beacon_lights_switch) <= 0) sim::send(event::beacon_lights_toggle);
  sim::send(event::strobe_lights_on);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL strobe_off(PIXPOINT*, uint32_t) {
  sim::send(event::strobe_lights_off);
  if (sim::read(var::beacon_lights_switch) > 0) sim::send(event::beacon_lights_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL strobe_red(PIXPOINT*, uint32_t) {
  sim::send(event::strobe_lights_off);
  if (sim::read(var::beacon_lights_switch) <= 0) sim::send(event::beacon_lights_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_off(PIXPOINT*, uint32_t) {
  turn_key(event::magnetos_off, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_right(PIXPOINT*, uint32_t) {
  turn_key(event::magnetos_right, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_left(PIXPOINT*, uint32_t) {
  turn_key(event::magnetos_left, 2);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL key_both(PIXPOINT*, uint32_t) {
  turn_key(event::magnetos_both, 3);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL generator(PIXPOINT*, uint32_t) {
  sim::send(event::generator_master_toggle);
  state.generator_switch = toggled(state.generator_switch);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL battery(PIXPOINT*, uint32_t) {
  sim::send(event::battery_master_toggle);
  state.battery_switch = toggled(state.battery_switch);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace qir

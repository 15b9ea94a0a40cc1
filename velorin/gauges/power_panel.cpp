// Power_panel: the electrical control panel (generators, inverters, battery, emergency cut-off,
// ALT, voltmeter selector, SHED BUS, hydraulic bypass and auxiliary pump) and the owner of the
// electrical model, which its update runs every frame. Its first update reads the saved
// cockpit state back; disconnecting it writes the state.
// Reads var::landing_lights_switch, var::generator_master_switch, var::avionics_master_switch (the
// INVERT 2 lever copies it), var::battery_master_switch, var::clock_second,
// var::battery_voltage_v and var::bus_voltage_v (bus 2 with no generator);
// engines[].nf (engine model).
// Writes electrical (this file alone), the electrical, SHED BUS and landing-light bits of
// caution_bits. Sends event::generator_master_toggle, event::avionics_master_toggle (INVERT 2) and
// event::battery_master_toggle, each with 0: the simulator toggles its switch, and the
// lever follows it.

#include "velorin/gauges/electrical.h"
#include "velorin/gauges/engines.h"
#include "velorin/gauges/kit.h"
#include "velorin/gauges/warnings.h"
#include "velorin/state/saved_state.h"

namespace velorin {
namespace {

constinit Electrical state = {};

// Callbacks, defined below the tables.
IconCallback gen1_lever, gen2_lever, invert1_lever, invert2_lever, battery1_lever,
    battery2_lever, alt_lever, bypass_lever, cut_off_guard, aux_pump_lever;
NeedleCallback selector_pointer;
MouseFunction gen1_lower, gen1_upper, gen2_lower, gen2_upper, invert1_click, invert2_click,
    cut_off_click, battery_click, alt_click, selector_left, selector_right, shed_bus_click,
    bypass_click, aux_pump_click;
GaugeCallback power_panel_update;

// clang-format off
// Voltmeter selector positions -2, -1, GEN2, GEN1, BAT, EXT; the pointer turns anticlockwise.
NONLINEARITY selector_marks[] = {
//   face pixel   position
    {{183, 142},  0},
    {{172, 135},  1},
    {{158, 135},  2},
    {{146, 141},  3},
    {{140, 153},  4},
    {{140, 166},  5},
};

// Images of the three-position levers (0x1010): 0 centred, 1 down, 2 up; of the battery
// levers (0x1020): 0 down, 1 up; of the NORM switches (0x1030): 0 centred, 1 down, 2 up; of
// the cut-off guard (0x1040): 0 closed, 1 open.
GAUGE_TREE(tree, {
//  depth name         element: bitmap, face position, images; then host variable, callback
    {0,                image(0x1000)},                                      // panel face, 330 x 240
    {1, "gen1",        icon(0x1010, at{80, 22}, images{3})                  // GEN 1: RT, ON, OFF
                           .var(var::landing_lights_switch).calls(gen1_lever)},
    {1, "gen2",        icon(0x1010, at{236, 22}, images{3})                 // GEN 2: RT, ON, OFF
                           .var(var::generator_master_switch).calls(gen2_lever)},
    {1, "invert1",     icon(0x1010, at{31, 22}, images{3})                  // INVERT 1: ON, OFF, TRF
                           .calls(invert1_lever)},
    {1, "invert2",     icon(0x1010, at{284, 22}, images{3})                 // INVERT 2: ON, OFF, TRF
                           .var(var::avionics_master_switch).calls(invert2_lever)},
    {1, "battery1",    icon(0x1020, at{129, 82}, images{2})                 // BAT BU1: ON, OFF
                           .var(var::battery_master_switch).calls(battery1_lever)},
    {1, "battery2",    icon(0x1020, at{184, 82}, images{2})                 // BAT BU2: ON, OFF
                           .calls(battery2_lever)},
    {1, "alt",         icon(0x1010, at{107, 173}, images{3})                // ALT: RST, ON, OFF
                           .calls(alt_lever)},
    {1, "bypass",      icon(0x1030, at{283, 81}, images{3})                 // NORM / BYPASS
                           .calls(bypass_lever)},
    {1, "cut_off",     icon(0x1040, at{122, 27}, images{2})                 // EMERGENCY CUT OFF
                           .calls(cut_off_guard)},
    {1, "aux_pump",    icon(0x1030, at{283, 141}, images{3})                // NORM / EMERG / TEST
                           .calls(aux_pump_lever)},
    {1, "selector",    needle(0x1050, at{165, 160}, pivot{-11, 3})          // voltmeter selector
                           .marks(selector_marks).calls(selector_pointer)},
    {2, "shed_guard",  image(0x1046, at{202, 152}, IMAGE_HIDDEN)},          // SHED BUS guard, open
});

MOUSE_LIST(mouse, {
//        box (x, y, w, h)     cursor        mouse function
    parent(),
    click({67, 40, 28, 24},    CURSOR_HAND,  gen1_lower),      // GEN 1, lower half
    click({67, 16, 28, 24},    CURSOR_HAND,  gen1_upper),      // GEN 1, upper half
    click({223, 40, 28, 24},   CURSOR_HAND,  gen2_lower),      // GEN 2, lower half
    click({223, 16, 28, 24},   CURSOR_HAND,  gen2_upper),      // GEN 2, upper half
    click({18, 16, 28, 48},    CURSOR_HAND,  invert1_click),   // INVERT 1
    click({271, 16, 28, 48},   CURSOR_HAND,  invert2_click),   // INVERT 2
    click({120, 25, 80, 37},   CURSOR_HAND,  cut_off_click),   // EMERGENCY CUT OFF
    click({120, 68, 80, 50},   CURSOR_HAND,  battery_click),   // BAT BU1 and BU2
    click({95, 167, 28, 48},   CURSOR_HAND,  alt_click),       // ALT
    click({140, 135, 25, 50},  CURSOR_LEFT,  selector_left),   // selector, one position on
    click({165, 135, 25, 50},  CURSOR_RIGHT, selector_right),  // selector, one position back
    click({200, 150, 29, 66},  CURSOR_HAND,  shed_bus_click),  // SHED BUS
    click({271, 73, 28, 48},   CURSOR_HAND,  bypass_click),    // NORM / BYPASS
    click({271, 132, 28, 48},  CURSOR_HAND,  aux_pump_click),  // NORM / EMERG / TEST
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(Power_panel, tree, mouse, power_panel_update);

constinit const Electrical& electrical = state;

void drain_standby_battery(float volts) { state.dc2_peak_volts -= volts; }

namespace {

constexpr double LEVER_CENTRE = 0;
constexpr double LEVER_DOWN = 1;
constexpr double LEVER_UP = 2;

// The standby horizon's battery right after the saved state is read back, V.
constexpr float STANDBY_BATTERY_START_VOLTS = 24;

void toggle(uint8_t& switch_position) { switch_position = switch_position == 0 ? 1 : 0; }

int32_t clock_second() { return truncate_to<int32_t>(sim::read(var::clock_second)); }

// A generator lever pressed to RT shows RT until the clock second moves on (also in the update
// that sees it move), then ON or OFF again. RT resets nothing in the electrical model.
double generator_lever(int32_t& reset_second, uint8_t gen) {
  if (reset_second >= 0) {
    if (clock_second() != reset_second) reset_second = -1;
    return LEVER_UP;
  }
  return gen == 1 ? LEVER_CENTRE : LEVER_DOWN;
}

double GAUGE_CALL gen1_lever(ELEMENT_ICON* e) {
  set_caution_bits(caution::LANDING_LIGHT, e->source.value != 0 ? caution::LANDING_LIGHT : 0);
  return generator_lever(state.gen1_reset_second, state.gen1);
}

double GAUGE_CALL gen2_lever(ELEMENT_ICON* e) {
  state.gen2 = truncate_to<uint8_t>(e->source.value);
  return generator_lever(state.gen2_reset_second, state.gen2);
}

double GAUGE_CALL invert1_lever(ELEMENT_ICON*) { return state.invert1 == 1 ? LEVER_UP : LEVER_CENTRE; }

double GAUGE_CALL invert2_lever(ELEMENT_ICON* e) {
  state.invert2 = truncate_to<uint8_t>(e->source.value);
  return state.invert2 * LEVER_UP;
}

double GAUGE_CALL battery1_lever(ELEMENT_ICON* e) {
  state.battery = truncate_to<uint8_t>(e->source.value);
  return state.battery;
}

double GAUGE_CALL battery2_lever(ELEMENT_ICON*) { return state.battery; }

double GAUGE_CALL alt_lever(ELEMENT_ICON*) { return state.alt_switch == 1 ? LEVER_CENTRE : LEVER_DOWN; }

double GAUGE_CALL bypass_lever(ELEMENT_ICON*) { return state.hyd_bypass == 0 ? LEVER_UP : LEVER_DOWN; }

double GAUGE_CALL cut_off_guard(ELEMENT_ICON*) { return state.emergency_cut_off; }

double GAUGE_CALL aux_pump_lever(ELEMENT_ICON*) {
  return state.hyd_aux_pump == 0 ? LEVER_UP : LEVER_CENTRE;
}

// The selector pointer also opens the SHED BUS guard, its child, while the bus is shed.
double GAUGE_CALL selector_pointer(ELEMENT_NEEDLE* e) {
  const bool shed = state.shed_bus == 1;
  set_hidden(child(e, 0), !shed);
  set_caution_bits(caution::SHED_BUS, shed ? caution::SHED_BUS : 0);
  return state.meter_selector;
}

int32_t GAUGE_CALL gen1_lower(PIXPOINT*, uint32_t) {
  toggle(state.gen1);
  return MOUSE_DONE;
}

// RT while the generator is on; otherwise the upper half switches it on.
int32_t GAUGE_CALL gen1_upper(PIXPOINT*, uint32_t) {
  if (state.gen1 == 1) state.gen1_reset_second = clock_second();
  else state.gen1 = 1;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL gen2_lower(PIXPOINT*, uint32_t) {
  sim::send(event::generator_master_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL gen2_upper(PIXPOINT*, uint32_t) {
  if (state.gen2 == 1) state.gen2_reset_second = clock_second();
  else sim::send(event::generator_master_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL invert1_click(PIXPOINT*, uint32_t) {
  toggle(state.invert1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL invert2_click(PIXPOINT*, uint32_t) {
  sim::send(event::avionics_master_toggle, 0);  // 0 toggles the simulator's switch
  return MOUSE_DONE;
}

int32_t GAUGE_CALL cut_off_click(PIXPOINT*, uint32_t) {
  toggle(state.emergency_cut_off);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL battery_click(PIXPOINT*, uint32_t) {
  sim::send(event::battery_master_toggle);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL alt_click(PIXPOINT*, uint32_t) {
  toggle(state.alt_switch);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL selector_left(PIXPOINT*, uint32_t) {
  if (state.meter_selector < 5) ++state.meter_selector;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL selector_right(PIXPOINT*, uint32_t) {
  if (state.meter_selector > 0) --state.meter_selector;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL shed_bus_click(PIXPOINT*, uint32_t) {
  toggle(state.shed_bus);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL bypass_click(PIXPOINT*, uint32_t) {
  toggle(state.hyd_bypass);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL aux_pump_click(PIXPOINT*, uint32_t) {
  toggle(state.hyd_aux_pump);
  return MOUSE_DONE;
}

// With the emergency cut-off on the model reads nothing; bus 2's fallback voltage is read only
// while no generator feeds the bus.
void run_electrical() {
  ElectricalInputs in{engines[0].nf, engines[1].nf, 0, 0};
  if (state.emergency_cut_off != 1) {
    in.battery_volts = sim::read(var::battery_voltage_v);
    if (bus2_on_fallback(state, in.engine1_nf, in.engine2_nf))
      in.bus2_fallback_volts = sim::read(var::bus_voltage_v);
  }
  int32_t bits = warnings.caution_bits;
  update_electrical(state, bits, in);
  set_caution_bits(caution::ELECTRICAL, bits);
}

void GAUGE_CALL power_panel_update(GAUGEHDR*, int32_t phase, uint32_t) {
  switch (phase) {
    case PHASE_PRE_UPDATE:
      run_electrical();
      break;
    case PHASE_POST_UPDATE:
      if ((saved_state.saved_state_flags & saved_state_flag::READ) == 0) {
        restore_cockpit_state();
        state.dc2_peak_volts = STANDBY_BATTERY_START_VOLTS;
      }
      break;
    case PHASE_DISCONNECT:
      if ((saved_state.saved_state_flags & saved_state_flag::WRITTEN) == 0) save_cockpit_state();
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace velorin

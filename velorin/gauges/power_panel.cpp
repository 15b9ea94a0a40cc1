// Power_panel: the electrical control panel (generators, inverters, battery, emergency cut-off,
// ALT, voltmeter selector, SHED BUS, hydraulic bypass and auxiliary pump) and the owner of the
// electrical model, which its update runs every frame. Its first update reads the saved
// cockpit state back; disconnecting it writes the state.
// Reads tokens 0xe (landing-light switch), 0x16b (generator switch), 0x2e4 (inverter 2
// switch), 0x16c (battery switch), 0x5 (clock second), 0x2f0 (battery, V), 0x2f1 (DC bus 2
// without a generator, V); engines[].nf (engine model).
// Writes electrical, the electrical, SHED BUS and landing-light bits of caution_bits.
// Sends 0x102c2 (generator switch), 0x102f5 (inverter 2 switch), 0x102c1 (battery switch),
// each with 0: the simulator toggles its switch, and the lever follows it.

#include "velorin/gauges/electrical.h"
#include "velorin/gauges/engines.h"
#include "velorin/gauges/kit.h"
#include "velorin/gauges/warnings.h"
#include "velorin/state/saved_state.h"

namespace velorin {
namespace {

constexpr uint32_t TOKEN_CLOCK_SECOND = 0x5;       // simulator clock, whole seconds 0 .. 59
constexpr uint32_t TOKEN_BATTERY_VOLTS = 0x2f0;    // V
constexpr uint32_t TOKEN_BUS2_FALLBACK_VOLTS = 0x2f1;  // V, bus 2 with neither generator

constexpr uint32_t EVENT_GENERATOR_SWITCH = 0x102c2;
constexpr uint32_t EVENT_INVERTER2_SWITCH = 0x102f5;
constexpr uint32_t EVENT_BATTERY_SWITCH = 0x102c1;

// Images of the three-position levers (0x1010) and the NORM switches (0x1030).
constexpr double LEVER_CENTRE = 0;
constexpr double LEVER_DOWN = 1;
constexpr double LEVER_UP = 2;

// The standby horizon's battery right after the saved state is read back, V.
constexpr float STANDBY_BATTERY_START_VOLTS = 24;

void toggle(uint8_t& switch_position) { switch_position = switch_position == 0 ? 1 : 0; }

int32_t clock_second() { return truncate_to<int32_t>(host::read(TOKEN_CLOCK_SECOND)); }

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
  set_warning(warnings.caution_bits, caution::LANDING_LIGHT, e->source.value != 0);
  return generator_lever(electrical.gen1_reset_second, electrical.gen1);
}

double GAUGE_CALL gen2_lever(ELEMENT_ICON* e) {
  electrical.gen2 = truncate_to<uint8_t>(e->source.value);
  return generator_lever(electrical.gen2_reset_second, electrical.gen2);
}

double GAUGE_CALL invert1_lever(ELEMENT_ICON*) {
  return electrical.invert1 == 1 ? LEVER_UP : LEVER_CENTRE;
}

double GAUGE_CALL invert2_lever(ELEMENT_ICON* e) {
  electrical.invert2 = truncate_to<uint8_t>(e->source.value);
  return electrical.invert2 * LEVER_UP;
}

double GAUGE_CALL battery1_lever(ELEMENT_ICON* e) {
  electrical.battery = truncate_to<uint8_t>(e->source.value);
  return electrical.battery;
}

double GAUGE_CALL battery2_lever(ELEMENT_ICON*) { return electrical.battery; }

double GAUGE_CALL alt_lever(ELEMENT_ICON*) {
  return electrical.alt_switch == 1 ? LEVER_CENTRE : LEVER_DOWN;
}

double GAUGE_CALL bypass_lever(ELEMENT_ICON*) {
  return electrical.hyd_bypass == 0 ? LEVER_UP : LEVER_DOWN;
}

double GAUGE_CALL cut_off_guard(ELEMENT_ICON*) { return electrical.emergency_cut_off; }

double GAUGE_CALL aux_pump_lever(ELEMENT_ICON*) {
  return electrical.hyd_aux_pump == 0 ? LEVER_UP : LEVER_CENTRE;
}

// The selector pointer also opens the SHED BUS guard, its child, while the bus is shed.
double GAUGE_CALL selector_pointer(ELEMENT_NEEDLE* e) {
  const bool shed = electrical.shed_bus == 1;
  set_hidden(child(e, 0), !shed);
  set_warning(warnings.caution_bits, caution::SHED_BUS, shed);
  return electrical.meter_selector;
}

int32_t GAUGE_CALL gen1_lower(PIXPOINT*, uint32_t) {
  toggle(electrical.gen1);
  return MOUSE_DONE;
}

// RT while the generator is on; otherwise the upper half switches it on.
int32_t GAUGE_CALL gen1_upper(PIXPOINT*, uint32_t) {
  if (electrical.gen1 == 1) electrical.gen1_reset_second = clock_second();
  else electrical.gen1 = 1;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL gen2_lower(PIXPOINT*, uint32_t) {
  host::send(EVENT_GENERATOR_SWITCH, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL gen2_upper(PIXPOINT*, uint32_t) {
  if (electrical.gen2 == 1) electrical.gen2_reset_second = clock_second();
  else host::send(EVENT_GENERATOR_SWITCH, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL invert1_click(PIXPOINT*, uint32_t) {
  toggle(electrical.invert1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL invert2_click(PIXPOINT*, uint32_t) {
  host::send(EVENT_INVERTER2_SWITCH, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL cut_off_click(PIXPOINT*, uint32_t) {
  toggle(electrical.emergency_cut_off);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL battery_click(PIXPOINT*, uint32_t) {
  host::send(EVENT_BATTERY_SWITCH, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL alt_click(PIXPOINT*, uint32_t) {
  toggle(electrical.alt_switch);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL selector_left(PIXPOINT*, uint32_t) {
  if (electrical.meter_selector < 5) ++electrical.meter_selector;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL selector_right(PIXPOINT*, uint32_t) {
  if (electrical.meter_selector > 0) --electrical.meter_selector;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL shed_bus_click(PIXPOINT*, uint32_t) {
  toggle(electrical.shed_bus);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL bypass_click(PIXPOINT*, uint32_t) {
  toggle(electrical.hyd_bypass);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL aux_pump_click(PIXPOINT*, uint32_t) {
  toggle(electrical.hyd_aux_pump);
  return MOUSE_DONE;
}

// With the emergency cut-off on the model reads nothing; bus 2's fallback voltage is read only
// while no generator feeds the bus.
void run_electrical() {
  ElectricalInputs in{engines[0].nf, engines[1].nf, 0, 0};
  if (electrical.emergency_cut_off != 1) {
    in.battery_volts = host::read(TOKEN_BATTERY_VOLTS);
    if (bus2_on_fallback(electrical, in.engine1_nf, in.engine2_nf))
      in.bus2_fallback_volts = host::read(TOKEN_BUS2_FALLBACK_VOLTS);
  }
  update_electrical(electrical, warnings.caution_bits, in);
}

void GAUGE_CALL power_panel_update(GAUGEHDR*, int32_t phase, uint32_t) {
  switch (phase) {
    case PHASE_PRE_UPDATE:
      run_electrical();
      break;
    case PHASE_POST_UPDATE:
      if ((saved_state.saved_state_flags & saved_state_flag::READ) == 0) {
        restore_cockpit_state();
        electrical.dc2_peak_volts = STANDBY_BATTERY_START_VOLTS;
      }
      break;
    case PHASE_DISCONNECT:
      if ((saved_state.saved_state_flags & saved_state_flag::WRITTEN) == 0) save_cockpit_state();
      break;
    default:
      break;
  }
}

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

GAUGE_TREE(tree, {
//  depth  element: bitmap, face position, images; host variable; callback
    {0, image(0x1000)},                                                                // panel face, 330 x 240
    {1, icon(0x1010, {80, 22}, 3).var(0xe).calls(gen1_lever)},                         // GEN 1: RT, ON, OFF
    {1, icon(0x1010, {236, 22}, 3).var(0x16b).calls(gen2_lever)},                      // GEN 2: RT, ON, OFF
    {1, icon(0x1010, {31, 22}, 3).calls(invert1_lever)},                               // INVERT 1: ON, OFF, TRF
    {1, icon(0x1010, {284, 22}, 3).var(0x2e4).calls(invert2_lever)},                   // INVERT 2: ON, OFF, TRF
    {1, icon(0x1020, {129, 82}, 2).var(0x16c).calls(battery1_lever)},                  // BAT BU1: ON, OFF
    {1, icon(0x1020, {184, 82}, 2).calls(battery2_lever)},                             // BAT BU2: ON, OFF
    {1, icon(0x1010, {107, 173}, 3).calls(alt_lever)},                                 // ALT: RST, ON, OFF
    {1, icon(0x1030, {283, 81}, 3).calls(bypass_lever)},                               // NORM / BYPASS
    {1, icon(0x1040, {122, 27}, 2).calls(cut_off_guard)},                              // EMERGENCY CUT OFF
    {1, icon(0x1030, {283, 141}, 3).calls(aux_pump_lever)},                            // NORM / EMERG / TEST
    {1, needle(0x1050, {165, 160}, {-11, 3}).marks(selector_marks).calls(selector_pointer)},  // voltmeter selector
    {2, image(0x1046, {202, 152}, IMAGE_HIDDEN)},                                      // SHED BUS guard, open
});

MOUSERECT mouse[] = {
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
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR Power_panel = gauge_header("Power_panel", 150, tree, mouse, power_panel_update);

}  // namespace velorin

#pragma once

// The trainer's lower switch panel, QIRSwitches: the positions it keeps. Only the panel's
// own callbacks and mouse functions write them (qir/gauges/switches.cpp); every trainer
// radio reads switch_panel.avionics_master and stays dark unless it is 1.
//
// The toggled switches hold what the panel last sent and are never read back from the
// simulator: a light already on in the simulator is switched on again by the first click.
// The dimmer knobs turn but dim nothing.

namespace qir {

// Each field: start value, unit or range, and the switch whose click writes it (the
// AVIONIC MASTER image also writes avionics_master, every frame).
struct SwitchPanel {
  int avionics_master = 1;              // = 1  1 while var::avionics_master_switch reads 1  AVIONIC MASTER
  double panel_dimmer = 0;              // = 0  degrees -60 .. 240, steps of 5               DIMMER PANEL
  double instrument_dimmer = 0;         // = 0  degrees -60 .. 240, steps of 5               DIMMER INSTR
  double map_dimmer = 0;                // = 0  degrees -60 .. 240, steps of 5               DIMMER MAP
  double instrument_lights_switch = 0;  // = 0  0/1, last sent: event::panel_lights_toggle      INSTR LIGHTS
  double nav_lights_switch = 0;         // = 0  0/1, last sent: event::nav_lights_toggle        NAV LIGHTS
  double landing_light_switch = 0;      // = 0  0/1, last sent: event::landing_lights_toggle    LDG LIGHT
  double fuel_pump_switch = 0;          // = 0  0/1, last sent: event::fuel_pump_toggle         FUEL PUMP
  double pitot_heat_switch = 0;         // = 0  0/1, the PITOT HEAT image                    PITOT HEAT
  double magneto_key = 3;               // = 3  0 OFF, 1 R, 2 L, 3 BOTH                      the key
  double generator_switch = 1;          // = 1  0/1, the GEN image                           GEN
  double battery_switch = 1;            // = 1  0/1, the BAT image                           BAT
};

// Read-only view; switches.cpp alone writes it.
extern const SwitchPanel& switch_panel;

}  // namespace qir

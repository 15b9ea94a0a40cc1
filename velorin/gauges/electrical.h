#pragma once

// The helicopter's electrical system: the power panel's switches and the voltages of the two
// DC buses, the two inverter (AC) outputs and the battery. Owned by Power_panel: its mouse
// functions and elements set the switches, its update runs update_electrical once a frame.
//
// Readers: most instruments switch on by a threshold on dc2_volts (above 15 V), the engine
// stack on either bus above 16 V, the attitude indicators above 23.5 V, the HSI's navigation
// data above 27.5 V, the warning lamps above 12 V; the flight director drops its modes when
// dc1_volts + dc2_volts falls below 25.5 V. The voltages are those of the power panel's last
// update: a cockpit without Power_panel leaves them at 0.

#include <cstdint>

namespace velorin {

struct Electrical {
  uint8_t gen1 = 0;                // = 0   0/1; GEN 1 switch; Power_panel (saved)
  uint8_t gen2 = 0;                // = 0   0/1; GEN 2 switch, copy of the simulator's
                                   //       generator switch (var::generator_master_switch); GEN 2 element
  uint8_t invert1 = 0;             // = 0   0/1; INVERT 1 switch; Power_panel (saved)
  uint8_t invert2 = 0;             // = 0   0/1; INVERT 2 switch, copy of the simulator's
                                   //       avionics master (var::avionics_master_switch);
                                   //       INVERT 2 element
  uint8_t battery = 0;             // = 0   0/1; battery switch, copy of
                                   //       var::battery_master_switch; BAT BU1 element; tested
                                   //       before an engine start
  uint8_t emergency_cut_off = 0;   // = 0   0/1; 1 kills all four outputs; Power_panel
  uint8_t alt_switch = 0;          // = 0   0/1; ALT switch, shown only; Power_panel
  uint8_t shed_bus = 0;            // = 0   0/1; SHED BUS, 1 = shed (guard open); Power_panel
  uint8_t hyd_bypass = 0;          // = 0   0/1; NORM / BYPASS, shown only; Power_panel
  uint8_t hyd_aux_pump = 0;        // = 0   0/1; NORM / EMERG / TEST, 1 = EMERG: the auxiliary
                                   //       pump holds hydraulic system 1; Power_panel
  uint8_t meter_selector = 0;      // = 0   0 .. 5; voltmeter source: -2, -1, GEN2, GEN1, BAT,
                                   //       EXT; Power_panel; read by the engine stack voltmeter
  int32_t gen1_reset_second = -1;  // = -1  clock second (var::clock_second) at which GEN 1
                                   //       was pressed to RT, -1 when idle; Power_panel
  int32_t gen2_reset_second = -1;  // = -1  the same for GEN 2; Power_panel
  float dc1_volts = 0;             // = 0   V; DC bus 1: 28 while a generator feeds it, else 0;
                                   //       update_electrical
  float dc2_volts = 0;             // = 0   V; DC bus 2: 28 while a generator feeds it, else the
                                   //       simulator's bus voltage (var::bus_voltage_v);
                                   //       update_electrical
  float ac1_volts = 0;             // = 0   V; inverter 1 output, 115 or 0; update_electrical
  float ac2_volts = 0;             // = 0   V; inverter 2 output, 115 or 0; update_electrical
  float battery_volts = 0;         // = 0   V; copy of var::battery_voltage_v, the voltmeter's
                                   //       BAT position; update_electrical
  float dc2_peak_volts = 0;        // = 0   V; the standby horizon's battery: raised to last
                                   //       update's dc2_volts when that is higher
                                   //       (update_electrical), 24 once the saved state is
                                   //       read (Power_panel), drained by ADI_standby
};

// Read-only view; Power_panel (power_panel.cpp) alone writes it.
extern const Electrical& electrical;

// The standby horizon's drain step: ADI_standby, running on the standby battery, hands the volts
// it draws to the power panel, which takes them from dc2_peak_volts.
void drain_standby_battery(float volts);

inline constexpr float GENERATOR_MIN_NF = 4000;    // host speed units; at 4000 the engine
                                                   // counts as stopped
inline constexpr float BUS_VOLTS = 28;             // a DC bus fed by a generator
inline constexpr float INVERTER_MIN_DC_VOLTS = 22; // an inverter needs its bus above this
inline constexpr float INVERTER_VOLTS = 115;       // AC output of a working inverter

// A generator feeds while its switch is on and its engine's free turbine runs above 4000.
constexpr bool generator_feeds(float nf, uint8_t gen) { return nf > GENERATOR_MIN_NF && gen == 1; }

// Bus 2 takes the simulator's bus voltage (var::bus_voltage_v) only when neither
// generator feeds it; the power panel reads that variable only then.
constexpr bool bus2_on_fallback(const Electrical& e, float engine1_nf, float engine2_nf) {
  return !generator_feeds(engine2_nf, e.gen2) && !generator_feeds(engine1_nf, e.gen1);
}

// What one update of the electrical model takes from outside the panel.
struct ElectricalInputs {
  float engine1_nf;            // engines[0].nf, host speed units
  float engine2_nf;            // engines[1].nf
  double battery_volts;        // var::battery_voltage_v
  double bus2_fallback_volts;  // var::bus_voltage_v; used only while bus2_on_fallback
};

// One update of the buses from the switches and the engines, on the panel's state and a copy
// of the caution word whose electrical bits it changes (caution::ELECTRICAL): with the emergency cut-off on,
// all four outputs go to 0 and nothing else changes (the caution bits keep what they had).
// Otherwise the battery voltage is copied, the standby horizon's battery charges up to last
// update's bus 2 voltage, each bus takes its own generator or, crossed over, the other one
// (bus 2 then falls back to the simulator's voltage, bus 1 to 0), the inverters give AC from
// a bus above 22 V, and the generator, inverter and cross-feed bits of `caution_bits` follow.
// The cross-feed bit is cleared only when both generators feed their own buses.
void update_electrical(Electrical& e, int32_t& caution_bits, const ElectricalInputs& in);

}  // namespace velorin

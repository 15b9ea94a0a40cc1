#pragma once

// The module's gauge headers, for the gauge table and for tests that reach a gauge directly.
// Each is defined in its gauge's own file.

#include <cstddef>

#include "framework/gauge.h"

namespace velorin {

extern GAUGEHDR Power_panel;
extern GAUGEHDR Torque;
extern GAUGEHDR Fuel_quantity;
extern GAUGEHDR Engine1_n1;
extern GAUGEHDR Engine2_n1;
extern GAUGEHDR Engine1_delta_Ng;
extern GAUGEHDR Engine2_delta_Ng;
extern GAUGEHDR Fuel_control_panel;
extern GAUGEHDR Engine_stack;
extern GAUGEHDR Landing_gear_lever;
extern GAUGEHDR Triple_tachometer;
extern GAUGEHDR Rotor_tachometer;
extern GAUGEHDR Airspeed_indicator;
extern GAUGEHDR Vertical_speed_indicator;
extern GAUGEHDR Altimeter;
extern GAUGEHDR Radar_altimeter;
extern GAUGEHDR ADI_primary;
extern GAUGEHDR ADI_standby;
extern GAUGEHDR HSI;
extern GAUGEHDR HSI_Source_Selector;
extern GAUGEHDR Marker;
extern GAUGEHDR Autopilot_control_unit;
extern GAUGEHDR Flight_director_coupler;
extern GAUGEHDR Autopilot_annunciator;
extern GAUGEHDR Collins_ADF;
extern GAUGEHDR Collins_NAV1;
extern GAUGEHDR Collins_COM1;
extern GAUGEHDR Collins_NAV2;
extern GAUGEHDR Collins_COM2;
extern GAUGEHDR Collins_XPDR;
extern GAUGEHDR RMI;
extern GAUGEHDR Total_fuel;
extern GAUGEHDR Collins_DME;
extern GAUGEHDR Beep_trim;
extern GAUGEHDR Annunciator_panel;
extern GAUGEHDR Limit_warning;
extern GAUGEHDR Gear_warning;
extern GAUGEHDR Master_alarm;
extern GAUGEHDR Overhead_panel;
extern GAUGEHDR Fuel_flow_levers;
extern GAUGEHDR Autopilot_actuator_indicator;
extern GAUGEHDR Engine_fail;
extern GAUGEHDR Fuel_flow_indicator;
extern GAUGEHDR Clock;
extern GAUGEHDR Compass;
extern GAUGEHDR Fire;
extern GAUGEHDR Fire_warn_test_1;
extern GAUGEHDR Fire_warn_test_2;
extern GAUGEHDR Collective;
extern GAUGEHDR Temperature;
extern GAUGEHDR Audio_panel;
extern GAUGEHDR Ground_speed_indicator;
extern GAUGEHDR Emerg_float_switch;

inline constexpr size_t GAUGE_COUNT = 53;

}  // namespace velorin

// The module's gauge table as the simulator reads it (registry.cpp).
extern MODULE_LINKAGE<velorin::GAUGE_COUNT> Linkage;

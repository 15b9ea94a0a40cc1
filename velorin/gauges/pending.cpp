// Gauges whose behaviour is still to be built: each carries its face and its parent
// mouse area until its panel is written in a file of its own.

#include "framework/pending.h"

namespace velorin {

// The arguments follow the PENDING rows of registry.cpp: identifier, name, default width in mm,
// face bitmap, then the mouse list. That list opens a parent area and closes it with no click area
// between. The gauge table and the name and width entries are built from gauge_list.def, so a
// change of order, name or width made here alone does not reach them.
PENDING_GAUGE(Torque, "Torque", 80, 0x1060, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fuel_quantity, "Fuel_quantity", 80, 0x10B0, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The two N1 gauges are the only ones here that pass a value to parent(). They also share face
// 0x1200, so a change to that bitmap shows in both.
PENDING_GAUGE(Engine1_n1, "Engine1_n1", 80, 0x1200, gauge::parent(0xA609), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Engine2_n1, "Engine2_n1", 80, 0x1200, gauge::parent(0xA609), gauge::end_parent(), gauge::end_of_list());
// One face, 0x2780, serves both engines, so a marking that differs by engine cannot be painted
// into it.
PENDING_GAUGE(Engine1_delta_Ng, "Engine1_delta_Ng", 80, 0x2780, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Engine2_delta_Ng, "Engine2_delta_Ng", 80, 0x2780, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fuel_control_panel, "Fuel_control_panel", 160, 0x2500, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Engine_stack, "Engine_stack", 100, 0x1300, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Landing_gear_lever, "Landing_gear_lever", 60, 0x1330, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Triple_tachometer, "Triple_tachometer", 80, 0x1410, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Rotor_tachometer, "Rotor_tachometer", 80, 0x1400, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Airspeed_indicator, "Airspeed_indicator", 100, 0x1500, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Vertical_speed_indicator, "Vertical_speed_indicator", 100, 0x1600, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Altimeter, "Altimeter", 100, 0x1700, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Radar_altimeter, "Radar_altimeter", 100, 0x2400, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// ADI_primary and ADI_standby share face 0x1800 and the same width.
PENDING_GAUGE(ADI_primary, "ADI_primary", 150, 0x1800, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The power panel owns the standby battery's voltage, so this horizon is to draw on it through
// drain_standby_battery and leave dc2_peak_volts alone. Its switch, overhead.standby_horizon,
// loads as 0.
PENDING_GAUGE(ADI_standby, "ADI_standby", 150, 0x1800, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(HSI, "HSI", 120, 0x2150, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The name has spaces where the identifier must have underscores, so the two are not
// interchangeable in a lookup.
PENDING_GAUGE(HSI_Source_Selector, "HSI Source Selector", 80, 0x22A0, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Marker, "Marker", 50, 0x1900, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Autopilot_control_unit, "Autopilot_control_unit", 160, 0x2070, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Flight_director_coupler, "Flight_director_coupler", 160, 0x2100, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Autopilot_annunciator, "Autopilot_annunciator", 80, 0x2000, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The RMI does not get its ADF bearings from here: rmi.cpp holds both as constants of 0, which its
// pointers show in the ADF positions.
PENDING_GAUGE(Collins_ADF, "Collins_ADF", 120, 0x2740, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// NAV1 and NAV2 share face 0x2730, COM1 and COM2 face 0x2710. The RMI takes its VOR bearings
// straight from simulator variables, so its pointers do not depend on these gauges.
PENDING_GAUGE(Collins_NAV1, "Collins_NAV1", 60, 0x2730, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collins_COM1, "Collins_COM1", 60, 0x2710, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collins_NAV2, "Collins_NAV2", 60, 0x2730, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collins_COM2, "Collins_COM2", 60, 0x2710, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collins_XPDR, "Collins_XPDR", 60, 0x2720, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(RMI, "RMI", 120, 0x2300, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Total_fuel, "Total_fuel", 80, 0x2440, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collins_DME, "Collins_DME", 64, 0x2460, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Beep_trim, "Beep_trim", 50, 0x2480, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The power panel already keeps its bits of warnings.caution_bits current; cross feed, for
// example, is 0x000004. A panel showing them reads that word and needs no electrical logic of its
// own.
PENDING_GAUGE(Annunciator_panel, "Annunciator_panel", 180, 0x2900, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Limit_warning, "Limit_warning", 40, 0x2600, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Gear_warning, "Gear_warning", 40, 0x2620, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// A caution bit clears as soon as its writer reports the condition gone, so the shared word keeps
// no record of past cautions.
PENDING_GAUGE(Master_alarm, "Master_alarm", 40, 0x2640, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The switches other systems read live in overhead.cpp and reach them through a const reference,
// so they cannot be set through `overhead`.
PENDING_GAUGE(Overhead_panel, "Overhead_panel", 560, 0x2660, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fuel_flow_levers, "Fuel_flow_levers", 160, 0x1220, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Autopilot_actuator_indicator, "Autopilot_actuator_indicator", 80, 0x2760, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Engine_fail, "Engine_fail", 20, 0x2820, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fuel_flow_indicator, "Fuel_flow_indicator", 100, 0x2840, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// The power panel times its RT levers from var::clock_second, not from this gauge.
PENDING_GAUGE(Clock, "Clock", 60, 0x1120, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Compass, "Compass", 60, 0x1170, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fire, "Fire", 24, 0x1190, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
// Both Fire_warn_test gauges use face 0x11C0 at 12 mm, the smallest width here.
PENDING_GAUGE(Fire_warn_test_1, "Fire_warn_test_1", 12, 0x11C0, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Fire_warn_test_2, "Fire_warn_test_2", 12, 0x11C0, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Collective, "Collective", 64, 0x10D0, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Temperature, "Temperature", 80, 0x2860, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Audio_panel, "Audio_panel", 200, 0x2880, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Ground_speed_indicator, "Ground_speed_indicator", 80, 0x3300, gauge::parent(), gauge::end_parent(), gauge::end_of_list());
PENDING_GAUGE(Emerg_float_switch, "Emerg_float_switch", 50, 0x3350, gauge::parent(), gauge::end_parent(), gauge::end_of_list());

}  // namespace velorin

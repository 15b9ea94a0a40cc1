#include "velorin/gauges/registry.h"

#include "framework/frame.h"

// The helicopter's gauge table, in the order the simulator sees it. This is the one list of
// the module's gauges: the host, the tests and every tool read it through Linkage.

using namespace velorin;

MODULE_EXPORT constinit MODULE_LINKAGE<velorin::GAUGE_COUNT> Linkage = {
    {MODULE_LINKAGE_ID, frame::module_start, frame::module_end, 0, 0, MODULE_VERSION_2002},
    {
        &Power_panel,                    // 0
        &Torque,                         // 1
        &Fuel_quantity,                  // 2
        &Engine1_n1,                     // 3
        &Engine2_n1,                     // 4
        &Engine1_delta_Ng,               // 5
        &Engine2_delta_Ng,               // 6
        &Fuel_control_panel,             // 7
        &Engine_stack,                   // 8
        &Landing_gear_lever,             // 9
        &Triple_tachometer,              // 10
        &Rotor_tachometer,               // 11
        &Airspeed_indicator,             // 12
        &Vertical_speed_indicator,       // 13
        &Altimeter,                      // 14
        &Radar_altimeter,                // 15
        &ADI_primary,                    // 16
        &ADI_standby,                    // 17
        &HSI,                            // 18
        &HSI_Source_Selector,            // 19
        &Marker,                         // 20
        &Autopilot_control_unit,         // 21
        &Flight_director_coupler,        // 22
        &Autopilot_annunciator,          // 23
        &Collins_ADF,                    // 24
        &Collins_NAV1,                   // 25
        &Collins_COM1,                   // 26
        &Collins_NAV2,                   // 27
        &Collins_COM2,                   // 28
        &Collins_XPDR,                   // 29
        &RMI,                            // 30
        &Total_fuel,                     // 31
        &Collins_DME,                    // 32
        &Beep_trim,                      // 33
        &Annunciator_panel,              // 34
        &Limit_warning,                  // 35
        &Gear_warning,                   // 36
        &Master_alarm,                   // 37
        &Overhead_panel,                 // 38
        &Fuel_flow_levers,               // 39
        &Autopilot_actuator_indicator,   // 40
        &Engine_fail,                    // 41
        &Fuel_flow_indicator,            // 42
        &Clock,                          // 43
        &Compass,                        // 44
        &Fire,                           // 45
        &Fire_warn_test_1,               // 46
        &Fire_warn_test_2,               // 47
        &Collective,                     // 48
        &Temperature,                    // 49
        &Audio_panel,                    // 50
        &Ground_speed_indicator,         // 51
        &Emerg_float_switch,             // 52
        nullptr,
    },
};

GAUGEHDR* frame::table_entry_0() { return Linkage.gauge_table[0]; }

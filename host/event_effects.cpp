#include "host/event_effects.h"

#include <cmath>

#include "host/host_variables.h"

namespace gaugehost {
namespace {

constexpr double MBAR_PER_INHG = 33.8639;

using namespace sim;

// clang-format off
// The helicopter sends 0 to flip a simulator switch; the trainer sends the position it
// wants. TOGGLE_OR_SET serves both.
constexpr EventEffect EFFECTS[] = {
//  event                           effect                 variable                      amount
    {event::battery_master_toggle,   Effect::TOGGLE,        var::battery_master_switch,   0},
    {event::generator_master_toggle,        Effect::TOGGLE,        var::generator_master_switch,        0},
    {event::avionics_master_toggle,     Effect::TOGGLE_OR_SET, var::avionics_master_switch,  0},
    {event::panel_lights_toggle,        Effect::TOGGLE_OR_SET, var::panel_lights_switch,     0},
    {event::nav_lights_toggle,          Effect::TOGGLE_OR_SET, var::nav_lights_switch,       0},
    {event::landing_lights_toggle,      Effect::TOGGLE_OR_SET, var::landing_lights_switch,   0},
    {event::fuel_pump_toggle,           Effect::TOGGLE_OR_SET, var::fuel_pump_switch,        0},
    {event::pitot_heat_on,           Effect::SET,           var::pitot_heat_active,       1},
    {event::pitot_heat_off,          Effect::SET,           var::pitot_heat_active,       0},
    {event::beacon_lights_toggle,    Effect::TOGGLE,        var::beacon_lights_switch,    0},
    {event::strobe_lights_on,              Effect::SET,           var::strobe_lights_switch,    1},
    {event::strobe_lights_off,             Effect::SET,           var::strobe_lights_switch,    0},
    {event::flaps_up,                Effect::SET,           var::flaps_handle_position,            0},
    {event::flaps_takeoff,          Effect::SET,           var::flaps_handle_position,            5461},
    {event::flaps_landing,           Effect::SET,           var::flaps_handle_position,            10923},
    {event::flaps_full,              Effect::SET,           var::flaps_handle_position,            16384},
    {event::altimeter_setting_inc,   Effect::STEP,          var::altimeter_setting_mbar,  1},
    {event::altimeter_setting_inc,   Effect::STEP,          var::altimeter_setting_inhg,  1 / MBAR_PER_INHG},
    {event::altimeter_setting_dec,   Effect::STEP,          var::altimeter_setting_mbar,  -1},
    {event::altimeter_setting_dec,   Effect::STEP,          var::altimeter_setting_inhg,  -1 / MBAR_PER_INHG},
    {event::cyclic_pitch_set,        Effect::SET_ARGUMENT,  host_var::cyclic_pitch_position, 0},
    {event::cyclic_roll_set,         Effect::SET_ARGUMENT,  host_var::cyclic_roll_position, 0},
    {event::yaw_pedals_set,          Effect::SET_ARGUMENT,  host_var::yaw_pedal_position, 0},
    {event::collective_set,          Effect::SET_ARGUMENT,  var::collective_lever_position, 0},
    {event::brakes_set,              Effect::SET_ARGUMENT,  host_var::wheel_brakes,    0},
    {event::landing_gear_toggle,     Effect::TOGGLE,        var::gear_handle_position,    16383},
    {event::flight_director_toggle,  Effect::TOGGLE,        var::flight_director_switch,  0},
    {event::autopilot_master_toggle, Effect::TOGGLE,        var::autopilot_master_switch, 0},
    {event::heading_index_inc,       Effect::STEP_DEGREES,  var::autopilot_heading_reference_deg, 1},
    {event::heading_index_dec,       Effect::STEP_DEGREES,  var::autopilot_heading_reference_deg, -1},
    {event::heading_reference_set,   Effect::SET_ARGUMENT,  var::autopilot_heading_reference_deg, 0},
    {event::nav1_course_inc,         Effect::STEP_DEGREES,  var::nav1_course_deg,         1},
    {event::nav1_course_dec,         Effect::STEP_DEGREES,  var::nav1_course_deg,         -1},
    {event::nav_gps_source_toggle,   Effect::TOGGLE,        var::gps_nav_source,          0},
    {event::marker_audio_toggle,     Effect::TOGGLE,        var::marker_audio_switch,     0},
};
// clang-format on

}  // namespace

std::span<const EventEffect> event_effects() { return EFFECTS; }

bool apply_event(Variables& vars, uint32_t event, int32_t argument) {
  bool known = false;
  for (const EventEffect& e : EFFECTS) {
    if (e.event.id != event) continue;
    known = true;
    double now = vars.get(e.variable.token);
    double next = now;
    switch (e.effect) {
      case Effect::TOGGLE: next = now == 0 ? (e.amount == 0 ? 1 : e.amount) : 0; break;
      case Effect::TOGGLE_OR_SET: next = argument != 0 ? argument : (now == 0 ? 1 : 0); break;
      case Effect::SET: next = e.amount; break;
      case Effect::SET_ARGUMENT: next = argument * (e.amount == 0 ? 1 : e.amount); break;
      case Effect::STEP: next = now + e.amount; break;
      case Effect::STEP_DEGREES: next = std::fmod(std::fmod(now + e.amount, 360.0) + 360.0, 360.0); break;
    }
    vars.apply(e.variable.token, next);
  }
  return known;
}

}  // namespace gaugehost

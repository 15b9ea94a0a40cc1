/*
 * Plays the simulator's part when a gauge sends a key event: a constant table says which variable
 * each event changes and how, and apply_event carries it out on the host's variables. It walks the
 * whole table, reads the variable's present value, works out the next one from the row's effect
 * and amount, and stores it. Radio tuning goes through whole kHz: the BCD word is unpacked,
 * stepped, brought round into its band and packed again, which lets carries between digits come
 * out of plain arithmetic.
 */
#include "host/event_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/helpers.h"
#include "host/host_variables.h"

namespace gaugehost {
namespace {

// The altimeter setting is kept in both units, so one event steps both variables: 1 mbar is 1 /
// 33.8639, about 0.0295 inHg.
constexpr double MBAR_PER_INHG = 33.8639;
constexpr double NAV_CHANNEL_KHZ = 50;  // NAV channels lie 50 kHz apart, COM channels 25 kHz
constexpr double COM_CHANNEL_KHZ = 25;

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
    // The trainer's navigation radios, HSI and OBS, GPS and DME: the NAV1 and NAV2 words and
    // the COM2 words of the NAV2 head (the knobs tune the standby, a transfer swaps), the
    // NAV2 course and the HSI's heading index. The OBS knob's events come from its click
    // areas. NAV or GPS guidance is the row above; the DME knob's events are only recorded.
    {event::nav1_whole_mhz_inc,       Effect::BCD_MHZ_STEP,  var::nav1_standby_frequency_bcd,  1},
    {event::nav1_whole_mhz_dec,       Effect::BCD_MHZ_STEP,  var::nav1_standby_frequency_bcd,  -1},
    {event::nav1_fraction_inc_carry,  Effect::BCD_KHZ_STEP,  var::nav1_standby_frequency_bcd,  NAV_CHANNEL_KHZ},
    {event::nav1_fraction_dec_carry,  Effect::BCD_KHZ_STEP,  var::nav1_standby_frequency_bcd,  -NAV_CHANNEL_KHZ},
    {event::nav1_swap,                Effect::SWAP,          var::nav1_active_frequency_bcd,   0,
                                                             var::nav1_standby_frequency_bcd},
    {event::nav2_whole_mhz_inc,       Effect::BCD_MHZ_STEP,  var::nav2_standby_frequency_bcd,  1},
    {event::nav2_whole_mhz_dec,       Effect::BCD_MHZ_STEP,  var::nav2_standby_frequency_bcd,  -1},
    {event::nav2_fraction_inc_carry,  Effect::BCD_KHZ_STEP,  var::nav2_standby_frequency_bcd,  NAV_CHANNEL_KHZ},
    {event::nav2_fraction_dec_carry,  Effect::BCD_KHZ_STEP,  var::nav2_standby_frequency_bcd,  -NAV_CHANNEL_KHZ},
    {event::nav2_standby_set,         Effect::SET_ARGUMENT,  var::nav2_standby_frequency_bcd,  0},
    {event::nav2_swap,                Effect::SWAP,          var::nav2_active_frequency_bcd,   0,
                                                             var::nav2_standby_frequency_bcd},
    {event::com2_whole_mhz_inc,       Effect::BCD_MHZ_STEP,  var::com2_standby_frequency_bcd,  1},
    {event::com2_whole_mhz_dec,       Effect::BCD_MHZ_STEP,  var::com2_standby_frequency_bcd,  -1},
    {event::com2_fraction_inc_carry,  Effect::BCD_KHZ_STEP,  var::com2_standby_frequency_bcd,  COM_CHANNEL_KHZ},
    {event::com2_fraction_dec_carry,  Effect::BCD_KHZ_STEP,  var::com2_standby_frequency_bcd,  -COM_CHANNEL_KHZ},
    {event::com2_swap,                Effect::SWAP,          var::com2_active_frequency_bcd,   0,
                                                             var::com2_standby_frequency_bcd},
    {event::nav2_course_inc,          Effect::STEP_DEGREES,  var::nav2_course_deg,             1},
    {event::nav2_course_dec,          Effect::STEP_DEGREES,  var::nav2_course_deg,             -1},
    {event::heading_index_inc,        Effect::STEP_DEGREES,  var::heading_index_deg,           1},
    {event::heading_index_dec,        Effect::STEP_DEGREES,  var::heading_index_deg,           -1},
};
// clang-format on

// A frequency as the simulator's BCD word carries it: four digits of 1XY.ZW MHz, the leading
// 1 implied. Its band is where the tuning steps go round: NAV 108.00 to 117.95, COM 118.000
// to 136.975. COM channels 25 kHz apart show their first two decimals (118.025 is 118.02).
struct Band {
  // Both ends are whole MHz and both belong to the band: a highest of 117 takes in everything
  // below 118.
  int lowest_mhz, highest_mhz;
};

bool is_com_word(uint32_t token) {
  return token == var::com1_active_frequency_bcd.token || token == var::com1_standby_frequency_bcd.token ||
         token == var::com2_active_frequency_bcd.token || token == var::com2_standby_frequency_bcd.token;
}

// Any token that is not one of the four COM words gets the NAV band, so a radio with another band
// needs its own test here before a tuning row may use it.
Band band_of(uint32_t token) { return is_com_word(token) ? Band{118, 136} : Band{108, 117}; }

// The word's frequency in kHz; a digit beyond 9 counts as 9.
int64_t word_khz(double word) {
  // Goes through a signed integer to an unsigned one, so the shifts below work on plain bits.
  const uint32_t w = static_cast<uint32_t>(cockpit::truncate_to<int32_t>(word));
  auto digit = [w](int shift) { return std::min<int64_t>((w >> shift) & 0xF, 9); };
  // The word 0x1802 has the digits 1, 8, 0 and 2: 100 + 10 + 8 gives 118 MHz and the last two give
  // 2 hundredths. The quarter rule below adds the missing 5 kHz, for 118025 in all.
  const int64_t mhz = 100 + 10 * digit(12) + digit(8);
  const int64_t hundredths = 10 * digit(4) + digit(0);
  // Hundredths that end in 2 or 7 occur on the 25 kHz grid alone; channels 50 kHz apart end in 0
  // or 5 and gain nothing.
  const int64_t quarter = hundredths % 5 == 2 ? 5 : 0;  // .x2 and .x7 are .x25 and .x75
  return mhz * 1000 + hundredths * 10 + quarter;
}

// The reverse of word_khz: 118025 gives 18 MHz above 100 and 2 hundredths, packed as 0x1802. The
// last 5 kHz are dropped, and word_khz puts them back. The frequency must lie from 100000 to
// 199999 kHz for each digit to fit its four bits; both bands do.
double khz_word(int64_t khz) {
  const int64_t mhz = khz / 1000 - 100, hundredths = khz % 1000 / 10;
  return static_cast<double>((mhz / 10) << 12 | (mhz % 10) << 8 | (hundredths / 10) << 4 | hundredths % 10);
}

// kHz brought round into the band.
int64_t within_band(int64_t khz, Band band) {
  // The span counts the top MHz in full: 10000 kHz for NAV and 19000 for COM.
  const int64_t lowest = band.lowest_mhz * 1000LL, span = (band.highest_mhz - band.lowest_mhz + 1) * 1000LL;
  // The remainder of a negative number is negative in C++, hence the added span and second
  // remainder. For NAV, 107950 is 50 below the lowest, which becomes 9950 and so 117950.
  return lowest + ((khz - lowest) % span + span) % span;
}

double step_mhz(double word, double steps, Band band) {
  const int64_t khz = within_band(word_khz(word), band);
  return khz_word(within_band(khz + static_cast<int64_t>(steps) * 1000, band));
}

// Steps past a whole MHz carry into it: COM 118.975 plus 25 kHz is 119.000. At the top of the band
// 136.975 goes round to 118.000.
double step_khz(double word, double khz_steps, Band band) {
  return khz_word(within_band(within_band(word_khz(word), band) + static_cast<int64_t>(khz_steps), band));
}

}  // namespace

// The table has static storage, so the span stays valid for the life of the program.
std::span<const EventEffect> event_effects() { return EFFECTS; }

// True means that the table has a row for the event, even if no value changed. With no row it
// returns false and leaves the variables alone.
bool apply_event(Variables& vars, uint32_t event, int32_t argument) {
  bool known = false;
  // The search goes on after a match because an event may own several rows: heading_index_inc
  // turns both the autopilot's heading reference and the heading index. Rows take effect in table
  // order.
  for (const EventEffect& e : EFFECTS) {
    if (e.event.id != event) continue;
    known = true;
    double now = vars.get(e.variable.token);
    if (e.effect == Effect::SWAP) {  // with either side held, neither changes
      const double other = vars.get(e.partner.token);
      // Both values are read before either is written. If one side alone were stored, the two
      // words would show the same frequency and the other would be lost.
      if (vars.is_held(e.variable.token) || vars.is_held(e.partner.token)) continue;
      vars.apply(e.partner.token, now);
      vars.apply(e.variable.token, other);
      continue;
    }
    double next = now;
    switch (e.effect) {
      // Anything but 0 switches off. From 0 the amount is the value for on, with 0 standing for 1;
      // the landing gear handle thus goes between 0 and 16383.
      case Effect::TOGGLE: next = now == 0 ? (e.amount == 0 ? 1 : e.amount) : 0; break;
      // A position of 0 cannot be asked for by argument, since 0 means flip; other arguments are
      // stored as they come.
      case Effect::TOGGLE_OR_SET: next = argument != 0 ? argument : (now == 0 ? 1 : 0); break;
      case Effect::SET: next = e.amount; break;
      // The amount is a factor here, and 0 stands for 1, so rows with amount 0 store the argument
      // unchanged.
      case Effect::SET_ARGUMENT: next = argument * (e.amount == 0 ? 1 : e.amount); break;
      case Effect::STEP: next = now + e.amount; break;
      // Keeps the result from 0 up to but not including 360: 359 + 1 gives 0, and 0 - 1 gives -1,
      // then 359. The outer fmod turns the 360 that an exact 0 would yield back into 0.
      case Effect::STEP_DEGREES: next = std::fmod(std::fmod(now + e.amount, 360.0) + 360.0, 360.0); break;
      // Swaps have already left the loop body above, so this case does no work.
      case Effect::SWAP: break;
      case Effect::BCD_MHZ_STEP: next = step_mhz(now, e.amount, band_of(e.variable.token)); break;
      case Effect::BCD_KHZ_STEP: next = step_khz(now, e.amount, band_of(e.variable.token)); break;
    }
    vars.apply(e.variable.token, next);
  }
  return known;
}

}  // namespace gaugehost

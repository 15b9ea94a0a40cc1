#pragma once

// The flight director's steering: the lateral and pitch laws that turn the modes into pitch and
// bank commands, the hover law and the values they keep; the collective laws are in
// collective_laws.h. steering.cpp alone writes the state; the mode logic asks for its few
// resets through the operations at the end.
//
// Reads (run_flight_director_steering): air_data, attitude.adi_bank, navigation (heading,
// heading index, course, deviations, the "GPS DATA" block), autopilot_panel (SAS bit),
// control_inputs.force_trim_held, the flight director's mode state, and var::on_ground,
// var::airspeed_reference_kt, var::vertical_speed_reference_256ths_mps. Writes the steering
// state, the laws' pitch_reference, bank_reference (coupled) and collective_position, the
// attitude-hold table of the cycle, and the flight director's modes only through the captures
// and losses of transitions.h. Sends event::collective_set while the collective flight
// director is coupled and the force-trim button is not held.
//
// Units: attitudes, headings and commands in degrees, airspeed in knots, vertical speeds in
// ft/min, heights in feet, collective positions in axis units.
//
// A bad sample never stays in the steering, by the rule of the stability laws (laws.h):
//  - every double and float of the steering state, and the collective position, found
//    non-finite returns to 0 as steer() starts and again as it ends;
//  - a non-finite input counts as its last good value (0 until there has been one): steer()
//    keeps them in Steering::last_good, for the cockpit's values, the host's references, the
//    laws' pitch reference and the flight director's preselects, targets and approach height;
//  - the "GPS DATA" block is the exception: a block whose cross-track deviation, desired track
//    or track correction is no number counts as no area navigation at all, as the HSI counts it,
//    and NAV steers the wings level. A last good track could be minutes old and point anywhere.
// A negative airspeed reading counts as 0 throughout the steering and the collective laws, so
// that no gain, bound or limit built on the airspeed can change sign. None of this changes
// anything for finite inputs, or for airspeeds at or above zero.
//
// The laws below steer() work on inputs already made good by it, and do no I/O; the mode
// logic is reached through ModeLogic, which the cockpit forwards to transitions.h.

#include <cstdint>

#include "velorin/fcc/flight_director.h"
#include "velorin/fcc/laws.h"
#include "velorin/fcc/transitions.h"

namespace velorin {

// What one call of the steering reads from the cockpit and the simulator.
struct SteeringInputs {
  double indicated_airspeed = 0;        // kt
  double airspeed_trend = 0;            // kt per second
  double vertical_speed = 0;            // ft/min
  double vertical_acceleration = 0;     // ft/min per second
  double current_altitude = 0;          // ft, barometric
  double radar_altitude = 0;            // ft
  double longitudinal_speed = 0;        // ground speed along the nose, as the air data give it
  double lateral_speed = 0;             // ground speed to the right
  double vertical_velocity = 0;         // ft/s, from the radar height
  double adi_bank = 0;                  // degrees
  double hsi_heading = 0;               // degrees
  double heading_bug = 0;               // degrees, the heading index
  double course = 0;                    // degrees
  double nav_deviation = 0;             // -127 .. 127
  double glideslope_deviation = 0;
  double airspeed_reference = 0;        // kt, var::airspeed_reference_kt
  double vertical_speed_reference = 0;  // 1/256 m/s, var::vertical_speed_reference_256ths_mps
  double on_ground = 0;                 // var::on_ground: not 0 on the ground
  uint16_t autopilot_switches = 0;      // the autopilot panel's switch word
  bool force_trim_held = false;
  // "GPS DATA" while it is bound, else null: an int32 at offset 0, not 0 while a route is
  // followed; doubles at 32 (cross-track deviation, 1.0 full scale, positive right of course),
  // 40 (desired track) and 48 (a correction subtracted from it). Read by NAV only, never held.
  const unsigned char* gps_data_block = nullptr;
};

struct Steering {
  double fd_pitch_command = 0;          // = 0  degrees
  double fd_bank_command = 0;           // = 0  degrees
  double pitch_command_integrator = 0;  // = 0  degrees: built up by the airspeed and V/S laws
  double pitch_lower_limit = 0;         // = 0  degrees: bounds of the airspeed law's command; the
  double pitch_upper_limit = 0;         // = 0  degrees  collective laws move the lower one
  double lateral_integrator = 0;        // = 0  course integrator, and the hover law's lateral one
  double longitudinal_integrator = 0;   // = 0  glide-path integrator, and the hover law's longitudinal one
  float go_around_target = 0;           // = 0  ft/min

  // The last good value of each input, used in place of a non-finite one; steer() alone
  // writes it.
  struct LastGood {
    SteeringInputs inputs;              // the doubles
    double pitch_reference = 0;         // degrees, the laws'
    double approach_height = 0;         // ft
    float hover_height = 0, radio_height = 0, altitude_reference = 0;  // ft
    float speed_target = 0, lateral_speed_target = 0, deceleration_speed_target = 0;
  } last_good;
};

// Read-only view; steering.cpp alone writes it.
extern const Steering& steering;

// The flight director's mode state as the steering sees it, and the captures and losses it
// performs at its points (transitions.h gives what each does). The mode state is read again
// after every one of them, since each may change it; what modes() returns holds until the next
// call of any of them.
class ModeLogic {
 public:
  virtual const FlightDirector& modes() = 0;
  virtual void capture_lateral() = 0;
  virtual bool revert_lost_lateral() = 0;
  virtual void capture_glideslope(FdChannel channel) = 0;
  virtual bool glideslope_usable(FdChannel channel) = 0;
  virtual bool capture_altitude(FdChannel channel, double margin_ft) = 0;
  virtual double approach_height() = 0;
  virtual void set_level_off() = 0;

 protected:
  ~ModeLogic() = default;
};

// One call of the steering, in its order: the lateral capture, the lateral steering (with
// the lateral losses), the pitch glideslope capture, the pitch steering (with level-off, the
// glideslope loss and the altitude capture), the commands copied into the references while
// the cyclic flight director is coupled, then, with a collective mode of 10 or more and SAS not
// selected, the collective glideslope capture and the collective steering. The collective
// event, when there is one, is left in out.
void steer(Steering& s, LawState& laws, AttitudeHoldTable& table, const SteeringInputs& raw,
           ModeLogic& modes, ControlEvents& out);

// The laws. Each reads only its arguments, on inputs already made good.

// Heading wrapped into 0 .. 360 by one turn at most.
double wrap_heading(double deg);
// Bank towards a heading, the short way round, with the gain given, within 10 + 0.1 x IAS.
double bank_to_heading(const SteeringInputs& in, double target_deg, double gain);
// The lateral steering by fd_lateral_mode: the table's bank entries and fd_bank_command.
void lateral_steering(Steering& s, const SteeringInputs& in, ModeLogic& modes, AttitudeHoldTable& table);
// The localizer, back course and VOR laws on the course integrator, and NAV on the route.
double localizer_law(Steering& s, const SteeringInputs& in);
double back_course_law(Steering& s, const SteeringInputs& in);
double vor_law(Steering& s, const SteeringInputs& in);
double nav_law(const SteeringInputs& in);
// The pitch steering by fd_pitch_mode: the table's entries and fd_pitch_command (and, in the
// hover modes, fd_bank_command).
void pitch_steering(Steering& s, double pitch_reference, const SteeringInputs& in, ModeLogic& modes,
                    AttitudeHoldTable& table);
// Airspeed hold: the bounds of the airspeed law, its target, and the command.
void airspeed_hold(Steering& s, const SteeringInputs& in, const FlightDirector& fd);
// The pitch laws on pitch_command_integrator; each returns the pitch command.
double airspeed_law(Steering& s, const SteeringInputs& in, double target_kt);
double vertical_speed_law(Steering& s, const SteeringInputs& in, double target_fpm);
enum class HeightSource { BAROMETRIC, RADAR };
double altitude_law(Steering& s, const SteeringInputs& in, double target_ft, HeightSource source);
// The hover law on ground-speed targets: x along the nose, y to the right.
struct HoverCommands {
  double pitch_deg, bank_deg;
};
HoverCommands hover_law(Steering& s, const SteeringInputs& in, double x, double y);
// The glideslope pitch law, with the signal usable: the approach height after level-off,
// else the glide path.
double glideslope_pitch_law(Steering& s, const SteeringInputs& in, bool level_off, double approach_height_ft);
// The go-around's climb on the cyclic.
double go_around_pitch_law(Steering& s, const SteeringInputs& in);
// A negative airspeed reading counts as 0.
double airspeed_kt(const SteeringInputs& in);
// The simulator's vertical-speed reference in ft/min.
double vertical_speed_reference_fpm(const SteeringInputs& in);

// The flight-director steering, run by the cycle while the autopilot is engaged and the cyclic
// flight director is on: reads the cockpit, runs steer() with the flight director's mode logic
// and sends the collective event it leaves.
void run_flight_director_steering(LawState& laws, AttitudeHoldTable& table);

// The resets the mode logic makes.
void zero_hover_integrators();      // lateral_integrator and longitudinal_integrator
void zero_longitudinal_integrator();
void zero_steering_commands();      // fd_pitch_command, fd_bank_command, pitch_command_integrator
void open_airspeed_pitch_limits();  // pitch_lower_limit -15, pitch_upper_limit +15

}  // namespace velorin

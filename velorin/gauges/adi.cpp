// ADI_primary and ADI_standby: the two attitude indicators, and the owners of the attitude and
// of the module's tick counter.
// Reads var::pitch_attitude_deg and var::bank_attitude_deg (both horizons),
// var::turn_ball_position (both inclinometers), var::tick_count (the standby bank pointer);
// electrical.dc1_volts, dc2_volts and dc2_peak_volts (the standby battery);
// overhead.standby_horizon; flight_director.cyclic_fd; steering.fd_pitch_command, fd_bank_command.
// Writes attitude (this file alone); draws the standby battery down through
// the power panel's drain_standby_battery while the standby horizon runs on it.

#include "velorin/fcc/flight_director.h"
#include "velorin/fcc/steering.h"
#include "velorin/gauges/attitude.h"
#include "velorin/gauges/electrical.h"
#include "velorin/gauges/kit.h"
#include "velorin/gauges/overhead.h"

namespace velorin {
namespace {

constinit Attitude state = {};

// Callbacks, defined below the tables.
SpriteCallback primary_ball_pitch, primary_ball_bank, standby_ball_pitch, standby_ball_bank;
NeedleCallback primary_bank_pointer, standby_bank_pointer;
SliderCallback inclinometer, pitch_command_bar, roll_command_bar;
IconCallback primary_att_flag, fd_flag, standby_att_flag;

// clang-format off
// The bank pointer's scale: -180 straight down, round through the left to 0 at the top, on
// through the right to 180 down again; the value is the bank in degrees.
NONLINEARITY bank_marks[] = {
//   face pixel   bank
    {{139, 277},  -180},
    {{139, 16},   0},
    {{140, 277},  180},
};

// Each element the child of the one above, but the two flags, both children of the roll bar.
GAUGE_TREE(primary_tree, {
//  depth name           element: bitmap, face position, pivot or texture centre; then variables, callbacks
    {0,                  image(0x1800)},                                          // face
    {1, "ball",          sprite(0x1810, at{42, 49}, centre{139, 146})             // horizon ball
                             .y(var::pitch_attitude_deg, 2.8).rotation(var::bank_attitude_deg, 1)
                             .calls_y(primary_ball_pitch).calls_rotation(primary_ball_bank)},
    {2, "bank_pointer",  needle(0x1830, at{139, 146}, pivot{-84, 22})
                             .marks(bank_marks).calls(primary_bank_pointer)},
    {3, "inclinometer",  slider(0x1820, at{132, 271})                             // the ball
                             .x(var::turn_ball_position).calls_x(inclinometer)},
    {4, "pitch_bar",     slider(0x1870, at{85, 146}).calls_y(pitch_command_bar)}, // FD pitch command
    {5, "roll_bar",      slider(0x1860, at{139, 90}).calls_x(roll_command_bar)},  // FD roll command
    {6, "att_flag",      icon(0x1840, at{96, 15}, images{1}).calls(primary_att_flag)},
    {6, "fd_flag",       icon(0x1850, at{25, 184}, images{1}).calls(fd_flag)},
});

MOUSE_LIST(primary_mouse, {
    parent(),
    end_parent(),
});

// The same instrument on its own battery, without flight-director bars; a chain as above.
GAUGE_TREE(standby_tree, {
//  depth name           element
    {0,                  image(0x1800)},                                          // face
    {1, "inclinometer",  slider(0x1820, at{132, 271})
                             .x(var::turn_ball_position).calls_x(inclinometer)},
    {2, "ball",          sprite(0x1810, at{42, 49}, centre{139, 146})
                             .y(var::pitch_attitude_deg, 2.8).rotation(var::bank_attitude_deg, 1)
                             .calls_y(standby_ball_pitch).calls_rotation(standby_ball_bank)},
    {3, "bank_pointer",  needle(0x1830, at{139, 146}, pivot{-84, 22}).var(var::tick_count)
                             .marks(bank_marks).calls(standby_bank_pointer)},
    {4, "att_flag",      icon(0x1840, at{96, 15}, images{1}).calls(standby_att_flag)},
});

MOUSE_LIST(standby_mouse, {
    parent(),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(ADI_primary, primary_tree, primary_mouse);
GAUGE_HEADER(ADI_standby, standby_tree, standby_mouse);

constinit const Attitude& attitude = state;

namespace {

constexpr float GYRO_MIN_VOLTS = 23.5f;     // either bus above this runs the gyros
constexpr float FD_BUS2_MIN_VOLTS = 25.5f;  // bus 2 alone must be above this for the FD bars
constexpr float STANDBY_MIN_VOLTS = 16;     // the standby horizon stops at or below this
constexpr double BALL_PITCH_OFFSET_DEG = 4;  // the horizon ball sits 4 degrees off the pitch
constexpr double SLIP_PER_PIXEL = 3.85;     // host slip units per pixel of the ball
constexpr double SLIP_TRAVEL = 23;          // pixels either way of the tube's middle
constexpr double PITCH_BAR_GAIN = 4.2;      // pixels per degree of pitch command
constexpr double ROLL_BAR_GAIN = 2.1;       // pixels per degree of bank command
constexpr double BAR_TRAVEL = 63;           // pixels either way
constexpr int32_t DRAIN_STEP_TICKS = 34;    // a drain step once more ticks than this have passed
constexpr double DRAIN_VOLTS_PER_TICK = 0.0005;
constexpr double FLAG_HIDDEN = -1;          // a one-image flag draws nothing
constexpr double FLAG_SHOWN = 0;

bool gyros_powered() {
  return electrical.dc1_volts > GYRO_MIN_VOLTS || electrical.dc2_volts > GYRO_MIN_VOLTS;
}

// The horizons show the host's bank negated, going round once below -180.
double shown_bank(double host_bank) {
  double bank = -host_bank;
  if (bank < -180) bank += 360;
  return bank;
}

double command_bar(double command, double shown, double gain) {
  if (flight_director.cyclic_fd == 0) return 0;
  return truncate_to<int32_t>(limit((command - shown) * gain, -BAR_TRAVEL, BAR_TRAVEL));
}

// Without power the primary gyro topples, a little of the way towards pitch -10 and bank 120
// every frame.
double GAUGE_CALL primary_ball_pitch(ELEMENT_SPRITE* e) {
  if (gyros_powered()) {
    state.adi_bank = shown_bank(e->rotation_source.value);
    state.adi_pitch = e->y_source.value;
  } else {
    state.adi_pitch += (-10 - state.adi_pitch) / 500;
    state.adi_bank += (120 - state.adi_bank) / 2000;
  }
  return state.adi_pitch - BALL_PITCH_OFFSET_DEG;
}

double GAUGE_CALL primary_ball_bank(ELEMENT_SPRITE*) { return state.adi_bank; }

double GAUGE_CALL primary_bank_pointer(ELEMENT_NEEDLE*) { return -state.adi_bank; }

double GAUGE_CALL inclinometer(ELEMENT_SLIDER* e) {
  return limit(e->x_source.value / SLIP_PER_PIXEL, -SLIP_TRAVEL, SLIP_TRAVEL);
}

double GAUGE_CALL pitch_command_bar(ELEMENT_SLIDER*) {
  return command_bar(steering.fd_pitch_command, state.adi_pitch, PITCH_BAR_GAIN);
}

double GAUGE_CALL roll_command_bar(ELEMENT_SLIDER*) {
  return command_bar(steering.fd_bank_command, state.adi_bank, ROLL_BAR_GAIN);
}

double GAUGE_CALL primary_att_flag(ELEMENT_ICON*) { return gyros_powered() ? FLAG_HIDDEN : FLAG_SHOWN; }

double GAUGE_CALL fd_flag(ELEMENT_ICON*) {
  const bool powered = electrical.dc1_volts > GYRO_MIN_VOLTS || electrical.dc2_volts > FD_BUS2_MIN_VOLTS;
  return powered ? FLAG_HIDDEN : FLAG_SHOWN;
}

bool standby_on_battery() {
  return overhead.standby_horizon != 0 && electrical.dc2_peak_volts > STANDBY_MIN_VOLTS;
}

// The standby horizon keeps the module's tick count, and while it runs on its battery draws it
// down by 0.0005 V a tick, a step each time more than 34 ticks have passed.
double GAUGE_CALL standby_bank_pointer(ELEMENT_NEEDLE* e) {
  state.tick_count = truncate_to<int32_t>(e->source.value);
  if (state.standby_drain_tick < 0) {
    state.standby_drain_tick = state.tick_count;
  } else {
    const int32_t ticks = cockpit::tick_diff(state.tick_count, state.standby_drain_tick);
    if (electrical.dc2_peak_volts > 0 && ticks > DRAIN_STEP_TICKS) {
      drain_standby_battery(static_cast<float>(ticks * DRAIN_VOLTS_PER_TICK));
      state.standby_drain_tick = state.tick_count;
    }
  }
  return -state.standby_bank;
}

double GAUGE_CALL standby_ball_bank(ELEMENT_SPRITE*) { return state.standby_bank; }

// On mains the standby horizon follows the attitude; switched to its battery it goes on
// following while the battery holds above 16 V, then freezes; switched off without mains it
// creeps to bank -120 and pitch 40 and stays there.
double GAUGE_CALL standby_ball_pitch(ELEMENT_SPRITE* e) {
  if (gyros_powered()) {
    state.standby_bank = shown_bank(e->rotation_source.value);
    state.standby_pitch = e->y_source.value;
    state.standby_drain_tick = -1;
  } else if (overhead.standby_horizon != 0) {
    if (electrical.dc2_peak_volts > STANDBY_MIN_VOLTS) {
      state.standby_bank = shown_bank(e->rotation_source.value);
      state.standby_pitch = e->y_source.value;
    }
  } else {
    if (state.standby_bank > -120) state.standby_bank -= 0.1;
    if (state.standby_pitch < 40) state.standby_pitch += 0.01;
    state.standby_drain_tick = -1;
  }
  return state.standby_pitch - BALL_PITCH_OFFSET_DEG;
}

double GAUGE_CALL standby_att_flag(ELEMENT_ICON*) {
  return gyros_powered() || standby_on_battery() ? FLAG_HIDDEN : FLAG_SHOWN;
}

}  // namespace
}  // namespace velorin

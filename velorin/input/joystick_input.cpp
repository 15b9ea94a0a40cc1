// The joysticks and the keyboard, read through the device layer (input_devices.h).
// Reads control_config (bindings, reversals, null zones). Writes control_inputs and the input
// devices (this file alone). Sends the view, brake, gear and switch events, and presses the
// panel buttons and beep trim through the flight-control computer's functions.

#include "velorin/input/joystick_input.h"

#include <array>
#include <utility>

#include "framework/helpers.h"
#include "framework/simulator.h"
#include "velorin/fcc/beep_trim.h"
#include "velorin/fcc/panel_buttons.h"
#include "velorin/input/control_config.h"
#include "velorin/input/input_devices.h"

namespace velorin {
namespace {

namespace event = sim::event;
using devices::Device;
using devices::Next;
using F = ControlFunction;

constexpr uint8_t DOWN = 0x80;  // a button or key byte with this bit set is down
constexpr int32_t HAT_CENTRED = -1;
constexpr double YAW_STEP_MAX = 640;  // axis units a poll the pedals move towards their target
constexpr double COLLECTIVE_MIDDLE = 8192;
constexpr int32_t BRAKES_APPLIED = 0x4000;

// While either Ctrl or either Shift is down the keys act on the simulator, not on the toggles.
constexpr uint8_t MODIFIER_KEYS[] = {157, 29, 54, 42};  // right Ctrl, left Ctrl, right Shift, left Shift

struct InputDevices {
  devices::Service* service = nullptr;                                 // = null
  std::array<Device*, MAX_JOYSTICKS> joysticks{};                      // = null  by joystick number
  int joystick_count = 0;                                              // = 0  0 .. 4
  Device* keyboard = nullptr;                                          // = null
  bool keyboard_ready = false;                                         // = false  created, data format set
  devices::KeyState prev_key_state{};                                  // = 0  key bytes of the last poll
  std::array<devices::JoystickState, MAX_JOYSTICKS> prev_joy_state{};  // = 0  by joystick number
};

constinit ControlInputs state = {};
constinit InputDevices input = {};

// clang-format off
// The eight hat directions, 45 degrees apart clockwise from straight ahead.
struct ViewRow {
  int32_t hat;  // hundredths of a degree
  sim::Event pan;
  sim::Event snap;
};
constexpr ViewRow VIEWS[] = {
    // hat   pan                             snap
    {0,      event::view_pan_forward,        event::view_snap_forward},
    {4500,   event::view_pan_forward_right,  event::view_snap_forward_right},
    {9000,   event::view_pan_right,          event::view_snap_right},
    {13500,  event::view_pan_back_right,     event::view_snap_back_right},
    {18000,  event::view_pan_back,           event::view_snap_back},
    {22500,  event::view_pan_back_left,      event::view_snap_back_left},
    {27000,  event::view_pan_left,           event::view_snap_left},
    {31500,  event::view_pan_forward_left,   event::view_snap_forward_left},
};
// clang-format on

// A hat between two of the eight directions moves no view.
const ViewRow* view_towards(int32_t hat) {
  for (const ViewRow& row : VIEWS)
    if (row.hat == hat) return &row;
  return nullptr;
}

void pan_view(int32_t hat) {
  if (const ViewRow* row = view_towards(hat)) sim::send(row->pan);
}

void snap_view(int32_t hat) {
  if (const ViewRow* row = view_towards(hat)) sim::send(row->snap);
}

// clang-format off
// The keyboard toggles in the order a poll tries them; each presses what its panel control
// does.
struct ToggleRow {
  KeyToggle toggle;
  void (*press)();
};
constexpr ToggleRow TOGGLES_IN_ORDER[] = {
    {TOGGLE_CYCL_FD,  [] { sim::send(event::flight_director_toggle); }},
    {TOGGLE_COLL_FD,  [] { sim::send(event::collective_fd_switch_toggle); }},
    {TOGGLE_COUPLER,  [] { press_coupler_button(CouplerButton::CYCLIC_COUPLE); }},
    {TOGGLE_AP_LANE1, press_lane1},
    {TOGGLE_AP_LANE2, press_lane2},
    {TOGGLE_SAS_ASE,  press_sas_ase},
    {TOGGLE_FD_AS,    [] { press_coupler_button(CouplerButton::AIRSPEED); }},
    {TOGGLE_FD_VS,    [] { press_coupler_button(CouplerButton::VERTICAL_SPEED); }},
    {TOGGLE_FD_ALT,   [] { press_coupler_button(CouplerButton::ALTITUDE); }},
    {TOGGLE_FD_HDG,   [] { press_coupler_button(CouplerButton::HEADING); }},
    {TOGGLE_FD_NAV,   [] { press_coupler_button(CouplerButton::NAV); }},
    {TOGGLE_FD_GS,    [] { press_coupler_button(CouplerButton::GLIDESLOPE); }},
    {TOGGLE_FD_LOC,   [] { press_coupler_button(CouplerButton::LOCALIZER); }},
    {TOGGLE_FD_BC,    [] { press_coupler_button(CouplerButton::BACK_COURSE); }},
    {TOGGLE_FD_VOR,   [] { press_coupler_button(CouplerButton::VOR1); }},
    {TOGGLE_FD_HHT,   [] { press_coupler_button(CouplerButton::HOVER_HEIGHT); }},
    {TOGGLE_FD_HOV,   [] { press_coupler_button(CouplerButton::HOVER); }},
    {TOGGLE_FD_TUP,   [] { press_coupler_button(CouplerButton::TRANSITION_UP); }},
    {TOGGLE_FD_TDWN,  [] { press_coupler_button(CouplerButton::TRANSITION_DOWN); }},
    {TOGGLE_FD_CRHT,  [] { press_coupler_button(CouplerButton::CRUISE_HEIGHT); }},
    {TOGGLE_FD_GSPD,  [] { press_coupler_button(CouplerButton::GROUND_SPEED); }},
};
// clang-format on

bool reversed(uint32_t flag) { return (control_config.input_flags & flag) != 0; }

// The null zone cut out of an axis value: nothing within `zone` of the centre, the travel
// beyond it counted from the zone's edge.
double cut_null_zone(double value, int32_t zone) {
  const double edge = zone;
  if (value > edge) return value - edge;
  if (value < -edge) return value + edge;
  return 0;
}

void handle_axis(int32_t axis, int16_t code) {
  const double v = static_cast<double>(static_cast<float>(axis));
  switch (static_cast<F>(code)) {
    case F::CYCLIC_PITCH:
      state.stick_pitch =
          cut_null_zone(reversed(input_flag::REVERSE_PITCH) ? v : -v, control_config.null_zone_pitch);
      break;
    case F::CYCLIC_ROLL:
      state.stick_roll =
          cut_null_zone(reversed(input_flag::REVERSE_ROLL) ? v : -v, control_config.null_zone_roll);
      break;
    case F::YAW: {
      // The pedals work the other way round from the stick, and move at most 640 a poll.
      const double w = reversed(input_flag::REVERSE_YAW) ? -v : v;
      const double target = -cut_null_zone(w, control_config.null_zone_yaw);
      state.pedal_yaw += cockpit::limit(target - state.pedal_yaw, -YAW_STEP_MAX, YAW_STEP_MAX);
      break;
    }
    case F::COLLECTIVE:
      state.collective_input =
          reversed(input_flag::REVERSE_COLLECTIVE) ? v / 2 + COLLECTIVE_MIDDLE : COLLECTIVE_MIDDLE - v / 2;
      break;
    default: break;
  }
}

// With the pan modifier held every hat pans the view.
void handle_hat(int32_t now, int32_t before, int16_t code) {
  if (state.pan_modifier_held != 0) return pan_view(now);
  switch (static_cast<F>(code)) {
    case F::BEEP_TRIM: beep_trim(now); break;
    case F::PAN_VIEW: pan_view(now); break;
    case F::SNAP_VIEW:
      if (now == HAT_CENTRED && before != HAT_CENTRED)
        sim::send(event::view_reset);
      else
        snap_view(now);
      break;
    default: break;
  }
}

// A look button holds its view while it is down and gives the normal view back when let go.
void look(uint8_t now, bool released, sim::Event view) {
  if (now != 0)
    sim::send(view);
  else if (released)
    sim::send(event::view_reset);
}

// `now` and `before` are the button's 0x80 bit in this poll and the last.
void handle_button(uint8_t now, uint8_t before, int16_t code) {
  const bool pressed = now != 0 && before == 0;
  const bool released = now == 0 && before != 0;
  const auto f = static_cast<F>(code);
  switch (f) {
    case F::FORCE_TRIM_RELEASE: state.force_trim_held = now; break;
    case F::TOGGLE_CYCL_FD:
      if (pressed) sim::send(event::flight_director_toggle);
      break;
    case F::TOGGLE_COLL_FD:
      if (pressed) sim::send(event::collective_fd_switch_toggle);
      break;
    case F::TOGGLE_COUPLER:
      if (pressed) sim::send(event::autopilot_master_toggle);
      break;
    case F::TOGGLE_LANDING_GEAR:
      if (pressed) sim::send(event::landing_gear_toggle);
      break;
    case F::GO_AROUND:
      if (pressed) state.go_around_request = 1;
      break;
    case F::BRAKES:
      if (now != 0)
        sim::send(event::brakes_set, BRAKES_APPLIED);
      else if (released)
        sim::send(event::brakes_set, 0);
      break;
    case F::LOOK_DOWN: look(now, released, event::view_snap_forward); break;
    default:
      if (f >= F::LOOK_FORWARD && f <= F::LOOK_FORWARD_LEFT)
        look(now, released, VIEWS[code - static_cast<int16_t>(F::LOOK_FORWARD)].snap);
      break;
  }
}

// A device that reports lost input is acquired a second time at once.
void reacquire(Device* device) {
  if (devices::acquire(device) == devices::INPUT_LOST) devices::acquire(device);
}

// A device whose poll or read fails is acquired again and sits this frame out; the other
// devices are still read.
void poll_keyboard() {
  Device* keyboard = input.keyboard;
  if (keyboard == nullptr || !input.keyboard_ready) return;
  if (devices::failed(devices::poll(keyboard))) return reacquire(keyboard);
  devices::KeyState keys{};
  if (devices::failed(devices::read_keyboard(keyboard, keys))) return;
  for (uint8_t modifier : MODIFIER_KEYS)
    if ((keys[modifier] & DOWN) != 0) return;
  // A key fires its first toggle once per press: a second toggle on the same key sees the
  // byte this poll has already copied.
  for (const ToggleRow& row : TOGGLES_IN_ORDER) {
    const uint8_t k = control_config.key_bindings[static_cast<size_t>(row.toggle)];
    if (k == 0) continue;
    if ((keys[k] & DOWN) != 0 && input.prev_key_state[k] != DOWN) row.press();
    input.prev_key_state[k] = keys[k];
  }
  if (const uint8_t k = control_config.key_bindings[static_cast<size_t>(PAN_MODIFIER)]; k != 0)
    state.pan_modifier_held = static_cast<uint8_t>(keys[k] & DOWN);
}

void poll_joystick(int number) {
  Device* joystick = input.joysticks[static_cast<size_t>(number)];
  if (joystick == nullptr) return;
  if (devices::failed(devices::poll(joystick))) return reacquire(joystick);
  devices::JoystickState now{};
  if (devices::failed(devices::read_joystick(joystick, now))) return;
  devices::JoystickState& before = input.prev_joy_state[static_cast<size_t>(number)];
  const auto& codes = control_config.device_bindings[static_cast<size_t>(number)].codes;
  for (int slot = 0; slot < INPUT_SLOTS; ++slot) {
    const int16_t code = codes[static_cast<size_t>(slot)];
    if (code == 0) continue;
    if (slot < input_slot::POV0) {
      handle_axis(now.axes[slot], code);
    } else if (slot < input_slot::BUT1) {
      handle_hat(now.hats[slot - input_slot::POV0], before.hats[slot - input_slot::POV0], code);
    } else {
      const int button = slot - input_slot::BUT1;
      handle_button(static_cast<uint8_t>(now.buttons[button] & DOWN),
                    static_cast<uint8_t>(before.buttons[button] & DOWN), code);
    }
  }
  before = now;
}

Next take_joystick(const devices::Attached& attached, void*) {
  if (input.joystick_count == MAX_JOYSTICKS) return Next::STOP;  // a fifth is not even created
  Device* joystick = devices::create_device(input.service, attached);
  if (joystick == nullptr) return Next::STOP;
  input.joysticks[static_cast<size_t>(input.joystick_count++)] = joystick;
  return Next::GO_ON;
}

Next take_keyboard(const devices::Attached& attached, void*) {
  if (attached.subtype != devices::KEYBOARD_SUBTYPE) return Next::GO_ON;
  input.keyboard = devices::create_device(input.service, attached);
  input.keyboard_ready = input.keyboard != nullptr;
  return Next::STOP;
}

// A range the axis refuses ends the setting of that joystick's axes.
Next set_range(Device* joystick, const devices::Object& object, void*) {
  if (!object.axis) return Next::GO_ON;
  return devices::failed(devices::set_axis_range(joystick, object.id, devices::AXIS_MIN, devices::AXIS_MAX))
             ? Next::STOP
             : Next::GO_ON;
}

void release_device(Device*& device) {
  if (device == nullptr) return;
  devices::unacquire(device);
  devices::release(std::exchange(device, nullptr));
}

}  // namespace

constinit const ControlInputs& control_inputs = state;

// Nothing is acquired here: the first poll of each device fails and acquires it.
void open_input() {
  close_input();
  input.service = devices::create_service();
  if (input.service == nullptr) return;
  if (!devices::enumerate_devices(input.service, devices::DeviceClass::JOYSTICK, take_joystick, nullptr))
    return;
  if (!devices::enumerate_devices(input.service, devices::DeviceClass::KEYBOARD, take_keyboard, nullptr))
    input.keyboard_ready = false;
  if (input.keyboard_ready) {
    if (devices::failed(devices::set_data_format(input.keyboard, devices::DataFormat::KEYBOARD)))
      input.keyboard_ready = false;
    else
      devices::set_cooperative_level(input.keyboard);
  }
  for (int i = 0; i < input.joystick_count; ++i) {
    Device* joystick = input.joysticks[static_cast<size_t>(i)];
    if (devices::failed(devices::set_data_format(joystick, devices::DataFormat::JOYSTICK))) break;
    devices::set_cooperative_level(joystick);
    if (!devices::enumerate_objects(joystick, set_range, nullptr)) break;
  }
}

void poll_input() {
  poll_keyboard();
  for (int i = 0; i < input.joystick_count; ++i) poll_joystick(i);
}

void close_input() {
  for (Device*& joystick : input.joysticks) release_device(joystick);
  input.joystick_count = 0;
  release_device(input.keyboard);
  input.keyboard_ready = false;
  if (input.service != nullptr) devices::release_service(std::exchange(input.service, nullptr));
}

bool take_go_around_request() {
  const bool requested = state.go_around_request != 0;
  state.go_around_request = 0;
  return requested;
}

}  // namespace velorin

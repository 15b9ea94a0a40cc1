#pragma once

// Our host's replacement for the input service a module reads joysticks and keys through: up
// to five joysticks and one keyboard that a scenario attaches, moves and detaches, offered to
// native modules as the named block host_input::BLOCK_NAME (framework/host_input.h). The
// Windows build keeps the same devices for the scenario's sake, but its modules read the
// operating system's own.
//
// A device behaves as DirectInput's: it is reported while attached, a module's device object
// must be acquired before it can be polled and read (a poll of an unacquired device fails), a
// lost device (detached, or failing on the card's word) loses its acquisition and reports
// INPUT_LOST, and acquiring a detached device fails the same way. A device attached again is
// at rest: axes centred (0), hats centred (-1), buttons and keys up.

#include <array>
#include <cstdint>
#include <string_view>

#include "framework/host_input.h"

namespace gaugehost {

class InputService {
 public:
  static constexpr int JOYSTICKS = 5;  // numbered 0 .. 4 in the order they are reported
  static constexpr int32_t AXIS_LIMIT = 16383;
  static constexpr int32_t HAT_CENTRED = -1;
  static constexpr int32_t HAT_LIMIT = 35999;  // hundredths of a degree
  static constexpr int AXES = 8;
  static constexpr int HATS = 4;
  static constexpr int BUTTONS = 128;  // numbered 1 .. 128
  static constexpr int KEYS = 255;     // key numbers 1 .. 255

  // What a card can make fail, and for how long.
  enum class Operation { POLL, ACQUIRE, READ };
  enum class Failing { NEVER, ONCE, ALWAYS };

  struct Device : host_input::Device {
    bool keyboard = false;
    bool attached = false;
    bool acquired = false;             // by the module's device object
    std::array<Failing, 3> failing{};  // by Operation
    host_input::JoystickState joystick{};
    std::array<uint8_t, host_input::KEYBOARD_STATE_SIZE> keys{};

    void attach();
    void detach();
    void set_axis(int axis, int32_t value) { joystick.axes[axis] = value; }
    void set_hat(int hat, int32_t value) { joystick.hats[hat] = value; }
    void set_button(int number, bool down) { joystick.buttons[number - 1] = down ? 0x80 : 0; }
    void set_key(int key, bool down) { keys[static_cast<size_t>(key)] = down ? 0x80 : 0; }
    void fail(Operation operation, Failing failing_how) {
      failing[static_cast<size_t>(operation)] = failing_how;
    }

    // What the module's calls do.
    int32_t create() const;
    int32_t poll();
    int32_t acquire();
    int32_t read(void* state, uint32_t size);
    int32_t unacquire();
    int32_t release();

   private:
    bool fails(Operation operation);
  };

  InputService();
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  Device& joystick(int number) { return joysticks_[static_cast<size_t>(number)]; }
  Device& keyboard() { return keyboard_; }

  // The record the host registers under host_input::BLOCK_NAME.
  const host_input::Record& record() const { return record_; }
  int32_t enumerate(int32_t device_class, host_input::FoundFunction found, void* context);

  // An axis by the name a control configuration gives it (X, Y, Z, rX, rY, rZ, SLIDER0,
  // SLIDER1), a key by its name (the configuration's KEYB_F5 ..., and KEYB_LCTRL, KEYB_RCTRL,
  // KEYB_LSHIFT, KEYB_RSHIFT); -1 for no such name.
  static int axis_index(std::string_view name);
  static int key_number(std::string_view name);

 private:
  host_input::Record record_;
  std::array<Device, JOYSTICKS> joysticks_;
  Device keyboard_;
};

}  // namespace gaugehost

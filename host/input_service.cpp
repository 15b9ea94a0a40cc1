/*
 * Presents up to five simulated joysticks and a keyboard to native modules through a record of
 * plain function pointers. A module enumerates devices with a callback, gets Device pointers, and
 * then creates, acquires, polls and reads through the same record; the on_ functions turn those
 * calls into methods. The scenario side changes the same Device objects directly, so a read copies
 * whatever state was set last. Attachment, acquisition and planned failures decide what poll,
 * acquire and read return.
 */
#include "host/input_service.h"

#include <cstring>

namespace gaugehost {
namespace {

using host_input::FAILED;
using host_input::INPUT_LOST;
using host_input::NOT_ACQUIRED;
using host_input::OK;

constexpr uint32_t JOYSTICK_SUBTYPE = 0;  // not looked at: only a keyboard's is

// The downcast holds because enumerate hands out InputService::Device objects, and a module passes
// the same pointers back.
InputService::Device* own(host_input::Device* device) { return static_cast<InputService::Device*>(device); }

int32_t GAUGE_CALL on_enumerate(void* service, int32_t device_class, host_input::FoundFunction found,
                                void* context) {
  return static_cast<InputService*>(service)->enumerate(device_class, found, context);
}
int32_t GAUGE_CALL on_create(host_input::Device* d) { return own(d)->create(); }
int32_t GAUGE_CALL on_poll(host_input::Device* d) { return own(d)->poll(); }
int32_t GAUGE_CALL on_acquire(host_input::Device* d) { return own(d)->acquire(); }
int32_t GAUGE_CALL on_read(host_input::Device* d, void* state, uint32_t size) {
  return own(d)->read(state, size);
}
int32_t GAUGE_CALL on_unacquire(host_input::Device* d) { return own(d)->unacquire(); }
int32_t GAUGE_CALL on_release(host_input::Device* d) { return own(d)->release(); }

constexpr const char* AXIS_NAMES[InputService::AXES] = {"X",  "Y",  "Z",       "rX",
                                                        "rY", "rZ", "SLIDER0", "SLIDER1"};

struct KeyName {
  const char* name;
  int key;
};
// The control configuration's key names, and the four that hold the toggles back.
constexpr KeyName KEY_NAMES[] = {
#define KEY_NAME(name, key) {#name, key},
#include "velorin/input/key_names.def"
#undef KEY_NAME
    {"KEYB_LCTRL", 29}, {"KEYB_RCTRL", 157}, {"KEYB_LSHIFT", 42}, {"KEYB_RSHIFT", 54},
};

}  // namespace

// Planned failures in failing are left alone, so one set before the device is attached still takes
// effect.
void InputService::Device::attach() {
  attached = true;
  acquired = false;
  joystick = {};
  // Zero is a valid hat direction, so clearing the state is not enough: each hat must be set to
  // centred.
  for (int32_t& hat : joystick.hats) hat = HAT_CENTRED;
  keys = {};
}

void InputService::Device::detach() {
  attached = false;
  acquired = false;
}

// A ONCE entry is used up by the call that asks. Callers test attached first, so a detached device
// short-circuits and keeps its planned failure for later.
bool InputService::Device::fails(Operation operation) {
  Failing& f = failing[static_cast<size_t>(operation)];
  if (f == Failing::NEVER) return false;
  if (f == Failing::ONCE) f = Failing::NEVER;
  return true;
}

int32_t InputService::Device::create() const { return attached ? OK : FAILED; }

// A loss also drops the acquisition: after one failed poll of an attached device, the next gives
// NOT_ACQUIRED until the module acquires again.
int32_t InputService::Device::poll() {
  if (!attached || fails(Operation::POLL)) {
    acquired = false;
    return INPUT_LOST;
  }
  return acquired ? OK : NOT_ACQUIRED;
}

int32_t InputService::Device::acquire() {
  if (!attached || fails(Operation::ACQUIRE)) return INPUT_LOST;
  acquired = true;
  return OK;
}

int32_t InputService::Device::read(void* state, uint32_t size) {
  if (!attached || fails(Operation::READ)) {
    acquired = false;
    return INPUT_LOST;
  }
  if (!acquired) return NOT_ACQUIRED;
  if (keyboard) {
    // A wrong size gives FAILED but keeps the acquisition, unlike a lost device.
    if (size != keys.size()) return FAILED;
    std::memcpy(state, keys.data(), keys.size());
  } else {
    if (size != sizeof joystick) return FAILED;
    std::memcpy(state, &joystick, sizeof joystick);
  }
  return OK;
}

int32_t InputService::Device::unacquire() {
  acquired = false;
  return OK;
}

// The service owns the device, so nothing is freed here and the module may acquire it again.
int32_t InputService::Device::release() {
  acquired = false;
  return OK;
}

InputService::InputService() {
  record_ = {host_input::VERSION,
             sizeof(host_input::Record),
             this,
             on_enumerate,
             on_create,
             on_poll,
             on_acquire,
             on_read,
             on_unacquire,
             on_release};
  for (Device& j : joysticks_) j.record = &record_;
  keyboard_.record = &record_;
  keyboard_.keyboard = true;
}

int32_t InputService::enumerate(int32_t device_class, host_input::FoundFunction found, void* context) {
  if (device_class == host_input::KEYBOARD) {
    if (keyboard_.attached) found(&keyboard_, host_input::KEYBOARD_SUBTYPE, context);
    return OK;
  }
  if (device_class != host_input::JOYSTICK) return FAILED;
  // A callback result of 0 ends the search and still counts as OK. With slots 1 and 3 attached,
  // the callback sees those two in that order, with no call for the empty slots.
  for (Device& j : joysticks_)
    if (j.attached && found(&j, JOYSTICK_SUBTYPE, context) == 0) break;
  return OK;
}

int InputService::axis_index(std::string_view name) {
  for (int i = 0; i < AXES; ++i)
    if (name == AXIS_NAMES[i]) return i;
  return -1;
}

int InputService::key_number(std::string_view name) {
  for (const KeyName& k : KEY_NAMES)
    if (name == k.name) return k.key;
  return -1;
}

}  // namespace gaugehost

#pragma once

// The input service the joystick and keyboard input reads its devices through, as a few plain
// calls: DirectInput 7 in the Windows build (input_devices_directinput.cpp), our host's
// replacement natively (input_devices_host.cpp, through framework/host_input.h). Both deliver
// the same records and result codes, so the input code above is the same on both platforms.
// The layer keeps nothing: the service and device objects belong to whoever created them.

#include <array>
#include <cstdint>

#include "framework/host_input.h"

namespace velorin::devices {

// DirectInput's result codes: negative is a failure.
using Result = int32_t;
constexpr bool failed(Result r) { return r < 0; }
inline constexpr Result INPUT_LOST = host_input::INPUT_LOST;  // acquiring must be tried again

using JoystickState = host_input::JoystickState;
using KeyState = std::array<uint8_t, host_input::KEYBOARD_STATE_SIZE>;  // by key number

inline constexpr uint32_t KEYBOARD_SUBTYPE = host_input::KEYBOARD_SUBTYPE;
inline constexpr int32_t AXIS_MIN = -16383;
inline constexpr int32_t AXIS_MAX = 16383;

struct Service;  // the input service object
struct Device;   // one device object: a joystick or a keyboard

enum class DeviceClass { JOYSTICK, KEYBOARD };
enum class DataFormat { JOYSTICK, KEYBOARD };  // JoystickState, KeyState

// What an enumeration does after each device or object it reports.
enum class Next { GO_ON, STOP };

// An attached device as an enumeration reports it, valid during that report only.
struct Attached {
  const void* identity;  // what create_device needs to open it
  uint32_t subtype;      // KEYBOARD_SUBTYPE for the enhanced keyboard
};

// One object of a device: an axis, a hat, a button, a key.
struct Object {
  uint32_t id;  // what set_axis_range addresses it by
  bool axis;
};

using FoundDevice = Next (*)(const Attached& device, void* context);
using FoundObject = Next (*)(Device* device, const Object& object, void* context);

// Null when there is no input service.
Service* create_service();
void release_service(Service* service);

// Reports the attached devices of a class in the service's order; false when the enumeration
// itself fails.
bool enumerate_devices(Service* service, DeviceClass device_class, FoundDevice found, void* context);

// Null when the device cannot be created.
Device* create_device(Service* service, const Attached& device);

Result set_data_format(Device* device, DataFormat format);
// Shares the device with the simulator, which goes on reading it, in the background.
Result set_cooperative_level(Device* device);
// Reports every object of the device; false when the enumeration itself fails.
bool enumerate_objects(Device* device, FoundObject found, void* context);
Result set_axis_range(Device* device, uint32_t object_id, int32_t min, int32_t max);

Result poll(Device* device);
Result acquire(Device* device);
Result read_joystick(Device* device, JoystickState& state);
Result read_keyboard(Device* device, KeyState& keys);
void unacquire(Device* device);
void release(Device* device);

}  // namespace velorin::devices

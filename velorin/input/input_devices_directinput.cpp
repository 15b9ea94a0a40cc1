// The Windows build's input service: the operating system's DirectInput 7. The module owns no
// window, so each device is bound to a top-level window of the simulator's own process, and
// taken without exclusive access and in the background: the simulator goes on reading the
// same keyboard and joysticks.
#if defined(_WIN32)

#define DIRECTINPUT_VERSION 0x0700
#include <windows.h>

#include <dinput.h>

#include <cstddef>

#include "velorin/input/input_devices.h"

namespace velorin::devices {
namespace {

// read_joystick lets DirectInput write its DIJOYSTATE2 straight into a JoystickState, so the size
// and the offsets of hats and buttons must agree. A mismatch stops the build instead of putting
// button bytes in the wrong fields.
static_assert(sizeof(DIJOYSTATE2) == sizeof(JoystickState));
static_assert(offsetof(DIJOYSTATE2, rgdwPOV) == offsetof(JoystickState, hats));
static_assert(offsetof(DIJOYSTATE2, rgbButtons) == offsetof(JoystickState, buttons));
// Subtype and result codes go up untranslated and are compared with these constants there, so the
// values must be DirectInput's own.
static_assert(DIDEVTYPEKEYBOARD_PCENH == KEYBOARD_SUBTYPE);
static_assert(DIERR_INPUTLOST == INPUT_LOST);

constexpr DWORD SHARED_IN_BACKGROUND = DISCL_NONEXCLUSIVE | DISCL_BACKGROUND;

// Service and Device are opaque names for the COM interface pointers; these casts are valid only
// on pointers that create_service and create_device returned.
IDirectInput7A* input_of(Service* service) { return reinterpret_cast<IDirectInput7A*>(service); }
IDirectInputDevice7A* device_of(Device* device) { return reinterpret_cast<IDirectInputDevice7A*>(device); }

// Carries the caller's function and context through the one pointer EnumDevices passes on. It may
// live on the stack because the enumeration finishes before EnumDevices returns.
struct DeviceReport {
  FoundDevice found;
  void* context;
};

// The reported identity points into `instance`, so create_device has to be called from within
// `found`; a kept Attached would dangle.
BOOL CALLBACK report_device(const DIDEVICEINSTANCEA* instance, void* context) {
  const auto* report = static_cast<const DeviceReport*>(context);
  // The subtype is the second byte of dwDevType: 0x0403, type 3 with subtype 4, gives 4, the
  // enhanced keyboard.
  const Attached device{&instance->guidInstance, GET_DIDEVICE_SUBTYPE(instance->dwDevType)};
  return report->found(device, report->context) == Next::GO_ON ? DIENUM_CONTINUE : DIENUM_STOP;
}

struct ObjectReport {
  Device* device;
  FoundObject found;
  void* context;
};

BOOL CALLBACK report_object(const DIDEVICEOBJECTINSTANCEA* instance, void* context) {
  const auto* report = static_cast<const ObjectReport*>(context);
  // The whole dwType is kept as id because set_axis_range addresses the object by it. DIDFT_AXIS
  // covers the relative and the absolute axis bit, so either kind counts as an axis.
  const Object object{instance->dwType, (DIDFT_GETTYPE(instance->dwType) & DIDFT_AXIS) != 0};
  return report->found(report->device, object, report->context) == Next::GO_ON ? DIENUM_CONTINUE
                                                                               : DIENUM_STOP;
}

// The simulator's main window: a visible top-level window of this process that no other
// window owns.
BOOL CALLBACK take_own_window(HWND window, LPARAM found) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId() || !IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr)
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  // FALSE ends EnumWindows at the first match.
  return FALSE;
}

HWND simulator_window() {
  HWND found = nullptr;
  // The return value says nothing useful here: EnumWindows also returns FALSE when the callback
  // stops it, so `found` alone tells the outcome, null for no match.
  EnumWindows(take_own_window, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace

Service* create_service() {
  void* input = nullptr;
  if (FAILED(DirectInputCreateEx(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput7A, &input,
                                 nullptr)))
    return nullptr;
  return static_cast<Service*>(input);
}

void release_service(Service* service) { input_of(service)->Release(); }

bool enumerate_devices(Service* service, DeviceClass device_class, FoundDevice found, void* context) {
  DeviceReport report{found, context};
  const DWORD type = device_class == DeviceClass::KEYBOARD ? DIDEVTYPE_KEYBOARD : DIDEVTYPE_JOYSTICK;
  // A callback that stops early still counts as success, and so does finding no device.
  return SUCCEEDED(input_of(service)->EnumDevices(type, report_device, &report, DIEDFL_ATTACHEDONLY));
}

Device* create_device(Service* service, const Attached& device) {
  void* created = nullptr;
  const GUID& instance = *static_cast<const GUID*>(device.identity);
  if (FAILED(input_of(service)->CreateDeviceEx(instance, IID_IDirectInputDevice7A, &created, nullptr)))
    return nullptr;
  // The caller owns one reference, given back through release.
  return static_cast<Device*>(created);
}

Result set_data_format(Device* device, DataFormat format) {
  // The format fixes the layout and size GetDeviceState delivers, and DirectInput refuses to
  // change it while the device is acquired.
  return device_of(device)->SetDataFormat(format == DataFormat::KEYBOARD ? &c_dfDIKeyboard
                                                                         : &c_dfDIJoystick2);
}

// With no window of the simulator's found the device is bound to none, which DirectInput
// accepts for a device shared in the background; the caller ignores a refusal.
Result set_cooperative_level(Device* device) {
  return device_of(device)->SetCooperativeLevel(simulator_window(), SHARED_IN_BACKGROUND);
}

bool enumerate_objects(Device* device, FoundObject found, void* context) {
  ObjectReport report{device, found, context};
  return SUCCEEDED(device_of(device)->EnumObjects(report_object, &report, DIDFT_ALL));
}

Result set_axis_range(Device* device, uint32_t object_id, int32_t min, int32_t max) {
  DIPROPRANGE range{};
  // dwSize spans the whole property, dwHeaderSize only its header; DirectInput rejects the call if
  // either is wrong. DIPH_BYID makes it read dwObj as an object id, not as an offset into the data
  // format.
  range.diph.dwSize = sizeof range;
  range.diph.dwHeaderSize = sizeof range.diph;
  range.diph.dwObj = object_id;
  range.diph.dwHow = DIPH_BYID;
  range.lMin = min;
  range.lMax = max;
  return device_of(device)->SetProperty(DIPROP_RANGE, &range.diph);
}

// A device that needs no polling answers DI_NOEFFECT, which is positive and so passes failed() as
// success.
Result poll(Device* device) { return device_of(device)->Poll(); }
Result acquire(Device* device) { return device_of(device)->Acquire(); }

Result read_joystick(Device* device, JoystickState& state) {
  return device_of(device)->GetDeviceState(sizeof state, &state);
}

Result read_keyboard(Device* device, KeyState& keys) {
  return device_of(device)->GetDeviceState(static_cast<DWORD>(keys.size()), keys.data());
}

void unacquire(Device* device) { device_of(device)->Unacquire(); }
void release(Device* device) { device_of(device)->Release(); }

}  // namespace velorin::devices

#endif

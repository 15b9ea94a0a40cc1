#pragma once

// How a native module reaches our host's replacement for the input service. The host
// registers one Record as the named data block BLOCK_NAME; the module finds it through
// sim::named_block and calls its functions as it would call DirectInput. A host that does not
// register the block (or the simulator itself) offers no devices.
//
// The replacement delivers what DirectInput delivers: axes in -16383 .. 16383, hats in
// hundredths of a degree clockwise from straight ahead (-1 centred), a button or key down
// when bit 0x80 of its byte is set, and DirectInput's result codes (negative: failed).

#include <cstddef>
#include <cstdint>

#include "framework/platform.h"

namespace host_input {

inline constexpr char BLOCK_NAME[] = "GAUGEHOST INPUT";
inline constexpr uint32_t VERSION = 1;

inline constexpr int32_t OK = 0;
inline constexpr int32_t FAILED = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t NOT_ACQUIRED = static_cast<int32_t>(0x8007000Cu);
inline constexpr int32_t INPUT_LOST = static_cast<int32_t>(0x8007001Eu);  // acquire again

// The joystick state record: the layout of DirectInput's extended joystick format.
struct JoystickState {
  int32_t axes[8];       // x, y, z, x rotation, y rotation, z rotation, slider 0, slider 1
  int32_t hats[4];       // hundredths of a degree, -1 centred
  uint8_t buttons[128];  // down when bit 0x80 is set
  int32_t motion[24];    // velocities, accelerations and forces: never filled, never read
};
static_assert(sizeof(JoystickState) == 272);
static_assert(offsetof(JoystickState, hats) == 32 && offsetof(JoystickState, buttons) == 48);

inline constexpr uint32_t KEYBOARD_STATE_SIZE = 256;  // one byte per key number
inline constexpr uint32_t KEYBOARD_SUBTYPE = 4;       // the enhanced 101/102-key keyboard

enum DeviceClass : int32_t { JOYSTICK = 0, KEYBOARD = 1 };

struct Record;

// The head of each of the host's devices: the functions it is reached through, as a COM
// object begins with its own. A device stays valid as long as the host runs, attached or not.
struct Device {
  const Record* record;
};

// Called for each attached device of a class, in order; answers nonzero to go on.
using FoundFunction = int32_t(GAUGE_CALL*)(Device* device, uint32_t subtype, void* context);

struct Record {
  uint32_t version;  // VERSION
  uint32_t size;     // sizeof(Record)
  void* service;     // the host's own, handed back on every enumeration
  int32_t(GAUGE_CALL* enumerate)(void* service, int32_t device_class, FoundFunction found, void* context);
  int32_t(GAUGE_CALL* create)(Device* device);  // a device object of the module's
  int32_t(GAUGE_CALL* poll)(Device* device);
  int32_t(GAUGE_CALL* acquire)(Device* device);
  // The JoystickState of a joystick, the KEYBOARD_STATE_SIZE key bytes of the keyboard.
  int32_t(GAUGE_CALL* read)(Device* device, void* state, uint32_t size);
  int32_t(GAUGE_CALL* unacquire)(Device* device);
  int32_t(GAUGE_CALL* release)(Device* device);  // the object create gave
};

}  // namespace host_input

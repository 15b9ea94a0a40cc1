// The native build's input service: our host's replacement, registered as a named data block
// (framework/host_input.h). Without that block there are no devices.
#if !defined(_WIN32)

#include "velorin/input/input_devices.h"

#include "framework/simulator.h"

namespace velorin::devices {
namespace {

using host_input::Record;

const Record* record(Service* service) { return reinterpret_cast<const Record*>(service); }
host_input::Device* host_device(Device* device) { return reinterpret_cast<host_input::Device*>(device); }

// Every joystick of the host has the eight axes of the joystick state record, by object id.
constexpr uint32_t HOST_AXES = 8;

struct Report {
  FoundDevice found;
  void* context;
};

int32_t GAUGE_CALL report_device(host_input::Device* device, uint32_t subtype, void* context) {
  const auto* report = static_cast<const Report*>(context);
  return report->found(Attached{device, subtype}, report->context) == Next::GO_ON ? 1 : 0;
}

}  // namespace

Service* create_service() {
  const auto* found = static_cast<const Record*>(sim::named_block(host_input::BLOCK_NAME));
  if (found == nullptr || found->version != host_input::VERSION || found->size != sizeof(Record))
    return nullptr;
  return reinterpret_cast<Service*>(const_cast<Record*>(found));
}

// The record lives as long as the host; nothing to give back.
void release_service(Service*) {}

bool enumerate_devices(Service* service, DeviceClass device_class, FoundDevice found, void* context) {
  Report report{found, context};
  const Record* r = record(service);
  const int32_t host_class =
      device_class == DeviceClass::KEYBOARD ? host_input::KEYBOARD : host_input::JOYSTICK;
  return !failed(r->enumerate(r->service, host_class, report_device, &report));
}

Device* create_device(Service*, const Attached& device) {
  auto* d = static_cast<host_input::Device*>(const_cast<void*>(device.identity));
  if (failed(d->record->create(d))) return nullptr;
  return reinterpret_cast<Device*>(d);
}

// The host's devices deliver their one record and are shared with nobody.
Result set_data_format(Device*, DataFormat) { return host_input::OK; }
Result set_cooperative_level(Device*) { return host_input::OK; }

bool enumerate_objects(Device* device, FoundObject found, void* context) {
  for (uint32_t id = 0; id < HOST_AXES; ++id)
    if (found(device, Object{id, true}, context) == Next::STOP) break;
  return true;
}

// The host's axes run over the one range the input code asks for.
Result set_axis_range(Device*, uint32_t object_id, int32_t min, int32_t max) {
  return object_id < HOST_AXES && min == AXIS_MIN && max == AXIS_MAX ? host_input::OK : host_input::FAILED;
}

Result poll(Device* device) {
  host_input::Device* d = host_device(device);
  return d->record->poll(d);
}

Result acquire(Device* device) {
  host_input::Device* d = host_device(device);
  return d->record->acquire(d);
}

Result read_joystick(Device* device, JoystickState& state) {
  host_input::Device* d = host_device(device);
  return d->record->read(d, &state, sizeof state);
}

Result read_keyboard(Device* device, KeyState& keys) {
  host_input::Device* d = host_device(device);
  return d->record->read(d, keys.data(), static_cast<uint32_t>(keys.size()));
}

void unacquire(Device* device) {
  host_input::Device* d = host_device(device);
  d->record->unacquire(d);
}

void release(Device* device) {
  host_input::Device* d = host_device(device);
  d->record->release(d);
}

}  // namespace velorin::devices

#endif

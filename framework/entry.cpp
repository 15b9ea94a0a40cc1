// The library entry point of a gauge module, the one place that knows how the operating
// system announces a load. Compiled into each module (not the framework library) so that the
// linker always keeps it.

#include "framework/frame.h"

#if defined(_WIN32)
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  return frame::library_entry(instance, reason, reserved) ? TRUE : FALSE;
}

#else
#include <dlfcn.h>

namespace {

constexpr uint32_t REASON_PROCESS_DETACH = 0;
constexpr uint32_t REASON_PROCESS_ATTACH = 1;

// The shared library's load address stands for the instance handle.
void* own_base() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_base), &info) == 0) return nullptr;
  return info.dli_fbase;
}

__attribute__((constructor)) void on_load() {
  frame::library_entry(own_base(), REASON_PROCESS_ATTACH, nullptr);
}

__attribute__((destructor)) void on_unload() {
  frame::library_entry(own_base(), REASON_PROCESS_DETACH, nullptr);
}

}  // namespace
#endif

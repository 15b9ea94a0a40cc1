#pragma once

// What the helicopter module keeps of its own loading.

#include <cstdint>

namespace velorin {

struct LibraryFrame {
  void* module_instance;  // = null  library instance handle; set by every call of the library
                          //         entry point, whatever the reason; the flight-control
                          //         computer does not start while it is null
};

// Read-only view; module_frame.cpp, the library entry point, alone writes it.
extern const LibraryFrame& library;

// The library entry point's rule: record the instance handle, let the load go on.
bool enter_library(LibraryFrame& frame, void* instance, uint32_t reason);

}  // namespace velorin

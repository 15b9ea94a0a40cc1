/*
 * Keeps the instance handle that the library entry point receives, for the module to read through
 * a const reference.
 */
#include "velorin/module_frame.h"

#include "framework/frame.h"

namespace velorin {

namespace {
constinit LibraryFrame state = {nullptr};
}  // namespace

constinit const LibraryFrame& library = state;

bool enter_library(LibraryFrame& frame, void* instance, uint32_t /*reason*/) {
  frame.module_instance = instance;
  // Returned even for a null handle, which is stored unchecked.
  return true;
}

}  // namespace velorin

bool frame::library_entry(void* instance, uint32_t reason, void* /*reserved*/) {
  return velorin::enter_library(velorin::state, instance, reason);
}

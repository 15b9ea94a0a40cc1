#include "framework/frame.h"

// The trainer keeps nothing of its loading.
bool frame::library_entry(void* /*instance*/, uint32_t /*reason*/, void* /*reserved*/) {
  return true;
}

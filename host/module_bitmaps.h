#pragma once

// The bitmaps of a loaded module, as the simulator finds them: by the 16-bit identifiers its
// elements name, or by name. On Windows they are the module's own bitmap resources, loaded
// through the operating system's resource functions from the .gau file; natively, where a
// shared library has no resources, they are the files the artwork generator wrote beside the
// module (Velorin.so: the folder Velorin.bitmaps, with 1000.bmp for bitmap 0x1000 and
// NAME.bmp for a named one). Both give the same pixels.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/gauge.h"
#include "host/bitmap.h"
#include "host/module_library.h"

namespace gaugehost {

bool load_module_bitmap(const ModuleLibrary& module, uint32_t id, Bitmap& bitmap, std::string& why);
bool load_module_bitmap(const ModuleLibrary& module, const std::string& name, Bitmap& bitmap, std::string& why);

// Every bitmap identifier the elements of a gauge name, in tree order, each once: an icon's
// bitmap and its consecutive images, every other element's own bitmap; strings name none.
std::vector<uint32_t> named_bitmaps(const GAUGEHDR* gauge);

// Every bitmap a module carries: the numbered ones in the order of their identifiers, then
// the named ones in the order of their names.
struct BitmapRef {
  bool numbered;
  uint32_t id;       // when numbered
  std::string name;  // when named
};
std::vector<BitmapRef> module_bitmap_list(const ModuleLibrary& module);

}  // namespace gaugehost

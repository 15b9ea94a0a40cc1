/*
 * Locates a gauge module on disk, loads it and gives access to its gauge table. find_module_file
 * resolves a path one level at a time without regard to ASCII case; ModuleLibrary::load then
 * copies the file to a temporary name, opens the copy and checks its two exports. The gauge
 * lookups read straight from the loaded image, so their pointers last no longer than the
 * ModuleLibrary. Small helpers hide the difference between the Windows and POSIX loaders.
 */
#include "host/module_library.h"

#include <algorithm>
#include <atomic>
#include <system_error>

#if defined(_WIN32)
#include <process.h>
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace gaugehost {
namespace {

namespace fs = std::filesystem;

long process_id() {
#if defined(_WIN32)
  return static_cast<long>(_getpid());
#else
  return static_cast<long>(getpid());
#endif
}

// The process id separates hosts running at once and the counter separates loads within one, as in
// gaugehost-1234-0-Velorin.so. The loader would hand back the same image for a path already open,
// so a fresh path gives each load its own module globals.
fs::path private_copy_name(const fs::path& file) {
  static std::atomic<unsigned> counter{0};
  return fs::temp_directory_path() / ("gaugehost-" + std::to_string(process_id()) + "-" +
                                      std::to_string(counter++) + "-" + file.filename().string());
}

void* open_library(const fs::path& path, std::string& error) {
#if defined(_WIN32)
  HMODULE h = LoadLibraryW(path.wstring().c_str());
  if (h == nullptr) error = "the system could not load it (error " + std::to_string(GetLastError()) + ")";
  return reinterpret_cast<void*>(h);
#else
  // RTLD_NOW makes an unresolved function fail here rather than at its first call, and RTLD_LOCAL
  // keeps one module's symbols from satisfying another's.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) error = dlerror();
  return h;
#endif
}

void* find_symbol(void* handle, const char* name) {
#if defined(_WIN32)
  return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(handle), name));
#else
  return dlsym(handle, name);
#endif
}

void close_library(void* handle) {
#if defined(_WIN32)
  FreeLibrary(reinterpret_cast<HMODULE>(handle));
#else
  dlclose(handle);
#endif
}

}  // namespace

std::string module_file_name(const std::string& module) {
#if defined(_WIN32)
  return module + ".gau";
#else
  return module + ".so";
#endif
}

namespace {

bool same_name_ignoring_case(const std::string& a, const std::string& b) {
  // Folding covers a to z alone, so the bytes of other UTF-8 characters must match exactly and the
  // result does not depend on a locale.
  auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// The entry of `folder` named `name`, a folder or a regular file as asked; empty when none.
fs::path find_entry(const fs::path& folder, const std::string& name, bool want_folder) {
  fs::path found;
  std::string found_name;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // Compared as UTF-8 bytes natively and on Windows alike: no code page comes between.
    std::u8string u8 = it->path().filename().u8string();
    std::string entry(u8.begin(), u8.end());
    if (!same_name_ignoring_case(entry, name)) continue;
    std::error_code type_ec;
    // An entry of the wrong type is passed over, so a folder cannot hide a module file whose name
    // differs just in case.
    if (want_folder ? !it->is_directory(type_ec) : !it->is_regular_file(type_ec)) continue;
    // An exact match wins at once. Otherwise the smallest name in byte order is kept, so the
    // choice does not depend on directory order: asked for velorin.so, VELORIN.so beats
    // Velorin.so.
    if (entry == name) return it->path();
    if (found.empty() || entry < found_name) {
      found = it->path();
      found_name = entry;
    }
  }
  return found;
}

}  // namespace

fs::path find_module_file(const fs::path& folder, const std::vector<std::string>& path) {
  if (folder.empty() || path.empty()) return {};
  fs::path at = folder;
  // Each part but the last names a folder, and the last gets the module extension. The path
  // {"Panels", "Velorin"} looks for the folder Panels, then for Velorin.so or Velorin.gau in it. A
  // part not found leaves at empty, which ends the loop and is the result.
  for (size_t i = 0; i < path.size() && !at.empty(); ++i) {
    bool last = i + 1 == path.size();
    at = find_entry(at, last ? module_file_name(path[i]) : path[i], !last);
  }
  return at;
}

std::unique_ptr<ModuleLibrary> ModuleLibrary::load(const fs::path& file, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "no module file " + file.string();
    return nullptr;
  }
  // From here on, an early return destroys lib, which closes the library if it was opened and
  // removes the copy.
  std::unique_ptr<ModuleLibrary> lib(new ModuleLibrary);
  // file_ keeps the original path, because the bitmap folder is looked for beside it and not
  // beside the temporary copy.
  lib->file_ = file;
  lib->copy_ = private_copy_name(file);
  if (!fs::copy_file(file, lib->copy_, fs::copy_options::overwrite_existing, ec)) {
    error = "cannot copy " + file.string() + " for loading: " + ec.message();
    return nullptr;
  }
  std::string why;
  lib->handle_ = open_library(lib->copy_, why);
  if (lib->handle_ == nullptr) {
    error = "cannot load " + file.string() + ": " + why;
    return nullptr;
  }
  lib->import_table_ = static_cast<IMPORT_TABLE*>(find_symbol(lib->handle_, "ImportTable"));
  lib->linkage_ = static_cast<LINKAGE_HEAD*>(find_symbol(lib->handle_, "Linkage"));
  if (lib->import_table_ == nullptr || lib->linkage_ == nullptr) {
    error = file.string() + " is not a gauge module: it does not export " +
            std::string(lib->import_table_ == nullptr ? "ImportTable" : "Linkage");
    return nullptr;
  }
  // The identifier is checked before the gauge table is ever read, since the table's place is a
  // fixed offset from this record.
  if (lib->linkage_->module_id != MODULE_LINKAGE_ID) {
    error = file.string() + ": Linkage does not start with the module identifier 0x13";
    return nullptr;
  }
  return lib;
}

ModuleLibrary::~ModuleLibrary() {
  // The library is closed before its file is removed, because Windows does not delete a module
  // that is still loaded.
  if (handle_ != nullptr) close_library(handle_);
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  if (!copy_.empty()) fs::remove(copy_, ec);
}

std::vector<GAUGEHDR*> ModuleLibrary::gauge_table(bool* complete) const {
  // The offset is in bytes, hence the step through const char* before the cast to a table of
  // pointers.
  auto* table =
      reinterpret_cast<GAUGEHDR* const*>(reinterpret_cast<const char*>(linkage_) + LINKAGE_TABLE_OFFSET);
  std::vector<GAUGEHDR*> gauges;
  // The table ends at its first null. If none appears within MAX_GAUGES entries, those read so far
  // are returned and complete is set to false, which lets a caller tell a cut-off table from a
  // whole one.
  for (size_t i = 0; i < MAX_GAUGES; ++i) {
    if (table[i] == nullptr) {
      if (complete != nullptr) *complete = true;
      return gauges;
    }
    gauges.push_back(table[i]);
  }
  if (complete != nullptr) *complete = false;
  return gauges;
}

}  // namespace gaugehost

namespace gaugehost {

// Case matters here, unlike in the file search. Of two gauges with the same name the earlier is
// found, and unnamed ones are skipped.
GAUGEHDR* ModuleLibrary::find_gauge(const std::string& name) const {
  for (GAUGEHDR* g : gauge_table())
    if (g->name != nullptr && name == g->name) return g;
  return nullptr;
}

// Rows are numbered by table position. The text does not show whether the table was cut off, so a
// caller who needs that must ask gauge_table.
std::string ModuleLibrary::table_text() const {
  std::string text;
  std::vector<GAUGEHDR*> table = gauge_table();
  for (size_t i = 0; i < table.size(); ++i)
    text += std::to_string(i) + " " + (table[i]->name != nullptr ? table[i]->name : "(no name)") + " " +
            std::to_string(table[i]->default_width_mm) + "\n";
  return text;
}

}  // namespace gaugehost

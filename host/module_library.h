#pragma once

// Loading a gauge module file into the host process: the one place that knows how the
// operating system loads libraries. Every load works on a private copy of the file, so each
// load is a fresh instance of the module with all its state as at load, however many times
// the same module is loaded in one process.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/gauge.h"

namespace gaugehost {

class ModuleLibrary {
 public:
  // Loads the file (the library entry point runs). On failure returns null and says why.
  static std::unique_ptr<ModuleLibrary> load(const std::filesystem::path& file, std::string& error);
  ~ModuleLibrary();  // unloads the library and removes the private copy

  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  IMPORT_TABLE* import_table() const { return import_table_; }
  void* handle() const { return handle_; }  // the operating system's handle of the loaded copy
  LINKAGE_HEAD* linkage() const { return linkage_; }
  const std::filesystem::path& file() const { return file_; }

  // The gauge table up to its null; `complete` is false when no null came within the limit.
  std::vector<GAUGEHDR*> gauge_table(bool* complete = nullptr) const;

  // The gauge of the table with this name, or null.
  GAUGEHDR* find_gauge(const std::string& name) const;

  // The table as `gaugehost list` prints it: one line per gauge, index, name, default width.
  std::string table_text() const;

  static constexpr size_t MAX_GAUGES = 1024;  // a table without its null ends here

 private:
  ModuleLibrary() = default;
  void* handle_ = nullptr;
  IMPORT_TABLE* import_table_ = nullptr;
  LINKAGE_HEAD* linkage_ = nullptr;
  std::filesystem::path file_;
  std::filesystem::path copy_;
};

// The file name a module has on this platform: "Velorin" is Velorin.so natively and
// Velorin.gau on Windows.
std::string module_file_name(const std::string& module);

// The file of a module under `folder`, named by its folders and its name ({"Avionics",
// "Spare"} for Avionics\Spare), with the module's extension added; empty when there is none.
// Each name is matched against the folder's entries as Windows matches file names, and the
// same on every platform, so that a panel finds the same file natively and under Wine: ASCII
// letters regardless of case, every other byte as it stands. Of several entries that match,
// the one spelled exactly as asked wins, then the first in byte order.
std::filesystem::path find_module_file(const std::filesystem::path& folder,
                                       const std::vector<std::string>& path);

}  // namespace gaugehost

#pragma once

// Our replacement for the simulator's panel system: it loads gauge modules, places the
// gauges of a panel configuration, keeps the simulator's variables, runs frames, passes
// mouse events on and records the key events the modules send.
//
// Order of the service phases:
//   - creating the panel: for each placed gauge in panel order (the listed windows in the
//     order of their numbers, then the virtual cockpit's sections, gauges in the order of
//     their lines), a fresh instance goes through phases 0, 1 (query), 2, 3 (install), 4, 5
//     (initialize) and 14 (connect) before the next one is created;
//   - every frame: first the areas held down with the repeat flag act again; then, for each
//     instance on an open window, in panel order: phase 6, the element callbacks depth first
//     (each element's host variables filled by a lookup just before its callbacks), phase 7;
//     then each element's hidden flag is read; then simulated time advances by one frame
//     step (1/18 s unless the scenario sets another);
//   - a hidden window's gauges are not updated; their values freeze;
//   - unloading the aircraft: each instance in panel order gets phases 15 (disconnect),
//     12 and 13 (kill); then each module's end routine runs and its library is unloaded.
// The host does not call the seven standard routines on its own.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/input_service.h"
#include "host/instance.h"
#include "host/module_library.h"
#include "host/panel_config.h"
#include "host/variables.h"

namespace gaugehost {

struct KeyEvent {
  uint32_t event;
  int32_t argument;
};

// A call a module made to one of the element_list_* services.
struct ServiceCall {
  int slot;  // 24 .. 31
  const ELEMENT_HEADER* element;
  uint32_t extra;  // install: resource, generate: phase
};

// Each element_list_* service answers with its own value, so a routine that forwards its
// result unchanged can be told apart from one that does not.
constexpr int32_t element_service_result(int slot) { return 0x100 + slot; }

struct LoadedModule {
  std::string name;  // as the panel or the scenario names it
  std::unique_ptr<ModuleLibrary> library;
  IMPORT_ENTRY import_found[2];   // ImportTable as found before the host wrote it
  size_t calls_during_start = 0;  // service calls made by the start routine
};

struct Window {
  static constexpr int NO_NUMBER = -1;  // a virtual cockpit goes by its title only
  int number;                           // NN of [WindowNN]
  std::string title;
  bool visible;
  bool closed = false;                  // closed by the pilot: its gauges are gone
};

struct PlacedGauge {
  std::unique_ptr<GaugeInstance> instance;
  LoadedModule* module;
  std::string name;  // gauge name as the module gives it
  int occurrence;    // 1 for the first instance of this name, 2 for the second ...
  size_t window;     // index into windows()
  PanelGauge placement;
};

class Host {
 public:
  struct Options {
    std::filesystem::path gauges_dir;  // where modules named by panels are found
    std::filesystem::path work_dir;    // the simulator's folder; empty: a fresh temporary one
    std::filesystem::path pictures_dir;  // where scenarios' pictures go; empty: none are taken
  };
  explicit Host(Options options);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The simulator's folder; relative paths of the modules resolve against it.
  const std::filesystem::path& work_dir() const { return work_dir_; }

  // Modules. A name without a file extension or folder is looked up in the gauges folder,
  // regardless of case as a panel's module is (find_module_file). A file already loaded
  // under another name is that module.
  LoadedModule* open_module(const std::string& name, std::string& error);
  LoadedModule* find_module(const std::string& name);
  std::vector<LoadedModule*> modules();

  // Panels: false with a message on any error (nothing stays loaded then). A gauge line's
  // module is looked for in the panel's folder, then in the gauges folder.
  bool load_panel(const std::filesystem::path& file, std::string& error);
  void unload();
  // The pilot closes a panel window: its gauges are disconnected and killed, as at unload, and
  // the other windows fly on.
  void close_window(size_t index);
  bool panel_loaded() const { return !gauges_.empty(); }

  std::vector<Window>& windows() { return windows_; }
  std::vector<PlacedGauge>& gauges() { return gauges_; }
  // "Name", "Name#2" or "Module!Name#2"; null if there is no such instance.
  PlacedGauge* find_gauge(const std::string& reference);

  Variables& vars() { return vars_; }
  void set_frame_step(int64_t units) { frame_step_ = units; }
  int64_t frame_step() const { return frame_step_; }
  void run_frame();

  // Mouse: a point in face pixels of the instance.
  bool press(PlacedGauge& gauge, PIXPOINT point, std::string& error);
  bool drag_to(PIXPOINT point, std::string& error);
  void release();

  // The host's current radio selection: the highlight triples of this number light their
  // characters (0: none).
  int32_t radio_selection() const { return radio_selection_; }
  void select_radio(int32_t selection) { radio_selection_ = selection; }

  // Key events sent by modules and by event areas, in order.
  const std::vector<KeyEvent>& events() const { return events_; }
  void send_event(uint32_t event, int32_t argument);

  // Named data blocks for initialize_var_by_name.
  bool register_block(const std::string& name, size_t size, std::string& error);
  std::vector<unsigned char>* find_block(const std::string& name);

  // The joysticks and the keyboard a scenario attaches: registered as the named block
  // host_input::BLOCK_NAME, where native modules find them.
  InputService& input() { return input_; }

  // What went wrong inside a module since the last call: text overruns, NaN results.
  std::vector<std::string> take_faults();

  // Service calls to the element_list_* services, and the count of all service calls.
  const std::vector<ServiceCall>& element_calls() const { return element_calls_; }
  void clear_element_calls() { element_calls_.clear(); }
  size_t service_call_count() const { return service_calls_; }

  // The host's table of services, as written into every module's ImportTable.
  static PANELS* panels();
  static Host* current() { return current_; }

 private:
  friend struct Services;
  LoadedModule* open_module_file(const std::string& name, const std::filesystem::path& file,
                                 std::string& error);
  LoadedModule* open_panel_module(const std::filesystem::path& panel_dir, const PanelGauge& g,
                                  std::string& error);
  void create_instance(PlacedGauge& g);
  void update(PlacedGauge& g);
  void evaluate(PlacedGauge& g, ElementSlot& slot);
  void fault(const PlacedGauge& g, size_t index, const std::string& what);
  void lookup(MODULE_VAR& var);
  void dispatch(const MOUSERECT& area, PIXPOINT point, uint32_t flags);

  static Host* current_;

  Options options_;
  std::filesystem::path work_dir_;
  std::filesystem::path previous_dir_;
  bool own_work_dir_ = false;

  std::vector<std::unique_ptr<LoadedModule>> modules_;
  std::vector<Window> windows_;
  std::vector<PlacedGauge> gauges_;
  std::vector<PlacedGauge*> updated_;  // the instances of the frame, kept for its capacity
  Variables vars_;
  int64_t frame_step_ = TIME_UNITS_PER_TICK;

  std::vector<KeyEvent> events_;
  int32_t radio_selection_ = 0;
  std::map<std::string, std::vector<unsigned char>> blocks_;
  InputService input_;
  std::vector<std::string> faults_;
  std::vector<ServiceCall> element_calls_;
  size_t service_calls_ = 0;

  struct Held {
    PlacedGauge* gauge;
    const MOUSERECT* area;
    PIXPOINT point;
  };
  std::optional<Held> held_;
};

}  // namespace gaugehost

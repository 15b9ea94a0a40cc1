/*
 * Runs gauge modules without the simulator: it loads their libraries, gives them a table of
 * services, builds the gauges a panel lists and steps them frame by frame. Control passes both
 * ways, as the host calls a module's phases and callbacks and the module calls back through
 * Services, which reaches the host by Host::current_. Variables flow through lookup into the
 * elements, the callbacks' answers end in each slot's result, and key events change the variables
 * for later lookups. held_ and updated_ point into gauges_, so code that removes gauges has to
 * clear both first.
 */
#include "host/host.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <random>

#include "framework/helpers.h"
#include "host/event_effects.h"
#include "host/mouse.h"
#include "host/needle.h"

namespace gaugehost {

namespace fs = std::filesystem;

// The host constructed last. The services are plain functions without a context argument, so this
// pointer is how they find their host.
Host* Host::current_ = nullptr;

// The services a module reaches through PANELS; each goes to the host that is running.
struct Services {
  // Records the call and leaves the element alone. The answer depends on the slot: 24 gives 0x100
  // + 24 = 0x118. With no host running the answer is 0 and nothing is recorded.
  static int32_t element_list(int slot, ELEMENT_HEADER* e, uint32_t extra) {
    Host* h = Host::current_;
    if (h == nullptr) return 0;
    ++h->service_calls_;
    h->element_calls_.push_back({slot, e, extra});
    return element_service_result(slot);
  }
  static int32_t GAUGE_CALL query(ELEMENT_HEADER* e) { return element_list(24, e, 0); }
  static int32_t GAUGE_CALL install(ELEMENT_HEADER* e, uint32_t r) { return element_list(25, e, r); }
  static int32_t GAUGE_CALL initialize(ELEMENT_HEADER* e) { return element_list(26, e, 0); }
  static int32_t GAUGE_CALL update(ELEMENT_HEADER* e) { return element_list(27, e, 0); }
  static int32_t GAUGE_CALL generate(ELEMENT_HEADER* e, uint32_t p) { return element_list(28, e, p); }
  static int32_t GAUGE_CALL plot(ELEMENT_HEADER* e) { return element_list(29, e, 0); }
  static int32_t GAUGE_CALL kill(ELEMENT_HEADER* e) { return element_list(31, e, 0); }

  // The event takes effect before this returns, so a callback that sends one and then looks up the
  // variable already gets the new value.
  static int32_t GAUGE_CALL trigger_key_event(uint32_t event, int32_t argument) {
    Host* h = Host::current_;
    if (h == nullptr) return 0;
    ++h->service_calls_;
    h->send_event(event, argument);
    return 0;
  }

  // Points the variable straight at the block's bytes, or at null when the name is null or not
  // registered. A std::map keeps its entries in place, so registering further blocks does not move
  // bytes a module already points to. The call is counted even when var is null.
  static void GAUGE_CALL initialize_var_by_name(MODULE_VAR* var, const char* name) {
    Host* h = Host::current_;
    if (h == nullptr) return;
    ++h->service_calls_;
    if (var == nullptr) return;
    std::vector<unsigned char>* block = name != nullptr ? h->find_block(name) : nullptr;
    var->var_ptr = block != nullptr ? block->data() : nullptr;
  }

  static void GAUGE_CALL lookup_var(MODULE_VAR* var) {
    Host* h = Host::current_;
    if (h == nullptr) return;
    ++h->service_calls_;
    if (var != nullptr) h->lookup(*var);
  }

  // The braces zero the whole table first, so a service not assigned below is a null pointer.
  static PANELS table() {
    PANELS p{};
    p.element_list_query = query;
    p.element_list_install = install;
    p.element_list_initialize = initialize;
    p.element_list_update = update;
    p.element_list_generate = generate;
    p.element_list_plot = plot;
    p.element_list_kill = kill;
    p.trigger_key_event = trigger_key_event;
    p.initialize_var_by_name = initialize_var_by_name;
    p.lookup_var = lookup_var;
    return p;
  }
};

// One table serves all modules and outlives each host. Its functions look up the host at the time
// of the call, so the pointer written into an ImportTable does not tie a module to one Host
// object.
PANELS* Host::panels() {
  static PANELS table = Services::table();
  return &table;
}

namespace {

// create_directory returns false without an error when the folder already exists, and the loop
// then tries another number. A real failure sets ec and throws, otherwise the loop would spin
// forever.
fs::path fresh_work_dir() {
  static std::random_device seed;
  fs::path base = fs::temp_directory_path();
  for (;;) {
    fs::path dir = base / ("gaugehost-sim-" + std::to_string(seed()));
    std::error_code ec;
    if (fs::create_directory(dir, ec)) return dir;
    if (ec) throw fs::filesystem_error("cannot create a working folder", dir, ec);
  }
}

// A name with a folder counts too, whatever its extension: open_module then takes it as a path and
// does not search the gauges folder.
bool has_module_extension(const std::string& name) {
  fs::path p(name);
  return p.has_parent_path() || p.extension() == ".so" || p.extension() == ".gau" || p.extension() == ".dll";
}

void call_phase(GAUGEHDR* g, int32_t phase) {
  if (g->callback != nullptr) g->callback(g, phase, 0);
}

}  // namespace

// The gauges folder and the working folder are made absolute before the current directory changes;
// a relative path resolved afterwards would start from the working folder. previous_dir_ is kept
// for the destructor to return to.
Host::Host(Options options) : options_(std::move(options)) {
  if (!options_.gauges_dir.empty()) options_.gauges_dir = fs::absolute(options_.gauges_dir);
  if (options_.work_dir.empty()) {
    work_dir_ = fresh_work_dir();
    own_work_dir_ = true;
  } else {
    work_dir_ = fs::absolute(options_.work_dir);
    fs::create_directories(work_dir_);
  }
  previous_dir_ = fs::current_path();
  fs::current_path(work_dir_);
  current_ = this;
  // The block receives a copy of the record's bytes as they stand now, not a view of input_.
  const auto* record = reinterpret_cast<const unsigned char*>(&input_.record());
  blocks_.emplace(host_input::BLOCK_NAME,
                  std::vector<unsigned char>(record, record + sizeof(host_input::Record)));
}

// Unloading comes first, while current_ and the working folder are still in place, because the
// kill phases and end routines may call services or use relative paths. The process leaves the
// folder before it is removed. The error codes are dropped so that these folder operations do not
// throw from a destructor.
Host::~Host() {
  unload();
  std::error_code ec;
  fs::current_path(previous_dir_, ec);
  if (own_work_dir_) fs::remove_all(work_dir_, ec);
  if (current_ == this) current_ = nullptr;
}

// Compares the exact name a module was first opened under. A file opened again under a second name
// keeps the first, so the second is not found here.
LoadedModule* Host::find_module(const std::string& name) {
  for (auto& m : modules_)
    if (m->name == name) return m.get();
  return nullptr;
}

std::vector<LoadedModule*> Host::modules() {
  std::vector<LoadedModule*> list;
  for (auto& m : modules_) list.push_back(m.get());
  return list;
}

// When the search finds nothing, the expected path is handed on all the same, so the failure is
// reported by the attempt to load it.
LoadedModule* Host::open_module(const std::string& name, std::string& error) {
  if (LoadedModule* m = find_module(name)) return m;
  if (has_module_extension(name)) return open_module_file(name, fs::absolute(fs::path(name)), error);
  fs::path file = find_module_file(options_.gauges_dir, {name});
  return open_module_file(name, file.empty() ? options_.gauges_dir / module_file_name(name) : file, error);
}

// A module file is loaded once however the lines spell it: every gauge of it shares its state.
LoadedModule* Host::open_module_file(const std::string& name, const fs::path& file, std::string& error) {
  // equivalent compares the files themselves, so two spellings or a link lead to the same module.
  // A path that does not exist sets ec and counts as different.
  for (auto& m : modules_) {
    std::error_code ec;
    if (fs::equivalent(m->library->file(), file, ec)) return m.get();
  }
  auto module = std::make_unique<LoadedModule>();
  module->name = name;
  module->library = ModuleLibrary::load(file, error);
  if (module->library == nullptr) return nullptr;
  IMPORT_TABLE* imports = module->library->import_table();
  // Saved before the services are written in, since the next steps overwrite entry 0.
  module->import_found[0] = imports->entries[0];
  module->import_found[1] = imports->entries[1];
  // Checked before the table is written and before start runs. On a mismatch the module is dropped
  // without having been started, so its end routine is not called either.
  if (imports->entries[0].id != IMPORT_PANELS_ID) {
    error = file.string() + ": ImportTable does not start with the PANELS entry 0x0F";
    return nullptr;
  }
  // The services first, then the first call into the module.
  imports->entries[0].panels = panels();
  // The counter runs on over the host's life, so the difference is taken: 7 before and 9 after
  // means start made 2 calls.
  size_t before = service_calls_;
  LINKAGE_HEAD* linkage = module->library->linkage();
  if (linkage->start != nullptr) linkage->start();
  module->calls_during_start = service_calls_ - before;
  modules_.push_back(std::move(module));
  return modules_.back().get();
}

// As the simulator looks for a panel's module: in the aircraft's panel folder, then in the
// gauges folder.
LoadedModule* Host::open_panel_module(const fs::path& panel_dir, const PanelGauge& g, std::string& error) {
  // The first folder that has the file decides. If that file then fails to load, the gauges folder
  // is not tried.
  for (const fs::path& folder : {panel_dir, options_.gauges_dir}) {
    fs::path file = find_module_file(folder, g.module_path);
    if (!file.empty()) return open_module_file(g.module, file, error);
  }
  error = "no module \"" + g.module + "\" in the panel's folder or the gauges folder";
  return nullptr;
}

// Errors before the window loop leave the host as it was. From there on each failure goes through
// unload, which takes down the gauges already created along with the windows and modules.
bool Host::load_panel(const fs::path& file, std::string& error) {
  if (panel_loaded()) {
    error = "a panel is already loaded";
    return false;
  }
  std::ifstream in(file);
  if (!in) {
    error = "cannot read " + file.string();
    return false;
  }
  PanelConfig config;
  if (!read_panel_config(in, config, error)) {
    error = file.filename().string() + ": " + error;
    return false;
  }
  // Made absolute first, because a bare file name has an empty parent path.
  fs::path panel_dir = fs::absolute(file).parent_path();
  // Counts by gauge name alone, across windows and modules. With A!Fire, B!Fire and B!Fire placed
  // in that order, the last has occurrence 3: find_gauge reaches it as Fire#3, but as B!Fire#2
  // once the module is given.
  std::map<std::string, int> seen;
  for (const PanelWindow& w : config.windows) {
    // The window is added before its gauges, so windows_.size() - 1 below is its index.
    windows_.push_back({w.virtual_cockpit ? Window::NO_NUMBER : w.number, w.title, w.visible});
    for (const PanelGauge& pg : w.gauges) {
      auto fail = [&](const std::string& why) {
        error = file.filename().string() + ": line " + std::to_string(pg.line) + ": " + why;
        unload();
        return false;
      };
      std::string why;
      LoadedModule* module = open_panel_module(panel_dir, pg, why);
      if (module == nullptr) return fail(why);
      GAUGEHDR* source = module->library->find_gauge(pg.gauge);
      if (source == nullptr) return fail("module " + pg.module + " has no gauge named \"" + pg.gauge + "\"");
      PlacedGauge placed;
      placed.instance = GaugeInstance::create(source, pg.parameter, why);
      if (placed.instance == nullptr) return fail(why);
      placed.module = module;
      placed.name = pg.gauge;
      placed.occurrence = ++seen[pg.gauge];
      placed.window = windows_.size() - 1;
      placed.placement = pg;
      // Position and size go into the header before the phases run, so the callbacks for query and
      // install can already read them.
      GAUGEHDR* h = placed.instance->header();
      h->panel_position = {pg.x, pg.y};
      h->size = {pg.width, pg.height};
      h->height = static_cast<uint32_t>(pg.height);
      // Growing gauges_ may move the PlacedGauge objects, but each instance is held by pointer, so
      // the header a module has seen stays where it is.
      gauges_.push_back(std::move(placed));
      create_instance(gauges_.back());
    }
  }
  if (gauges_.empty()) {
    error = file.filename().string() + ": the panel places no gauges";
    unload();
    return false;
  }
  return true;
}

void Host::create_instance(PlacedGauge& g) {
  GAUGEHDR* h = g.instance->header();
  for (int32_t phase : {PHASE_PRE_QUERY, PHASE_POST_QUERY, PHASE_PRE_INSTALL, PHASE_POST_INSTALL,
                        PHASE_PRE_INITIALIZE, PHASE_POST_INITIALIZE, PHASE_CONNECT})
    call_phase(h, phase);
}

// The order matters: every instance gets its last phases before any is freed, and the instances go
// before the libraries that hold their callbacks. Modules opened through open_module are unloaded
// too. Variables, recorded events, named blocks and faults stay.
void Host::unload() {
  held_.reset();
  updated_.clear();
  for (PlacedGauge& g : gauges_)
    for (int32_t phase : {PHASE_DISCONNECT, PHASE_PRE_KILL, PHASE_POST_KILL})
      call_phase(g.instance->header(), phase);
  gauges_.clear();
  windows_.clear();
  for (auto& m : modules_) {
    LINKAGE_HEAD* linkage = m->library->linkage();
    if (linkage->end != nullptr) linkage->end();
  }
  modules_.clear();
}

// The window keeps its entry in windows_ and is just marked, because the gauges store indices into
// that list. Erasing shifts the remaining gauges, hence the clearing of held_ and updated_. The
// modules stay loaded.
void Host::close_window(size_t index) {
  held_.reset();
  updated_.clear();
  for (PlacedGauge& g : gauges_)
    if (g.window == index)
      for (int32_t phase : {PHASE_DISCONNECT, PHASE_PRE_KILL, PHASE_POST_KILL}) call_phase(g.instance->header(), phase);
  std::erase_if(gauges_, [index](const PlacedGauge& g) { return g.window == index; });
  windows_[index].visible = false;
  windows_[index].closed = true;
}

PlacedGauge* Host::find_gauge(const std::string& reference) {
  std::string module, name = reference;
  int occurrence = 1;
  if (size_t bang = name.find('!'); bang != std::string::npos) {
    module = name.substr(0, bang);
    name = name.substr(bang + 1);
  }
  // The occurrence after # is written in digits only: Fire#2, not Fire#2x or Fire#+2.
  if (size_t hash = name.rfind('#'); hash != std::string::npos) {
    std::string digits = name.substr(hash + 1);
    // At most six digits, so stoi cannot overflow an int. A # with nothing after it gives null.
    if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
      return nullptr;
    occurrence = std::stoi(digits);
    name = name.substr(0, hash);
  }
  // The count goes up just for gauges that match name and module, as the && stops earlier for the
  // others. Fire#2 skips the first match and returns the second; #0 matches nothing, since the
  // count starts at 1.
  int count = 0;
  for (PlacedGauge& g : gauges_)
    if (g.name == name && (module.empty() || g.module->name == module) && ++count == occurrence) return &g;
  return nullptr;
}

void Host::lookup(MODULE_VAR& var) {
  var.previous = var.value;
  var.value = vars_.get(var.token);
}

void Host::send_event(uint32_t event, int32_t argument) {
  events_.push_back({event, argument});
  apply_event(vars_, event, argument);
}

// Builds the reference as find_gauge reads it, then the element's index: the second Fire's element
// 3 gives "Fire#2@3 " and the message. A first instance goes without #1.
void Host::fault(const PlacedGauge& g, size_t index, const std::string& what) {
  std::string ref = g.occurrence > 1 ? g.name + "#" + std::to_string(g.occurrence) : g.name;
  faults_.push_back(ref + "@" + std::to_string(index) + " " + what);
}

// The swap empties the list, so a fault is handed out once.
std::vector<std::string> Host::take_faults() {
  std::vector<std::string> f;
  f.swap(faults_);
  return f;
}

// Each kind follows the same path: the sources are looked up, a callback's return value, if there
// is one, replaces the source's, and the outcome goes into slot.result. The slot has to be an
// element of g's own list, because its index is taken from its address.
void Host::evaluate(PlacedGauge& g, ElementSlot& slot) {
  ELEMENT_HEADER* e = slot.element;
  ElementResult& r = slot.result;
  size_t index = static_cast<size_t>(&slot - g.instance->elements().data());
  // Reports a NaN but passes it on unchanged.
  auto checked = [&](double v, const char* what) {
    if (std::isnan(v))
      fault(g, index, std::string(element_kind_name(e->kind)) + " " + what + " returned NaN");
    return v;
  };
  // A variable without a token is not looked up and keeps the value the module left in it.
  auto source = [&](MODULE_VAR& var) {
    if (var.token != 0) lookup(var);
    return var.value;
  };
  switch (e->kind) {
    case ELEMENT_KIND_NEEDLE: {
      auto* n = reinterpret_cast<ELEMENT_NEEDLE*>(e);
      double v = source(n->source);
      if (n->callback != nullptr) v = checked(n->callback(n), "callback");
      double target = slot.scale.angle(v);
      // The first update puts the needle straight on its target; later ones start from the last
      // angle and are held to max_deg_per_tick. run_frame sets r.updated after the update, which
      // makes this work.
      r.angle = r.updated ? limited_angle(r.angle, target, n->max_deg_per_tick) : target;
      r.value = v;
      n->readout_goal = v;
      n->theta = r.angle;
      break;
    }
    case ELEMENT_KIND_STRING: {
      auto* s = reinterpret_cast<ELEMENT_STRING*>(e);
      for (MODULE_VAR& var : s->source) source(var);
      // One byte more than max_chars, for the terminator. With max_chars 5, bytes 0 to 5 are
      // cleared and the guard bytes start at 6, so the text buffer must have room for TEXT_GUARD
      // bytes beyond its capacity.
      size_t capacity = s->max_chars + 1;
      std::memset(s->text, 0, capacity);
      std::memset(s->text + capacity, GaugeInstance::GUARD_BYTE, GaugeInstance::TEXT_GUARD);
      if (s->callback != nullptr) checked(s->callback(s), "callback");
      // The search may run into the guard, which is how an overrun shows: 7 characters where 5 are
      // allowed give length 7 and a fault, and r.text keeps all 7.
      size_t length = strnlen(s->text, capacity + GaugeInstance::TEXT_GUARD);
      r.text.assign(s->text, length);
      if (length > s->max_chars)
        fault(g, index,
              "text \"" + r.text + "\" is longer than its " + std::to_string(s->max_chars) + " characters");
      // Cuts the module's own buffer back to max_chars after the overlong text has been copied.
      s->text[capacity - 1] = '\0';
      break;
    }
    case ELEMENT_KIND_SLIDER: {
      auto* s = reinterpret_cast<ELEMENT_SLIDER*>(e);
      // Both sources are filled before either callback runs, so the x callback can read y_source
      // as well.
      double x = source(s->x_source), y = source(s->y_source);
      if (s->x_callback != nullptr) x = checked(s->x_callback(s), "x callback");
      if (s->y_callback != nullptr) y = checked(s->y_callback(s), "y callback");
      // The scale applies to a callback's value too: 0.5 with a scale of 40 gives 20.
      r.x = x * s->x_scale;
      r.y = y * s->y_scale;
      break;
    }
    case ELEMENT_KIND_ICON: {
      auto* i = reinterpret_cast<ELEMENT_ICON*>(e);
      double v = source(i->source);
      if (i->callback != nullptr) v = checked(i->callback(i), "callback");
      r.value = v;
      // Written as !(v >= 0) so that NaN gives no icon, just as a negative value does; v < 0 would
      // let NaN through. Too large a value shows the last icon: 7 with 3 icons gives 2.
      if (!(v >= 0) || i->icon_count <= 0)
        r.icon = -1;
      else
        r.icon = std::min(cockpit::truncate_to<int32_t>(v), i->icon_count - 1);
      break;
    }
    case ELEMENT_KIND_MOVING_IMAGE: {
      auto* m = reinterpret_cast<ELEMENT_MOVING_IMAGE*>(e);
      double x = source(m->x_source), y = source(m->y_source);
      if (m->x_callback != nullptr) x = checked(m->x_callback(m), "x callback");
      if (m->y_callback != nullptr) y = checked(m->y_callback(m), "y callback");
      // No scale here, unlike the slider and the sprite: the value itself is kept within the
      // element's range.
      r.x = cockpit::limit(x, m->x_min, m->x_max);
      r.y = cockpit::limit(y, m->y_min, m->y_max);
      break;
    }
    case ELEMENT_KIND_SPRITE: {
      auto* s = reinterpret_cast<ELEMENT_SPRITE*>(e);
      double x = source(s->x_source), y = source(s->y_source), rot = source(s->rotation_source);
      if (s->x_callback != nullptr) x = checked(s->x_callback(s), "x callback");
      if (s->y_callback != nullptr) y = checked(s->y_callback(s), "y callback");
      if (s->rotation_callback != nullptr) rot = checked(s->rotation_callback(s), "rotation callback");
      r.x = x * s->x_scale;
      r.y = y * s->y_scale;
      r.rotation = rot * s->rotation_scale;
      break;
    }
    // Other kinds have no value to work out and their result stays as it is.
    default: break;
  }
}

void Host::update(PlacedGauge& g) {
  GAUGEHDR* h = g.instance->header();
  call_phase(h, PHASE_PRE_UPDATE);
  for (ElementSlot& slot : g.instance->elements()) evaluate(g, slot);
  call_phase(h, PHASE_POST_UPDATE);
}

// The held area acts before the gauges update, so what it changes shows in the same frame. It
// needs the repeat and the left-single flag: a press followed by 3 frames acts 4 times. A hidden
// window pauses the repeat without ending the hold.
void Host::run_frame() {
  // A button held on an area of a window that has been hidden since acts no more.
  if (held_ && windows_[held_->gauge->window].visible && (held_->area->mouse_flags & MOUSE_REPEAT) &&
      (held_->area->mouse_flags & MOUSE_LEFT_SINGLE))
    dispatch(*held_->area, held_->point, MOUSE_LEFT_SINGLE | MOUSE_REPEAT);
  updated_.clear();
  for (PlacedGauge& g : gauges_) {
    if (!windows_[g.window].visible) continue;
    update(g);
    updated_.push_back(&g);
  }
  // A separate pass after all updates, so a later gauge or a closing phase can still change
  // image_flags for this frame.
  for (PlacedGauge* g : updated_)
    for (ElementSlot& slot : g->instance->elements()) {
      slot.result.hidden = (slot.element->image_flags & IMAGE_HIDDEN) != 0;
      slot.result.updated = true;
    }
  // Time moves on last, so the gauges of one frame are evaluated at the same time.
  vars_.advance(frame_step_);
}

// A function takes precedence over an event, and an area with neither does nothing. The function
// gets a copy of the point, so it cannot change the one kept in held_. Events go out with argument
// 0, which makes a TOGGLE_OR_SET row toggle.
void Host::dispatch(const MOUSERECT& area, PIXPOINT point, uint32_t flags) {
  if (area.function != nullptr) {
    PIXPOINT p = point;
    area.function(&p, flags);
  } else if (area.event != 0) {
    send_event(area.event, 0);
  }
}

// A point that hits no area is not an error: it returns true, with nothing held. The earlier hold
// is dropped before the search, though a press refused for a hidden window leaves it.
bool Host::press(PlacedGauge& g, PIXPOINT point, std::string& error) {
  if (!windows_[g.window].visible) {
    error = "the window of " + g.name + " is hidden";
    return false;
  }
  held_.reset();
  const MOUSERECT* area = area_at(g.instance->header()->mouse_areas, point);
  if (area == nullptr) return true;
  if (area->mouse_flags & MOUSE_LEFT_SINGLE) dispatch(*area, point, MOUSE_LEFT_SINGLE);
  // Held even when the area does not react to a plain press, so that an area with just the drag
  // flag works with drag_to.
  held_ = Held{&g, area, point};
  return true;
}

bool Host::drag_to(PIXPOINT point, std::string& error) {
  if (!held_) {
    error = "no mouse button is held down on an area";
    return false;
  }
  // Stored whether or not the area takes drags, because run_frame repeats at this point. The area
  // stays the one pressed, even when the point has left it.
  held_->point = point;
  if (held_->area->mouse_flags & MOUSE_LEFT_DRAG) dispatch(*held_->area, point, MOUSE_LEFT_DRAG);
  return true;
}

void Host::release() { held_.reset(); }

// The new block is filled with zeros. A name in use is refused, which keeps pointers already given
// to modules valid; the input block's name is taken from construction on.
bool Host::register_block(const std::string& name, size_t size, std::string& error) {
  if (blocks_.count(name) != 0) {
    error = "a block named \"" + name + "\" is already registered";
    return false;
  }
  blocks_.emplace(name, std::vector<unsigned char>(size, 0));
  return true;
}

std::vector<unsigned char>* Host::find_block(const std::string& name) {
  auto it = blocks_.find(name);
  return it == blocks_.end() ? nullptr : &it->second;
}

}  // namespace gaugehost

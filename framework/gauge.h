#pragma once

// The records of the simulator's gauge interface, as both modules and our host compile them:
// the gauge header, the element records of the seven kinds, host variables, nonlinearity
// tables, mouse areas, tooltips, failure records, highlight lists, the PANELS service table
// and the two exported records ImportTable and Linkage.
//
// Field order is the order in which the modules fill the records. Fields marked "host" are
// zero in a module and belong to the host; their types are ours, chosen for our host:
//   - pointers are the platform's pointers (32 bits in the Windows DLLs, 64 natively);
//   - the host keeps per-instance copies of header and element tree (host/instance.cpp)
//     and writes these fields only in the copies, never in a module's templates.
// Every record is standard layout; a module's tables are static, constant-initialised data.

#include <cstddef>
#include <cstdint>

#include "framework/platform.h"

struct GAUGEHDR;
struct ELEMENT_HEADER;
struct ELEMENT_NEEDLE;
struct ELEMENT_STRING;
struct ELEMENT_SLIDER;
struct ELEMENT_ICON;
struct ELEMENT_MOVING_IMAGE;
struct ELEMENT_SPRITE;

struct PIXPOINT {
  int32_t x, y;
};

struct PIXBOX {
  int32_t x, y, w, h;
};

// A host variable: the module sets the token, the host fills the rest.
struct MODULE_VAR {
  uint32_t token;     // simulation variable; 0 = no variable
  void* var_ptr;      // host: initialize_var_by_name leaves the named block's address here
  uint32_t var_type;  // host
  double value;       // host: current value, filled by lookup_var
  double previous;    // host: value of the lookup before
};

// One scale mark of a needle: where on the face the mark for `value` lies.
struct NONLINEARITY {
  PIXPOINT at;     // face pixels of the scale mark
  double value;    // needle value at this mark
  double degrees;  // host
};

// Failure record entry; a list ends with failure 0. The action is the host's to carry out.
struct FAILURE_RECORD {
  uint32_t failure;
  uint32_t action;
};

// Highlight list entry of a string element; a list ends with selection 0.
struct HIGHLIGHT {
  uint32_t selection;  // host's current radio selection that lights these characters
  uint32_t first;      // first character index
  uint32_t last;       // last character index
};

enum ElementKind : uint32_t {
  ELEMENT_KIND_STATIC_IMAGE = 0,
  ELEMENT_KIND_NEEDLE = 1,
  ELEMENT_KIND_STRING = 2,
  ELEMENT_KIND_SLIDER = 3,
  ELEMENT_KIND_ICON = 4,
  ELEMENT_KIND_MOVING_IMAGE = 5,
  ELEMENT_KIND_SPRITE = 6,
};

// Image flag bits with a meaning the modules rely on; the rest is carried as data.
constexpr uint32_t IMAGE_HIDDEN = 0x40000000;  // hides this element only, not its children

constexpr uint32_t NO_BITMAP = 0xFFFFFFFF;  // bitmap of every string element

// Element callbacks: one argument, the element whose host variables the host has just filled.
using NeedleCallback = double GAUGE_CALL(ELEMENT_NEEDLE*);
using StringCallback = double GAUGE_CALL(ELEMENT_STRING*);
using SliderCallback = double GAUGE_CALL(ELEMENT_SLIDER*);
using IconCallback = double GAUGE_CALL(ELEMENT_ICON*);
using MovingImageCallback = double GAUGE_CALL(ELEMENT_MOVING_IMAGE*);
using SpriteCallback = double GAUGE_CALL(ELEMENT_SPRITE*);

// Fields every element starts with.
struct ELEMENT_HEADER {
  uint32_t kind;                      // ElementKind
  uint32_t bitmap;                    // resource identifier; NO_BITMAP for strings
  PIXPOINT position;                  // face pixels
  PIXPOINT previous_position;         // host
  PIXPOINT offset;                    // needle: pivot in the needle bitmap; sprite: texture centre
  GAUGEHDR* gauge;                    // host: the instance this element belongs to
  ELEMENT_HEADER* previous;           // host
  ELEMENT_HEADER** children;          // null-ended list, or null for no children
  const FAILURE_RECORD* failure;      // null, or a list ended by failure 0
  uint32_t image_flags;
  uint32_t special_flags;             // 0 in every element
  uint32_t reserved;
};

struct ELEMENT_STATIC_IMAGE {
  ELEMENT_HEADER header;
};

struct ELEMENT_NEEDLE {
  ELEMENT_HEADER header;
  MODULE_VAR source;
  NONLINEARITY* marks;            // scale marks in scale order, or null
  uint32_t mark_count;            // 0: the callback's result is an angle in degrees
  double max_degrees_per_tick;    // 0 = unlimited
  double host_value;              // host
  double host_angle;              // host
  NeedleCallback* callback;
};

constexpr size_t FONT_NAME_SIZE = 32;  // up to 31 characters and a terminating zero

struct ELEMENT_STRING {
  ELEMENT_HEADER header;
  MODULE_VAR source[3];           // any may be absent (token 0)
  char* text;                     // host: buffer of max_chars + 1 characters
  uint32_t host_text_changed;     // host
  PIXPOINT box;                   // width, height in pixels
  uint32_t text_colour;           // 0x00BBGGRR
  uint32_t background_colour;
  uint32_t highlight_colour;
  char font_name[FONT_NAME_SIZE];
  uint32_t font_weight;           // 300, 400, 500 or 700
  uint32_t charset;               // 1 in every string
  uint32_t draw_flags;            // 0x25 centred single line, 0x105 unclipped
  uint32_t max_chars;             // the text buffer holds this many plus a terminator
  const HIGHLIGHT* highlights;    // null, or a list ended by selection 0
  StringCallback* callback;
};

struct ELEMENT_SLIDER {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  double x_scale;
  MODULE_VAR y_source;
  double y_scale;
  SliderCallback* x_callback;
  SliderCallback* y_callback;
};

struct ELEMENT_ICON {
  ELEMENT_HEADER header;
  MODULE_VAR source;
  uint32_t icon_mode;             // 3 in every helicopter icon, 0 in every trainer icon
  uint32_t icon_count;            // shows bitmap + k for result k, k = 0 .. icon_count - 1
  IconCallback* callback;
};

struct ELEMENT_MOVING_IMAGE {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  double x_min, x_max;
  MODULE_VAR y_source;
  double y_min, y_max;
  MovingImageCallback* x_callback;
  MovingImageCallback* y_callback;
};

struct ELEMENT_SPRITE {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  double x_scale;
  MODULE_VAR y_source;
  double y_scale;
  MODULE_VAR rotation_source;
  double rotation_scale;          // -1 turns the direction
  float texture_x_scale;
  float texture_y_scale;
  SpriteCallback* x_callback;
  SpriteCallback* y_callback;
  SpriteCallback* rotation_callback;
};

// Mouse areas.
enum MouseAreaKind : uint32_t {
  MOUSE_END_OF_LIST = 0,
  MOUSE_PARENT = 1,      // opens a group; box 0,0,0,0 covers the whole gauge
  MOUSE_CHILD = 2,       // clickable box inside the current parent
  MOUSE_END_PARENT = 3,
  MOUSE_TOOLTIP = 4,
};

enum Cursor : int32_t {
  CURSOR_NONE = -1,
  CURSOR_NORMAL = 0,
  CURSOR_UP = 1,
  CURSOR_DOWN = 2,
  CURSOR_LEFT = 3,
  CURSOR_RIGHT = 4,
  CURSOR_HAND = 5,
  CURSOR_CROSSHAIR = 6,
  CURSOR_GRAB = 7,
};

constexpr uint32_t MOUSE_LEFT_SINGLE = 0x20000000;
constexpr uint32_t MOUSE_REPEAT = 0x00200000;  // with MOUSE_LEFT_SINGLE: repeated while held
constexpr uint32_t MOUSE_LEFT_DRAG = 0x00800000;

// Mouse function: the click point relative to the gauge and the flags of the mouse event.
using MouseFunction = int32_t GAUGE_CALL(PIXPOINT*, uint32_t);

// Tooltip argument: the host reads the variable, scales it and inserts it at %n!fmt!.
struct TOOLTIP_ARG {
  MODULE_VAR source;
  double scale;
  uint32_t host_reserved[2];  // host
};

struct MOUSERECT {
  uint32_t kind;                  // MouseAreaKind
  PIXBOX box;                     // face pixels, relative to the enclosing parent
  int32_t cursor;                 // Cursor
  uint32_t help_id;
  uint32_t mouse_flags;
  uint32_t event;                 // key event the host sends; tooltip: number of arguments
  union {
    MouseFunction* function;
    const char* tooltip_format;   // tooltip: the format text
  };
  const TOOLTIP_ARG* tooltip_args;  // tooltip: the argument list; null otherwise
};

// Service phases handed to a gauge callback.
enum ServicePhase : int32_t {
  PHASE_PRE_QUERY = 0,
  PHASE_POST_QUERY = 1,
  PHASE_PRE_INSTALL = 2,
  PHASE_POST_INSTALL = 3,
  PHASE_PRE_INITIALIZE = 4,
  PHASE_POST_INITIALIZE = 5,
  PHASE_PRE_UPDATE = 6,
  PHASE_POST_UPDATE = 7,
  PHASE_PRE_GENERATE = 8,
  PHASE_POST_GENERATE = 9,
  PHASE_PRE_DRAW = 10,
  PHASE_POST_DRAW = 11,
  PHASE_PRE_KILL = 12,
  PHASE_POST_KILL = 13,
  PHASE_CONNECT = 14,
  PHASE_DISCONNECT = 15,
};

using GaugeCallback = void GAUGE_CALL(GAUGEHDR*, int32_t phase, uint32_t extra);

// The seven standard routines every header carries (framework/frame.cpp).
using QueryRoutine = int32_t GAUGE_CALL();
using InstallRoutine = int32_t GAUGE_CALL(uint32_t resource);
using GenerateRoutine = int32_t GAUGE_CALL(uint32_t phase);

constexpr uint32_t GAUGE_HEADER_VERSION = 800;

struct GAUGEHDR {
  uint32_t version;                   // GAUGE_HEADER_VERSION
  const char* name;
  ELEMENT_HEADER** element_list;      // one-entry list: the gauge face
  QueryRoutine* query;
  InstallRoutine* install;
  QueryRoutine* initialize;
  QueryRoutine* update;
  GenerateRoutine* generate;
  QueryRoutine* draw;
  QueryRoutine* kill;
  uint32_t reserved;
  uint32_t default_width_mm;
  uint32_t height;                    // host: instance height in panel pixels
  double size_x, size_y;              // host: instance size adjustments
  uint32_t reserved_words[2];         // host
  PIXPOINT panel_position;            // host: where the instance sits on its window
  uint32_t host_reserved;             // host
  MOUSERECT* mouse_areas;             // every gauge has at least a parent area and its end
  GaugeCallback* callback;            // or null
  uintptr_t user_data;                // 0 in every gauge
  const char* parameter;              // host: the instance's parameter text
  void* host_instance;                // host: our host's record of this instance
};

// The simulator's panel services. Each entry is one pointer-sized slot; a module calls
// through fixed slots only. Unused slots are null in our host.
using ElementListService = int32_t GAUGE_CALL(ELEMENT_HEADER*);
using ElementListArgService = int32_t GAUGE_CALL(ELEMENT_HEADER*, uint32_t);
using TriggerKeyEventService = int32_t GAUGE_CALL(uint32_t event, int32_t argument);
using InitializeVarByNameService = void GAUGE_CALL(MODULE_VAR*, const char* name);
using LookupVarService = void GAUGE_CALL(MODULE_VAR*);

struct PANELS {
  void* slots_0_23[24];
  ElementListService* element_list_query;        // 24
  ElementListArgService* element_list_install;   // 25
  ElementListService* element_list_initialize;   // 26
  ElementListService* element_list_update;       // 27
  ElementListArgService* element_list_generate;  // 28
  ElementListService* element_list_plot;         // 29
  void* slot_30;
  ElementListService* element_list_kill;         // 31
  void* slots_32_35[4];
  TriggerKeyEventService* trigger_key_event;     // 36
  void* slots_37_38[2];
  InitializeVarByNameService* initialize_var_by_name;  // 39
  LookupVarService* lookup_var;                  // 40
};

constexpr size_t panels_slot(size_t offset) { return offset / sizeof(void*); }
static_assert(panels_slot(offsetof(PANELS, element_list_query)) == 24);
static_assert(panels_slot(offsetof(PANELS, element_list_kill)) == 31);
static_assert(panels_slot(offsetof(PANELS, trigger_key_event)) == 36);
static_assert(panels_slot(offsetof(PANELS, initialize_var_by_name)) == 39);
static_assert(panels_slot(offsetof(PANELS, lookup_var)) == 40);

// ImportTable: two entries; the host writes the PANELS address into the first before it
// calls anything in the module.
constexpr uint32_t IMPORT_PANELS_ID = 0x0F;

struct IMPORT_ENTRY {
  uint32_t id;
  PANELS* panels;
};

struct IMPORT_TABLE {
  IMPORT_ENTRY entries[2];  // { IMPORT_PANELS_ID, null (host fills) }, { 0, null }
};

using ModuleRoutine = void GAUGE_CALL();

constexpr uint32_t MODULE_LINKAGE_ID = 0x13;
constexpr uint32_t MODULE_VERSION_2002 = 0x800;
constexpr uint32_t MODULE_VERSION_2004 = 0x900;

// The fields of Linkage before its gauge table, which follows inline.
struct LINKAGE_HEAD {
  uint32_t module_id;     // MODULE_LINKAGE_ID
  ModuleRoutine* start;
  ModuleRoutine* end;
  uint32_t flags;
  uint32_t priority;
  uint32_t version;       // MODULE_VERSION_2002 or MODULE_VERSION_2004
};

template <size_t GaugeCount>
struct MODULE_LINKAGE {
  LINKAGE_HEAD head;
  GAUGEHDR* gauge_table[GaugeCount + 1];  // table order, ended by a null
};

// Offset of the gauge table in any Linkage, for readers that do not know the gauge count.
constexpr size_t LINKAGE_TABLE_OFFSET = offsetof(MODULE_LINKAGE<1>, gauge_table);

#pragma once

// The records of the simulator's gauge interface, laid out as the simulator reads them in
// place: the gauge header, the element records of the seven kinds, host variables, scale
// marks, failure records, highlight lists, mouse areas, tooltip arguments, the PANELS service
// table and the two exported records ImportTable and Linkage.
//
// Every record is packed to 4 bytes, as the simulator's interface declares it: a double
// inside a record sits on a 4-byte boundary. Each record carries every field the simulator
// has, at the simulator's offset, up to the record's full size; tests/layout/ checks every
// offset and size of the 32-bit Windows build. Fields marked "host" are zero in a module: the
// simulator (or our host) reads and writes them in its own copy. Where a module sets a field,
// its comment says what the modules put there.
//
// The native build compiles the same declarations with the same packing; only the pointers
// (and the host's handles, which are pointers) are 8 bytes there instead of 4.
//
// Callers never take the address of a double or pointer field of these records (the packing
// leaves them under-aligned for a plain pointer); they read and write the fields directly.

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

#pragma pack(push, 4)

struct PIXPOINT {
  int32_t x, y;
};

struct PIXBOX {
  int32_t x, y, w, h;
};

// The host's drawing records inside an element: opaque to the modules, zero in them.
struct HOST_IMAGE_SET {
  uint32_t words[4];
};
using HostHandle = void*;  // a bitmap, device context, font, brush or image of the host

// A host variable: the module sets the token, the host fills the rest.
struct MODULE_VAR {
  uint32_t token;      // simulation variable; 0 = no variable
  void* var_ptr;       // host: initialize_var_by_name leaves the named block's address here
  uint32_t var_type;   // host
  double value;        // host: current value, filled by lookup_var
  double previous;     // host: value of the lookup before
};

// One scale mark of a needle: where on the face the mark for `value` lies.
struct NONLINEARITY {
  PIXPOINT at;         // face pixels of the scale mark
  double value;        // needle value at this mark
  double degrees;      // host
};

// Failure record entry; a list ends with failure 0. The action is the host's to carry out.
struct FAILURE_RECORD {
  uint32_t failure;
  uint32_t action;
  void* reserved;      // 0
};

// Highlight list entry of a string element; a list ends with selection 0.
struct HIGHLIGHT {
  int32_t selection;   // host's current radio selection that lights these characters
  int32_t first;       // first character index
  int32_t last;        // last character index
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
  uint32_t kind;                  // ElementKind
  uint32_t bitmap;                // resource identifier; NO_BITMAP for strings
  PIXPOINT position;              // face pixels
  PIXPOINT previous_position;     // host
  PIXPOINT offset;                // needle: pivot in the needle bitmap; sprite: texture centre
  GAUGEHDR* gauge;                // host: the instance this element belongs to
  ELEMENT_HEADER* previous;       // host
  ELEMENT_HEADER** children;      // null-ended list, or null for no children
  const FAILURE_RECORD* failure;  // null, or a list ended by failure 0
  uint32_t image_flags;
  uint32_t special_flags;         // 0 in every element
  uint32_t reserved;              // 0
};

struct ELEMENT_STATIC_IMAGE {
  ELEMENT_HEADER header;
  HOST_IMAGE_SET image_data;      // host
  HostHandle save_buffer;         // host
  HostHandle hdc;                 // host
  HostHandle hbmp;                // host
  HostHandle reserved1;           // host
  HostHandle reserved2;           // host
};

struct ELEMENT_NEEDLE {
  ELEMENT_HEADER header;
  MODULE_VAR source;
  void* source_var_cb;            // host
  void* display_value_fn;         // host
  void* angle_fn;                 // host
  void* lag_fn;                   // host
  PIXPOINT reference;             // host
  NONLINEARITY* marks;            // scale marks in scale order, or null
  uint32_t mark_count;            // 0: the callback's result is an angle in degrees
  int32_t max_deg_per_tick;       // the most the needle turns in one tick; 0 = unlimited
  double readout_goal;            // host: our host keeps the callback's value here
  double theta_goal;              // host
  double theta;                   // host: our host keeps the angle drawn here
  PIXPOINT reference_old;         // host
  PIXPOINT o0, o1, o2, o3;        // host
  HOST_IMAGE_SET needle_data;     // host
  HostHandle texture_data;        // host
  uint32_t texture_handle;        // host
  HostHandle save_buffer;         // host
  PIXPOINT save_position;         // host
  NeedleCallback* callback;
  PIXPOINT save_size;             // host
};

constexpr size_t FONT_NAME_SIZE = 32;  // up to 31 characters and a terminating zero

struct ELEMENT_STRING {
  ELEMENT_HEADER header;
  MODULE_VAR source[3];           // any may be absent (token 0)
  double save_var[3];             // host
  void* source_var_cb[3];         // host
  void* source_fn;                // host
  char* text;                     // host: buffer of max_chars + 1 characters
  char* text_old;                 // host
  PIXPOINT box;                   // width, height in pixels
  HostHandle string_data;         // host
  HostHandle save_buffer;         // host
  uint32_t text_colour;           // 0x00BBGGRR
  uint32_t background_colour;     // 0x00BBGGRR
  uint32_t highlight_colour;      // 0x00BBGGRR
  HostHandle hdc;                 // host
  HostHandle hfont;               // host
  HostHandle reserved1;           // host
  HostHandle hbmp;                // host
  HostHandle reserved2;           // host
  HostHandle hbrush;              // host
  HostHandle reserved3;           // host
  char font_name[FONT_NAME_SIZE];
  int32_t font_weight;            // 300, 400, 500 or 700
  uint8_t charset;                // 1 in every string
  uint32_t draw_flags;            // 0x25 centred single line, 0x105 unclipped
  uint16_t max_chars;             // the text buffer holds this many plus a terminator
  uint16_t char_width;            // host
  int16_t sel_str;                // host
  int16_t sel_end;                // host
  const HIGHLIGHT* highlights;    // null, or a list ended by selection 0
  int32_t save_global_seq;        // host
  int32_t char_height;            // host
  StringCallback* callback;
  int32_t use_user_color;         // host
  uint32_t user_color;            // host
};

struct ELEMENT_SLIDER {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  void* x_source_cb;              // host
  double x_scale;
  void* x_lag_fn;                 // host
  MODULE_VAR y_source;
  void* y_source_cb;              // host
  double y_scale;
  void* y_lag_fn;                 // host
  HOST_IMAGE_SET slider_data;     // host
  HostHandle save_buffer;         // host
  SliderCallback* x_callback;
  SliderCallback* y_callback;
  double previous_x;              // host
  double previous_y;              // host
};

struct ELEMENT_ICON {
  ELEMENT_HEADER header;
  MODULE_VAR source;
  void* source_var_cb;            // host
  int32_t icon_mode;              // 3 in every helicopter icon, 0 in every trainer icon
  int32_t icon_count;             // shows bitmap + k for result k, k = 0 .. icon_count - 1
  double scale;                   // host
  int32_t offset;                 // host
  int32_t num_icons;              // host
  int32_t cur_icon;               // host
  int32_t dst_icon;               // host
  HostHandle icon_data;           // host
  HostHandle save_buffer;         // host
  IconCallback* callback;
  uint32_t reserved1;             // host
};

struct ELEMENT_MOVING_IMAGE {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  void* x_source_cb;              // host
  double x_min, x_max;
  void* x_lag_fn;                 // host
  MODULE_VAR y_source;
  void* y_source_cb;              // host
  double y_min, y_max;
  void* y_lag_fn;                 // host
  double x_scale, y_scale;        // host
  double x_offset, y_offset;      // host
  PIXPOINT save_position;         // host
  HOST_IMAGE_SET image_data;      // host
  HOST_IMAGE_SET local_mask_data; // host
  HostHandle mask_data;           // host
  HostHandle save_buffer;         // host
  MovingImageCallback* x_callback;
  MovingImageCallback* y_callback;
  double previous_x;              // host
  double previous_y;              // host
};

struct ELEMENT_SPRITE {
  ELEMENT_HEADER header;
  MODULE_VAR x_source;
  void* x_source_cb;              // host
  double x_scale;
  MODULE_VAR y_source;
  void* y_source_cb;              // host
  double y_scale;
  MODULE_VAR rotation_source;
  void* rotation_source_cb;       // host
  double rotation_scale;          // -1 turns the direction
  float texture_x_scale;
  float texture_y_scale;
  PIXPOINT reference;             // host
  PIXPOINT reference_old;         // host
  PIXPOINT o0, o1, o2, o3;        // host
  PIXPOINT os0, os1, os2, os3;    // host
  HOST_IMAGE_SET sprite_data;     // host
  HostHandle texture_data;        // host
  uint32_t texture_handle;        // host
  HOST_IMAGE_SET local_mask_data; // host
  HostHandle mask_data;           // host
  HostHandle save_buffer;         // host
  SpriteCallback* x_callback;
  SpriteCallback* y_callback;
  SpriteCallback* rotation_callback;
  double previous_x;              // host
  double previous_y;              // host
  double previous_rotation;       // host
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
  void* numeric_table;            // host
  uint32_t numeric_table_size;    // host
  void* id_table;                 // host
  uint32_t id_table_size;         // host
  void* string_table;             // host
  uint32_t string_table_size;     // host
  void* numeric_callback;         // host
  void* id_callback;              // host
  void* string_callback;          // host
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

// The gauge header as the 2004 generation reads it; the 2002 generation reads the same
// fields up to user_area.
struct GAUGEHDR {
  uint32_t version;               // GAUGE_HEADER_VERSION
  const char* name;
  ELEMENT_HEADER** element_list;  // one-entry list: the gauge face
  QueryRoutine* query;
  InstallRoutine* install;
  QueryRoutine* initialize;
  QueryRoutine* update;
  GenerateRoutine* generate;
  QueryRoutine* draw;
  QueryRoutine* kill;
  void* reserved1;                // 0
  uint32_t default_width_mm;
  uint32_t height;                // host: instance height in panel pixels (size_y_mm)
  float x_adjust, y_adjust;       // host: instance size adjustments
  void* reserved2;                // host
  void* reserved3;                // host
  PIXPOINT panel_position;        // host: where the instance sits on its window
  void* reserved4;                // host
  MOUSERECT* mouse_areas;         // every gauge has at least a parent area and its end
  GaugeCallback* callback;        // or null
  uint32_t user_data;             // 0 in every gauge
  const char* parameter;          // host: the instance's parameter text
  const char* usage;              // host
  int32_t reserved5;              // host
  void* reserved6;                // host
  PIXPOINT size;                  // host
  double user_area[10];           // host
  uint32_t flags;                 // host
  void* reserved7;                // host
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
  uint32_t flags;         // 0
  uint32_t priority;      // 0
  uint32_t version;       // MODULE_VERSION_2002 or MODULE_VERSION_2004
};

template <size_t GaugeCount>
struct MODULE_LINKAGE {
  LINKAGE_HEAD head;
  GAUGEHDR* gauge_table[GaugeCount + 1];  // table order, ended by a null
};

#pragma pack(pop)

// Offset of the gauge table in any Linkage, for readers that do not know the gauge count.
constexpr size_t LINKAGE_TABLE_OFFSET = offsetof(MODULE_LINKAGE<1>, gauge_table);

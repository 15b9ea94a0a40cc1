#include "velorin/input/control_config.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "framework/helpers.h"

namespace velorin {

namespace {

constinit ControlConfig state = {};

using cockpit::padded_equals;

// A line reads: function name "=" joystick number "," input name ";", for example
// cyclic_roll=0,X; . Option lines carry their key in the name and their value in the number;
// keyboard lines carry a key name in the input and ignore the number. Names are compared as
// fixed-width blank-padded fields.
constexpr size_t NAME_WIDTH = 20;    // function, toggle and option names
constexpr size_t NUMBER_WIDTH = 6;   // joystick number or option value
constexpr size_t INPUT_WIDTH = 10;   // input and key names
constexpr int PIECE_CHARS = 39;      // a longer line is read as several pieces

constexpr double LOW_REALISM_GAIN = 2.3;  // attitude-hold gain factor of the easier handling

struct FunctionRow {
  const char* name;
  ControlFunction code;
  uint32_t assigned_flag;  // set in input_flags whenever the name is looked up
};

using enum ControlFunction;

constexpr FunctionRow FUNCTIONS[] = {
    // name                 code                 flag set when looked up
    {"cyclic_pitch",        CYCLIC_PITCH,        0},
    {"cyclic_roll",         CYCLIC_ROLL,         0},
    {"yaw",                 YAW,                 input_flag::YAW_ASSIGNED},
    {"collective",          COLLECTIVE,          input_flag::COLLECTIVE_ASSIGNED},
    {"eng1_throttle",       ENG1_THROTTLE,       0},
    {"eng2_throttle",       ENG2_THROTTLE,       0},
    {"beep_trim",           BEEP_TRIM,           0},
    {"pan_view",            PAN_VIEW,            0},
    {"snap_view",           SNAP_VIEW,           0},
    {"force_trim_release",  FORCE_TRIM_RELEASE,  0},
    {"toggle_cycl_fd",      TOGGLE_CYCL_FD,      0},
    {"toggle_coll_fd",      TOGGLE_COLL_FD,      0},
    {"toggle_coupler",      TOGGLE_COUPLER,      0},
    {"toggle_landing_gear", TOGGLE_LANDING_GEAR, 0},
    {"go_around",           GO_AROUND,           0},
    {"brakes",              BRAKES,              0},
    {"look_down",           LOOK_DOWN,           0},
    {"look_forward",        LOOK_FORWARD,        0},
    {"look_forward_right",  LOOK_FORWARD_RIGHT,  0},
    {"look_right",          LOOK_RIGHT,          0},
    {"look_back_right",     LOOK_BACK_RIGHT,     0},
    {"look_back",           LOOK_BACK,           0},
    {"look_back_left",      LOOK_BACK_LEFT,      0},
    {"look_left",           LOOK_LEFT,           0},
    {"look_forward_left",   LOOK_FORWARD_LEFT,   0},
};

// Input names in slot order.
constexpr const char* INPUT_NAMES[] = {
    "X",    "Y",     "Z",     "rX",    "rY",    "rZ",    "SLIDER0", "SLIDER1",  // axes
    "POV0", "POV1",  "POV2",  "POV3",                                           // hats
    "BUT1", "BUT2",  "BUT3",  "BUT4",  "BUT5",  "BUT6",  "BUT7",    "BUT8",     // buttons
    "BUT9", "BUT10", "BUT11", "BUT12", "BUT13", "BUT14", "BUT15",   "BUT16",
};
static_assert(std::size(INPUT_NAMES) == INPUT_SLOTS);
static_assert(input_slot::BUT16 == INPUT_SLOTS - 1);

struct KeyRow {
  const char* name;
  uint8_t key;  // keyboard key number as the keyboard reports it
};

constexpr KeyRow KEY_NAMES[] = {
#define KEY_NAME(name, key) {#name, key},
#include "velorin/input/key_names.def"
#undef KEY_NAME
};

// Toggle names in KeyToggle order.
constexpr const char* TOGGLE_NAMES[] = {
    "toggle_coll_fd",  "toggle_cycl_fd",  "toggle_coupler", "toggle_ap_lane1", "toggle_ap_lane2",
    "toggle_sas_ase",  "toggle_fd_as",    "toggle_fd_vs",   "toggle_fd_alt",   "toggle_fd_hdg",
    "toggle_fd_nav",   "toggle_fd_bc",    "toggle_fd_vor",  "toggle_fd_gs",    "toggle_fd_loc",
    "toggle_fd_hov",   "toggle_fd_hht",   "toggle_fd_crht", "toggle_fd_gspd",  "toggle_fd_tup",
    "toggle_fd_tdwn",  "pan_modifier",
};
static_assert(std::size(TOGGLE_NAMES) == KEY_TOGGLES);
static_assert(PAN_MODIFIER == KEY_TOGGLES - 1);

// What an option line does; `value` is the line's number field.
void set_low_realism(ControlConfig& config, int32_t /*value*/) {
  config.low_realism_gain = LOW_REALISM_GAIN;
}
template <uint32_t bit>
void set_flag(ControlConfig& config, int32_t /*value*/) {
  config.input_flags |= bit;
}
template <int32_t ControlConfig::*null_zone>
void set_null_zone(ControlConfig& config, int32_t value) {
  config.*null_zone = value;
}

struct OptionRow {
  const char* key;
  void (*apply)(ControlConfig& config, int32_t value);
};

constexpr OptionRow OPTIONS[] = {
    // key                  effect
    {"low_realism_setting", set_low_realism},
    {"reverse_collective",  set_flag<input_flag::REVERSE_COLLECTIVE>},
    {"reverse_pitch",       set_flag<input_flag::REVERSE_PITCH>},
    {"reverse_roll",        set_flag<input_flag::REVERSE_ROLL>},
    {"reverse_yaw",         set_flag<input_flag::REVERSE_YAW>},
    {"null_zone_yaw",       set_null_zone<&ControlConfig::null_zone_yaw>},
    {"null_zone_pitch",     set_null_zone<&ControlConfig::null_zone_pitch>},
    {"null_zone_roll",      set_null_zone<&ControlConfig::null_zone_roll>},
};

// One piece of a line, followed by a zero: text[length] is 0. The fields are copied from
// text[0 .. length] and never beyond, so nothing of an earlier piece can reach them; the
// newline and the closing zero are ordinary characters, and a field they land in matches
// nothing (that is why a binding needs its ";").
struct Piece {
  char text[PIECE_CHARS + 1];
  int length;
};

// Reads the characters up to and including the next newline, at most 39 of them, one
// character at a time, so that a zero byte in the file is a character like any other.
// False at the end of the file.
bool read_piece(std::FILE* file, Piece& piece) {
  piece.length = 0;
  while (piece.length < PIECE_CHARS) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    piece.text[piece.length++] = static_cast<char>(c);
    if (c == '\n') break;
  }
  piece.text[piece.length] = '\0';
  return piece.length > 0;
}

struct Fields {
  char name[NAME_WIDTH];
  char number[NUMBER_WIDTH];
  char input[INPUT_WIDTH];
};

// Copies characters from `pos` into a blank-filled field until a stop character, a full
// field or the end of the piece; returns the position of the character that stopped it.
int copy_field(const Piece& piece, int pos, char* field, size_t width, char stop1, char stop2) {
  const int end = piece.length + 1;  // the closing zero is copied like any other character
  for (size_t n = 0; n < width && pos < end; ++n, ++pos) {
    const char c = piece.text[pos];
    if (c == stop1 || c == stop2) break;
    field[n] = c;
  }
  return pos;
}

Fields parse_piece(const Piece& piece) {
  Fields fields;
  std::memset(fields.name, ' ', NAME_WIDTH);
  std::memset(fields.number, ' ', NUMBER_WIDTH);
  std::memset(fields.input, ' ', INPUT_WIDTH);
  int pos = copy_field(piece, 0, fields.name, NAME_WIDTH, '=', ';');
  pos = copy_field(piece, pos + 1, fields.number, NUMBER_WIDTH, ',', ';');  // past the "="
  copy_field(piece, pos + 1, fields.input, INPUT_WIDTH, ';', ';');          // past the ","
  return fields;
}

// The number field as a decimal integer: leading white space skipped, an optional sign, the
// digits up to the first non-digit; no digits give 0. Six characters cannot overflow.
int32_t field_number(const Fields& fields) {
  char text[NUMBER_WIDTH + 1];
  std::memcpy(text, fields.number, NUMBER_WIDTH);
  text[NUMBER_WIDTH] = '\0';
  return static_cast<int32_t>(std::atoi(text));
}

// The code of a function name, -1 for a name that is none. Looking up "yaw" or "collective"
// marks that control as assigned.
int16_t look_up_function(ControlConfig& config, const char* name) {
  for (const FunctionRow& row : FUNCTIONS) {
    if (padded_equals(name, NAME_WIDTH, row.name)) {
      config.input_flags |= row.assigned_flag;
      return static_cast<int16_t>(row.code);
    }
  }
  return static_cast<int16_t>(UNKNOWN);
}

// The key number of a key name; a name that is no key gives 0, no key.
uint8_t key_number(const char* input) {
  for (const KeyRow& row : KEY_NAMES)
    if (padded_equals(input, INPUT_WIDTH, row.name)) return row.key;
  return 0;
}

void apply_piece(ControlConfig& config, const Fields& fields) {
  const int32_t number = field_number(fields);

  for (const OptionRow& row : OPTIONS)
    if (padded_equals(fields.name, NAME_WIDTH, row.key)) row.apply(config, number);

  if (std::memcmp(fields.input, "KEYB", 4) == 0) {
    const uint8_t key = key_number(fields.input);
    for (size_t toggle = 0; toggle < KEY_TOGGLES; ++toggle)
      if (padded_equals(fields.name, NAME_WIDTH, TOGGLE_NAMES[toggle]))
        config.key_bindings[toggle] = key;
  }

  // A line naming a joystick input has its function looked up (which sets the yaw and
  // collective marks) whatever its joystick number; only joysticks 0 to 3 store the code.
  for (size_t slot = 0; slot < INPUT_SLOTS; ++slot) {
    if (!padded_equals(fields.input, INPUT_WIDTH, INPUT_NAMES[slot])) continue;
    const int16_t code = look_up_function(config, fields.name);
    if (number >= 0 && number < MAX_JOYSTICKS)
      config.device_bindings[static_cast<size_t>(number)].codes[slot] = code;
  }
}

}  // namespace

constinit const ControlConfig& control_config = state;

void read_control_config(ControlConfig& config, const char* path) {
  config.low_realism_gain = 0.0;  // 2.3 again only if this file still asks for it
  std::FILE* file = std::fopen(path, "r");
  if (file == nullptr) return;
  Piece piece;
  while (read_piece(file, piece)) apply_piece(config, parse_piece(piece));
  std::fclose(file);
}

void load_control_config() { read_control_config(state, CONTROL_CONFIG_PATH); }

}  // namespace velorin

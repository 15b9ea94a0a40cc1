#include "velorin/input/control_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;
using velorin::ControlConfig;
using velorin::ControlFunction;
namespace slot = velorin::input_slot;
namespace flag = velorin::input_flag;

// A directory of its own under the system's temporary folder, removed with everything in it.
class FixtureDir {
 public:
  FixtureDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string unique = test->name() + "_"s + std::to_string(std::random_device{}());
    path_ = std::filesystem::temp_directory_path() / ("velorin_control_config_" + unique);
    std::filesystem::create_directories(path_);
  }
  ~FixtureDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  FixtureDir(const FixtureDir&) = delete;
  FixtureDir& operator=(const FixtureDir&) = delete;

  // Writes the file byte for byte and returns its path.
  std::string write(const char* name, std::string_view text) const {
    const std::filesystem::path file = path_ / name;
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return file.string();
  }
  std::string missing() const { return (path_ / "absent.cfg").string(); }

 private:
  std::filesystem::path path_;
};

int16_t code(ControlFunction f) { return static_cast<int16_t>(f); }

void expect_same(const ControlConfig& actual, const ControlConfig& expected,
                 std::string_view label) {
  for (size_t j = 0; j < velorin::MAX_JOYSTICKS; ++j)
    EXPECT_EQ(actual.device_bindings[j].codes, expected.device_bindings[j].codes)
        << label << ": joystick " << j;
  EXPECT_EQ(actual.key_bindings, expected.key_bindings) << label;
  EXPECT_EQ(actual.input_flags, expected.input_flags) << label;
  EXPECT_EQ(actual.low_realism_gain, expected.low_realism_gain) << label;
  EXPECT_EQ(actual.null_zone_yaw, expected.null_zone_yaw) << label;
  EXPECT_EQ(actual.null_zone_pitch, expected.null_zone_pitch) << label;
  EXPECT_EQ(actual.null_zone_roll, expected.null_zone_roll) << label;
}

struct FileCase {
  const char* label;
  std::string text;
  void (*expect)(ControlConfig& c);  // the whole effect, applied to a fresh configuration
};

using enum ControlFunction;

const FileCase FILE_CASES[] = {
    // A binding line and the slot order: axes, hats, buttons across the four joysticks.
    {"bindings",
     "cyclic_roll=0,X;\ncyclic_pitch=0,Y;\nsnap_view=3,POV3;\nlook_forward_left=2,BUT16;\n"
     "beep_trim=1,POV0;\nbrakes=0,BUT1;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[0].codes[slot::X] = code(CYCLIC_ROLL);
       c.device_bindings[0].codes[slot::Y] = code(CYCLIC_PITCH);
       c.device_bindings[3].codes[slot::POV3] = code(SNAP_VIEW);
       c.device_bindings[2].codes[slot::BUT16] = code(LOOK_FORWARD_LEFT);
       c.device_bindings[1].codes[slot::POV0] = code(BEEP_TRIM);
       c.device_bindings[0].codes[slot::BUT1] = code(BRAKES);
     }},
    {"go around on button 3", "go_around=0,BUT3;\n"s,
     [](ControlConfig& c) { c.device_bindings[0].codes[slot::BUT3] = 27; }},
    // Assigning yaw or collective marks it assigned, whether or not that joystick is attached.
    {"yaw and collective marks", "yaw=1,rZ;\ncollective=0,SLIDER1;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[1].codes[slot::RZ] = code(YAW);
       c.device_bindings[0].codes[slot::SLIDER1] = code(COLLECTIVE);
       c.input_flags = flag::YAW_ASSIGNED | flag::COLLECTIVE_ASSIGNED;
     }},
    // Joystick numbers outside 0 to 3 store nothing; the yaw mark is still set.
    {"joystick out of range", "cyclic_pitch=4,Y;\ncyclic_pitch=-1,Y;\nyaw=9,rZ;\n"s,
     [](ControlConfig& c) { c.input_flags = flag::YAW_ASSIGNED; }},
    // A name that is no function is stored as -1; the throttles are stored though nothing acts.
    {"unknown and idle functions", "flaps=0,Z;\neng1_throttle=0,SLIDER0;\ntoggle_fd_hdg=1,BUT4;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[0].codes[slot::Z] = code(UNKNOWN);
       c.device_bindings[0].codes[slot::SLIDER0] = code(ENG1_THROTTLE);
       c.device_bindings[1].codes[slot::BUT4] = code(UNKNOWN);
     }},
    // The three toggles that are also functions can go on buttons as well as keys.
    {"toggles on buttons",
     "toggle_cycl_fd=0,BUT1;\ntoggle_coll_fd=1,BUT2;\ntoggle_coupler=2,BUT3;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[0].codes[slot::BUT1] = 21;
       c.device_bindings[1].codes[slot::BUT2] = 22;
       c.device_bindings[2].codes[slot::BUT3] = 23;
     }},
    // Keyboard lines, first and last toggle: the joystick number is ignored, even when empty.
    {"keys", "toggle_fd_hdg=0,KEYB_F5;\npan_modifier=9,KEYB_ACC;\ntoggle_coll_fd=,KEYB_PG_DN;\n"s,
     [](ControlConfig& c) {
       c.key_bindings[velorin::TOGGLE_FD_HDG] = 63;
       c.key_bindings[velorin::PAN_MODIFIER] = 41;
       c.key_bindings[velorin::TOGGLE_COLL_FD] = 209;
     }},
    // A key name not in the table assigns no key, replacing the earlier one.
    {"unknown key", "toggle_fd_alt=0,KEYB_F1;\ntoggle_fd_alt=0,KEYB_F13;\n"s,
     [](ControlConfig&) {}},
    // A key on a name that is no keyboard toggle assigns nothing.
    {"key on a button function", "go_around=0,KEYB_F1;\n"s, [](ControlConfig&) {}},
    // A later line for the same input of the same joystick replaces the earlier assignment.
    {"later line replaces", "cyclic_roll=0,X;\ncyclic_pitch=0,X;\ncyclic_roll=1,X;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[0].codes[slot::X] = code(CYCLIC_PITCH);
       c.device_bindings[1].codes[slot::X] = code(CYCLIC_ROLL);
     }},
    // Without its ";" the input name takes the newline (or the end of the file) and matches
    // nothing; a key name so spoilt is no key, so the toggle loses its key.
    {"missing semicolon",
     "cyclic_roll=0,X\ntoggle_fd_hdg=0,KEYB_F5;\ntoggle_fd_hdg=0,KEYB_F5\ncyclic_pitch=0,Y"s,
     [](ControlConfig&) {}},
    // Blanks before "=" are harmless. A blank before a name leaves a name that is no function;
    // one inside an input name matches no input, so nothing is looked up or stored.
    {"blanks", "collective   =2,Z;\n cyclic_roll=0,X;\ncyclic_pitch=0, Y;\nyaw=0,r Z;\n"s,
     [](ControlConfig& c) {
       c.device_bindings[2].codes[slot::Z] = code(COLLECTIVE);
       c.input_flags = flag::COLLECTIVE_ASSIGNED;
       c.device_bindings[0].codes[slot::X] = code(UNKNOWN);
     }},
    // A blank line and a short comment after a binding leave it as it is.
    {"blank and comment after a binding", "cyclic_roll=0,X;\n\n# c\n"s,
     [](ControlConfig& c) { c.device_bindings[0].codes[slot::X] = code(CYCLIC_ROLL); }},
    // Options need "=" or ";" after the key, and their value is ignored.
    {"options", "low_realism_setting=0;\nreverse_collective;\nreverse_pitch=1;\nreverse_roll=x\n"s,
     [](ControlConfig& c) {
       c.low_realism_gain = 2.3;
       c.input_flags = flag::REVERSE_COLLECTIVE | flag::REVERSE_PITCH | flag::REVERSE_ROLL;
     }},
    {"options without = or ;", "reverse_roll\nlow_realism_setting\nreverse_yaw"s,
     [](ControlConfig&) {}},
    // Null zones take the decimal value of the number field, with or without ";".
    {"null zones", "null_zone_yaw=500;\nnull_zone_pitch=-250;\nnull_zone_roll= +75\n"s,
     [](ControlConfig& c) {
       c.null_zone_yaw = 500;
       c.null_zone_pitch = -250;
       c.null_zone_roll = 75;
     }},
    {"null zone not a number", "null_zone_yaw=500;\nnull_zone_yaw=abc;\nnull_zone_roll=12x4;\n"s,
     [](ControlConfig& c) { c.null_zone_roll = 12; }},
    // Lines are read in pieces of 39 characters: an assignment complete within the first piece
    // counts, and the rest of the line is a piece of its own.
    {"long binding line", "look_forward_right=3,BUT16;   and some words after it\n"s,
     [](ControlConfig& c) { c.device_bindings[3].codes[slot::BUT16] = code(LOOK_FORWARD_RIGHT); }},
    {"long comment line", std::string(39, '#') + "yaw=0,X;\n",
     [](ControlConfig& c) {
       c.device_bindings[0].codes[slot::X] = code(YAW);
       c.input_flags = flag::YAW_ASSIGNED;
     }},
    // A zero byte is an ordinary character: here it stands in the place of the ",", after a
    // full number field whose leading blanks are skipped.
    {"zero byte", "go_around=     0\0BUT3;\n"s,
     [](ControlConfig& c) { c.device_bindings[0].codes[slot::BUT3] = code(GO_AROUND); }},
};

TEST(ControlConfig, FilesGiveTheirAssignments) {
  for (const FileCase& row : FILE_CASES) {
    FixtureDir dir;
    ControlConfig config{};  // as at load
    velorin::read_control_config(config, dir.write("Velorin.cfg", row.text).c_str());
    ControlConfig expected{};
    row.expect(expected);
    expect_same(config, expected, row.label);
  }
}

// The panel is reloaded after the pilot edited the file: the easier handling is off again
// because its line is gone, the reversal stays until the module is reloaded, what the new
// file names is overwritten and the rest kept.
TEST(ControlConfig, SecondReadingOverwritesOnlyWhatTheFileNames) {
  FixtureDir dir;
  ControlConfig config{};
  const std::string path =
      dir.write("Velorin.cfg",
                "low_realism_setting;\nreverse_yaw;\ncyclic_roll=0,X;\ncyclic_pitch=0,Y;\n"
                "toggle_fd_hdg=0,KEYB_F5;\nnull_zone_yaw=500;\n");
  velorin::read_control_config(config, path.c_str());
  ASSERT_EQ(config.low_realism_gain, 2.3);

  dir.write("Velorin.cfg", "cyclic_roll=0,Y;\ntoggle_fd_hdg=0,KEYB_F6;\n");
  velorin::read_control_config(config, path.c_str());

  ControlConfig expected{};
  expected.input_flags = flag::REVERSE_YAW;
  expected.device_bindings[0].codes[slot::X] = code(CYCLIC_ROLL);
  expected.device_bindings[0].codes[slot::Y] = code(CYCLIC_ROLL);
  expected.key_bindings[velorin::TOGGLE_FD_HDG] = 64;
  expected.null_zone_yaw = 500;
  expect_same(config, expected, "second reading");
}

// Without a file everything keeps its value except the easier handling gain.
TEST(ControlConfig, MissingFileKeepsAllButTheGain) {
  FixtureDir dir;
  ControlConfig config{};
  velorin::read_control_config(
      config, dir.write("Velorin.cfg", "low_realism_setting;\nreverse_pitch;\nyaw=0,X;\n"
                                       "toggle_sas_ase=0,KEYB_1;\nnull_zone_roll=7;\n").c_str());
  ControlConfig expected = config;
  expected.low_realism_gain = 0.0;

  velorin::read_control_config(config, dir.missing().c_str());
  expect_same(config, expected, "missing file");
}

// Every key name a keyboard line may give, with the key number it stands for, as the pilot's
// manual lists them: one file binds each to the heading toggle in turn.
TEST(ControlConfig, EveryKeyNameGivesItsKey) {
  struct Key {
    const char* name;
    uint8_t key;
  } keys[] = {
      {"KEYB_INS", 210},   {"KEYB_DEL", 211},  {"KEYB_HOME", 199}, {"KEYB_END", 207},
      {"KEYB_PG_UP", 201}, {"KEYB_PG_DN", 209}, {"KEYB_ACC", 41},   // the key left of 1
      {"KEYB_F1", 59},     {"KEYB_F2", 60},    {"KEYB_F3", 61},    {"KEYB_F4", 62},
      {"KEYB_F5", 63},     {"KEYB_F6", 64},    {"KEYB_F7", 65},    {"KEYB_F8", 66},
      {"KEYB_F9", 67},     {"KEYB_F10", 68},   {"KEYB_F11", 87},   {"KEYB_F12", 88},
      {"KEYB_1", 2},       {"KEYB_2", 3},      {"KEYB_3", 4},      {"KEYB_4", 5},
      {"KEYB_5", 6},       {"KEYB_6", 7},      {"KEYB_7", 8},      {"KEYB_8", 9},
      {"KEYB_9", 10},      {"KEYB_0", 11},
  };
  ASSERT_EQ(std::size(keys), 29u);
  FixtureDir dir;
  for (const Key& k : keys) {
    ControlConfig config{};
    velorin::read_control_config(config,
                                 dir.write("Velorin.cfg", "toggle_fd_hdg=0,"s + k.name + ";\n").c_str());
    EXPECT_EQ(config.key_bindings[velorin::TOGGLE_FD_HDG], k.key) << k.name;
  }
}

}  // namespace

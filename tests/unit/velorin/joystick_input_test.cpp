/*
 * Runs the module's input code against a fake input service and checks the values in
 * control_inputs and the events sent to the simulator. SetUp puts a table of fake functions into
 * ImportTable, where the module finds fake_record by name and, through it, the devices held in the
 * global fake. Tests that need bindings load a configuration first, then open the devices, change
 * their state, poll and compare. The first poll after opening yields no input, because a device
 * delivers nothing until it is acquired. Misuse of a device object is collected in fake.faults,
 * which TearDown expects to be empty.
 */
#include "velorin/input/joystick_input.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/frame.h"
#include "framework/host_input.h"
#include "framework/vocabulary.h"
#include "velorin/input/control_config.h"

// The module's input code, run on the module state of a fresh load against a fake of our
// host's input service: the devices a test attaches, and what the module does with them.

namespace {

namespace event = sim::event;
using host_input::FAILED;
using host_input::INPUT_LOST;
using host_input::NOT_ACQUIRED;
using host_input::OK;

// The byte of a pressed button or key. The module passes it on unchanged: the tests expect 0x80,
// not 1, in force_trim_held and pan_modifier_held.
constexpr uint8_t DOWN = 0x80;
// Indexes into the keyboard state array, for the KEYB_ names used in the configuration texts.
constexpr int F5 = 63, F6 = 64, F7 = 65;  // KEYB_F5, KEYB_F6, KEYB_F7
constexpr int LEFT_CTRL = 29, RIGHT_CTRL = 157, LEFT_SHIFT = 42, RIGHT_SHIFT = 54;
constexpr int X = 0, Y = 1, Z = 2, RZ = 5;  // axis index in the joystick state record

// Holds the state a device reports, switches for its failures, and counters of what the module did
// to it. objects rises on create and falls on release, so 1 means held once, and a second create
// without a release would show as 2.
struct FakeDevice : host_input::Device {
  uint32_t subtype = 0;
  bool keyboard = false;
  bool create_fails = false;
  int objects = 0;  // device objects the module holds
  bool acquired = false;
  int acquires = 0;           // calls of acquire
  int polls_failing = 0;      // the next polls that report lost input; -1: every one
  bool acquire_lost = false;  // every acquire reports lost input
  host_input::JoystickState joystick{};
  std::array<uint8_t, host_input::KEYBOARD_STATE_SIZE> keys{};
};

// Equality lets a test compare whole event lists, order included; the stream operator makes a
// failed comparison print event names instead of bare ids.
struct Sent {
  uint32_t event;
  int32_t argument;
  friend bool operator==(const Sent&, const Sent&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Sent& s) {
    const sim::EventEntry* e = sim::find_event(s.event);
    return out << (e != nullptr ? e->name : "?") << "=" << s.argument;
  }
};
Sent sent(sim::Event e, int32_t argument = 0) { return {e.id, argument}; }

// The service functions are plain function pointers, so they share this one global. SetUp renews
// only the record pointers, the hats and the keyboard's kind. Whatever else a test changes stays
// changed until the test puts it back, which matters in tests that loop over cases.
struct FakeHost {
  // One more than the four joysticks the module is expected to open, so that its limit can be
  // tested.
  std::array<FakeDevice, 5> joysticks{};
  int joysticks_attached = 0;
  FakeDevice keyboard{};
  bool keyboard_attached = false;
  bool registered = true;
  bool joystick_enumeration_fails = false;
  std::vector<std::string> faults;  // what a real service would not survive
  std::vector<Sent> events;
};
FakeHost fake;

// The downcast holds because the pointers come from fake_enumerate, which hands out FakeDevice
// objects only.
FakeDevice* own(host_input::Device* d) { return static_cast<FakeDevice*>(d); }

// Offers the joysticks in array order until the callback returns 0, so joystick 1 in a
// configuration is element 1 here. A failing joystick enumeration returns before the first
// callback and thus offers none.
int32_t GAUGE_CALL fake_enumerate(void*, int32_t device_class, host_input::FoundFunction found,
                                  void* context) {
  if (device_class == host_input::KEYBOARD) {
    if (fake.keyboard_attached) found(&fake.keyboard, fake.keyboard.subtype, context);
    return OK;
  }
  if (fake.joystick_enumeration_fails) return FAILED;
  for (int i = 0; i < fake.joysticks_attached; ++i)
    if (found(&fake.joysticks[static_cast<size_t>(i)], 0, context) == 0) break;
  return OK;
}
int32_t GAUGE_CALL fake_create(host_input::Device* d) {
  if (own(d)->create_fails) return FAILED;
  ++own(d)->objects;
  return OK;
}
// Lost input also ends the acquisition, so a read cannot succeed until the module has acquired the
// device again. Only positive counts run down, which is why -1 fails for good. A device just
// created answers NOT_ACQUIRED, and that is what the first poll after opening meets.
int32_t GAUGE_CALL fake_poll(host_input::Device* d) {
  FakeDevice* f = own(d);
  if (f->objects <= 0) fake.faults.push_back("poll of a released device");
  if (f->polls_failing != 0) {
    if (f->polls_failing > 0) --f->polls_failing;
    f->acquired = false;
    return INPUT_LOST;
  }
  return f->acquired ? OK : NOT_ACQUIRED;
}
// The call is counted before its outcome is decided, so attempts that report lost input count too.
int32_t GAUGE_CALL fake_acquire(host_input::Device* d) {
  FakeDevice* f = own(d);
  ++f->acquires;
  if (f->acquire_lost) return INPUT_LOST;
  f->acquired = true;
  return OK;
}
// The size must match the state record exactly. A request for any other layout gets FAILED and no
// data, so a mismatch shows as missing input.
int32_t GAUGE_CALL fake_read(host_input::Device* d, void* state, uint32_t size) {
  FakeDevice* f = own(d);
  if (!f->acquired) return NOT_ACQUIRED;
  if (f->keyboard) {
    if (size != f->keys.size()) return FAILED;
    std::memcpy(state, f->keys.data(), size);
  } else {
    if (size != sizeof f->joystick) return FAILED;
    std::memcpy(state, &f->joystick, size);
  }
  return OK;
}
int32_t GAUGE_CALL fake_unacquire(host_input::Device* d) {
  own(d)->acquired = false;
  return OK;
}
// The fault is noted here and reported in TearDown. The count still drops, so one release too many
// also shows as -1 in the object checks.
int32_t GAUGE_CALL fake_release(host_input::Device* d) {
  if (own(d)->objects <= 0) fake.faults.push_back("release of a device object not held");
  --own(d)->objects;
  return OK;
}

// The initialisers are positional and must stay in the order of the fields in host_input::Record.
host_input::Record fake_record = {host_input::VERSION,
                                  sizeof(host_input::Record),
                                  &fake,
                                  fake_enumerate,
                                  fake_create,
                                  fake_poll,
                                  fake_acquire,
                                  fake_read,
                                  fake_unacquire,
                                  fake_release};

// Only records the event. Nothing acts on it, so the brakes or the landing gear never feed back
// into a test.
int32_t GAUGE_CALL fake_trigger_key_event(uint32_t e, int32_t argument) {
  fake.events.push_back({e, argument});
  return 0;
}
// A null var_ptr stands for a block the host does not have. Any other name gets it, and so does
// the right name while registered is false.
void GAUGE_CALL fake_initialize_var_by_name(MODULE_VAR* var, const char* name) {
  var->var_ptr = fake.registered && std::string_view(name) == host_input::BLOCK_NAME ? &fake_record : nullptr;
}

PANELS fake_panels() {
  PANELS p{};
  p.trigger_key_event = fake_trigger_key_event;
  p.initialize_var_by_name = fake_initialize_var_by_name;
  return p;
}
PANELS panels = fake_panels();

class JoystickInput : public ::testing::Test {
 protected:
  // A centred hat needs an explicit -1, since 0 is a direction: left zero-initialised, every hat
  // would count as pushed.
  void SetUp() override {
    for (FakeDevice& j : fake.joysticks) {
      j.record = &fake_record;
      for (int32_t& hat : j.joystick.hats) hat = -1;  // centred
    }
    fake.keyboard.record = &fake_record;
    fake.keyboard.keyboard = true;
    fake.keyboard.subtype = host_input::KEYBOARD_SUBTYPE;
    ImportTable.entries[0].panels = &panels;
  }
  void TearDown() override {
    EXPECT_EQ(fake.faults, std::vector<std::string>{});
    ImportTable.entries[0].panels = nullptr;
  }

  // The control configuration file, read into the module as the flight-control instance reads
  // it, from a simulator's folder of the test's own.
  static void configure(std::string_view text) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and a random number keep the folders of tests running at the same time
    // apart.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("velorin_joystick_input_" + std::string(test->name()) +
                                                  "_" + std::to_string(std::random_device{}()));
    // Opening an ofstream creates no folders, so the path must exist first.
    std::filesystem::create_directories(dir / "aircraft/VRN480QX");
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before the module reads it. Binary mode keeps the line ends as given.
    std::ofstream(dir / velorin::CONTROL_CONFIG_PATH, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    // The module opens the configuration by a path relative to the current directory, so loading
    // has to run inside dir. The old directory is restored before remove_all, since some systems
    // refuse to delete the current one.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    velorin::load_control_config();
    std::filesystem::current_path(before);
    std::filesystem::remove_all(dir);
  }

  // Opens input and runs the first poll, whose failed polls acquire every device.
  static void open_and_acquire(int joysticks, bool keyboard) {
    // Both attachments must be set before open_input, because the fake reads them during
    // enumeration.
    fake.joysticks_attached = joysticks;
    fake.keyboard_attached = keyboard;
    velorin::open_input();
    velorin::poll_input();
    fake.events.clear();
  }

  // Leaves the list empty, so each comparison covers only the events sent since the last one.
  static std::vector<Sent> take_events() { return std::exchange(fake.events, {}); }
  static FakeDevice& joystick(int n) { return fake.joysticks[static_cast<size_t>(n)]; }
  // Buttons count from 1, as in BUT1, while the state array counts from 0.
  static void press(int button, bool down, int n = 0) {
    joystick(n).joystick.buttons[button - 1] = down ? DOWN : 0;
  }
  static void key(int k, bool down) { fake.keyboard.keys[static_cast<size_t>(k)] = down ? DOWN : 0; }
};

using velorin::control_inputs;

// The four axes of joystick 0 flown through a few polls, one configuration per test: each row
// sets the axes, polls, and reads the four inputs.
struct AxisStep {
  const char* label;
  int32_t x, y, rz, z;  // roll, pitch, yaw and collective axes
  // Only the pedals depend on this number; stick and lever reach their values in a single poll.
  int polls;
  double pitch, roll, yaw, collective;
};

// Each binding names a joystick by number and one of its axes. Tests append their reversals and
// null zones to this text.
constexpr char AXES[] = "cyclic_pitch=0,Y;\ncyclic_roll=0,X;\nyaw=0,rZ;\ncollective=0,Z;\n";

// The module's state carries over from row to row, so their order matters: the pedals start from
// where the previous row left them. Exact comparison works because the expected halves, such as
// 0.5, have exact binary values.
void fly(const std::vector<AxisStep>& steps) {
  for (const AxisStep& s : steps) {
    int32_t* axes = fake.joysticks[0].joystick.axes;
    axes[X] = s.x, axes[Y] = s.y, axes[RZ] = s.rz, axes[Z] = s.z;
    for (int i = 0; i < s.polls; ++i) velorin::poll_input();
    EXPECT_EQ(control_inputs.stick_pitch, s.pitch) << s.label;
    EXPECT_EQ(control_inputs.stick_roll, s.roll) << s.label;
    EXPECT_EQ(control_inputs.pedal_yaw, s.yaw) << s.label;
    EXPECT_EQ(control_inputs.collective_input, s.collective) << s.label;
  }
}

TEST_F(JoystickInput, AxesDriveTheControlInputs) {
  configure(AXES);
  open_and_acquire(1, false);
  // The creep limits the way back too: one poll after centring, the last row expects -16383 + 640
  // = -15743.
  fly({
      // The stick runs the other way from its axes; the lever is 8192 - v / 2.
      {"all centred", 0, 0, 0, 0, 1, 0, 0, 0, 8192},
      {"stick forward left, right pedal, lever full", -500, 1000, 16383, 16383, 1, -1000, 500, -640, 0.5},
      // The pedals creep at most 640 a poll: 16383 = 25 x 640 + 383, the stop on the 26th.
      {"held 24 polls more", -500, 1000, 16383, 16383, 24, -1000, 500, -16000, 0.5},
      {"the 26th poll", -500, 1000, 16383, 16383, 1, -1000, 500, -16383, 0.5},
      {"all centred again", 0, 0, 0, 0, 1, 0, 0, -15743, 8192},
  });
}

TEST_F(JoystickInput, ReversedAxes) {
  configure(std::string(AXES) + "reverse_pitch;\nreverse_roll;\nreverse_yaw;\nreverse_collective;\n");
  open_and_acquire(1, false);
  fly({
      // The lever is 8192 + v / 2: centred 8192, full 16383.5.
      {"centred", 0, 0, 0, 0, 1, 0, 0, 0, 8192},
      {"full deflection, 26 polls", -500, 1000, 16383, 16383, 26, 1000, -500, 16383, 16383.5},
  });
}

TEST_F(JoystickInput, NullZonesAreCutOutOfTheTravel) {
  configure(std::string(AXES) +
            "reverse_pitch;\nnull_zone_pitch=1000\nnull_zone_roll=300\nnull_zone_yaw=1000\n");
  open_and_acquire(1, false);
  // The edge belongs to the zone: roll at 300 and yaw at 1000 equal their zones and still give 0.
  // Pedal travel of 15383 takes more than 24 steps of 640, so 40 polls leave it settled.
  fly({
      {"inside every zone", 300, -999, 1000, 0, 3, 0, 0, 0, 8192},
      // Beyond a zone the travel counts from its edge: 16383 - 1000 = 15383 (pitch reversed),
      // -(800 - 300) for roll; the pedals settle at the same edge after their creep.
      {"beyond", 800, 16383, 16383, 0, 40, 15383, -500, -15383, 8192},
      {"pitch the other way", 800, -2000, 16383, 0, 1, -1000, -500, -15383, 8192},
  });
}

TEST_F(JoystickInput, HatsSnapAndPanTheView) {
  configure(
      "snap_view=0,POV0;\npan_view=0,POV1;\nbeep_trim=0,POV2;\n"
      "pan_modifier=0,KEYB_F6;\n");
  open_and_acquire(1, true);
  struct Step {
    const char* label;
    int32_t snap, pan, beep;  // hats 0, 1, 2
    bool modifier;            // the pan modifier key held
    std::vector<Sent> events;
  };
  // Hats report hundredths of a degree clockwise from forward: 4500 is forward right, 9000 right,
  // 27000 left. 2250 lies halfway between forward and forward right and selects no view, yet the
  // hat counts as moved, so its release still sends a reset. After the modifier row two hats
  // return to centre, but only one reset is expected.
  const Step steps[] = {
      // A snap hat holds its view on every poll and gives the normal view back once.
      {"snap right", 9000, -1, -1, false, {sent(event::view_snap_right)}},
      {"held", 9000, -1, -1, false, {sent(event::view_snap_right)}},
      {"held again", 9000, -1, -1, false, {sent(event::view_snap_right)}},
      {"released", -1, -1, -1, false, {sent(event::view_reset)}},
      {"centred", -1, -1, -1, false, {}},
      {"between two directions", 2250, -1, -1, false, {}},
      {"held between", 2250, -1, -1, false, {}},
      {"released from between", -1, -1, -1, false, {sent(event::view_reset)}},
      // A pan hat pans while held and gives nothing back.
      {"pan forward right", -1, 4500, -1, false, {sent(event::view_pan_forward_right)}},
      {"pan released", -1, -1, -1, false, {}},
      {"beep trim moves no view", -1, -1, 0, false, {}},
      // With the pan modifier every hat pans, in slot order.
      {"modifier held", 9000, -1, 27000, true, {sent(event::view_pan_right), sent(event::view_pan_left)}},
      {"modifier let go, hats centred", -1, -1, -1, false, {sent(event::view_reset)}},
  };
  for (const Step& s : steps) {
    int32_t* hats = joystick(0).joystick.hats;
    hats[0] = s.snap, hats[1] = s.pan, hats[2] = s.beep;
    // The modifier goes down in the same poll as the hats and must already turn them into pans, so
    // the module has to read the keyboard before it serves the hats.
    key(F6, s.modifier);
    velorin::poll_input();
    EXPECT_EQ(take_events(), s.events) << s.label;
  }
}

TEST_F(JoystickInput, ButtonsSendTheirEvents) {
  configure(
      "brakes=0,BUT3;\nlook_down=0,BUT4;\nlook_right=0,BUT5;\n"
      "look_forward_left=0,BUT16;\ntoggle_cycl_fd=0,BUT6;\n"
      "toggle_coll_fd=0,BUT7;\ntoggle_coupler=0,BUT8;\n"
      "toggle_landing_gear=0,BUT9;\n");
  open_and_acquire(1, false);
  struct Case {
    const char* label;
    int button;
    const char* polls;  // the button in each poll: D down, U up
    std::vector<Sent> events;
  };
  const Sent reset = sent(event::view_reset), cyclic = sent(event::flight_director_toggle),
             brakes_on = sent(event::brakes_set, 0x4000), right = sent(event::view_snap_right);
  // Brakes and views repeat on each poll while held and send one closing event: DDUU gives on, on,
  // off and then nothing. Toggles fire on the press alone, so DDUD gives two events. That case
  // leaves button 6 down, and the later ones run with it held and expect nothing from it.
  const Case cases[] = {
      {"brakes while held, then off", 3, "DDUU", {brakes_on, brakes_on, sent(event::brakes_set, 0)}},
      {"look down", 4, "DU", {sent(event::view_snap_forward), reset}},
      {"look right while held", 5, "DDU", {right, right, reset}},
      {"the sixteenth button looks forward left", 16, "DU", {sent(event::view_snap_forward_left), reset}},
      {"cyclic F/D once a press", 6, "DDUD", {cyclic, cyclic}},
      {"collective F/D", 7, "DU", {sent(event::collective_fd_switch_toggle)}},
      {"coupling, unconditionally", 8, "DU", {sent(event::autopilot_master_toggle)}},
      {"landing gear", 9, "DU", {sent(event::landing_gear_toggle)}},
      {"a button bound to nothing", 10, "DU", {}},
  };
  for (const Case& c : cases) {
    for (const char* p = c.polls; *p != '\0'; ++p) {
      press(c.button, *p == 'D');
      velorin::poll_input();
    }
    EXPECT_EQ(take_events(), c.events) << c.label;
  }
}

// force_trim_held follows its button at each poll, while go-around is a request that a press
// raises and the first take clears. Neither sends an event.
TEST_F(JoystickInput, ForceTrimAndGoAround) {
  configure("force_trim_release=0,BUT1;\ngo_around=0,BUT2;\n");
  open_and_acquire(1, false);
  press(1, true);
  press(2, true);
  velorin::poll_input();
  EXPECT_EQ(control_inputs.force_trim_held, DOWN);
  EXPECT_TRUE(velorin::take_go_around_request());
  EXPECT_FALSE(velorin::take_go_around_request());  // taken once
  velorin::poll_input();
  EXPECT_FALSE(velorin::take_go_around_request());  // held: no second press
  press(1, false);
  velorin::poll_input();
  EXPECT_EQ(control_inputs.force_trim_held, 0);
  EXPECT_EQ(take_events(), std::vector<Sent>{});
}

TEST_F(JoystickInput, KeyTogglesFireOncePerPressInTheirOrder) {
  // Listed collective first, tried cyclic first.
  configure("toggle_coll_fd=0,KEYB_F6;\ntoggle_cycl_fd=0,KEYB_F5;\npan_modifier=0,KEYB_F7;\n");
  open_and_acquire(0, true);
  const Sent cyclic = sent(event::flight_director_toggle),
             collective = sent(event::collective_fd_switch_toggle);
  struct Step {
    const char* label;
    std::vector<int> down;  // the keys held in this poll
    std::vector<Sent> events;
    uint8_t pan_modifier_held;
  };
  // While Ctrl or Shift is down the module leaves its record of the keys as it was. So F5 pressed
  // under Ctrl still counts as a new press once Ctrl is up, and pan_modifier_held keeps 0x80 in
  // the Shift row although F7 is already up.
  const Step steps[] = {
      {"F5 pressed", {F5}, {cyclic}, 0},
      {"F5 held", {F5}, {}, 0},
      {"F5 let go", {}, {}, 0},
      {"both pressed: cyclic first", {F6, F5}, {cyclic, collective}, 0},
      {"both let go", {}, {}, 0},
      {"F5 with Ctrl", {LEFT_CTRL, F5}, {}, 0},
      {"Ctrl let go, F5 still held: it fires now", {F5}, {cyclic}, 0},
      {"pan modifier held", {F7}, {}, DOWN},
      {"Shift freezes the modifier too", {RIGHT_SHIFT}, {}, DOWN},
      {"all let go", {}, {}, 0},
  };
  for (const Step& s : steps) {
    fake.keyboard.keys = {};
    for (int k : s.down) key(k, true);
    velorin::poll_input();
    EXPECT_EQ(take_events(), s.events) << s.label;
    EXPECT_EQ(control_inputs.pan_modifier_held, s.pan_modifier_held) << s.label;
  }
}

TEST_F(JoystickInput, EitherCtrlOrShiftHoldsTheTogglesBack) {
  configure("toggle_cycl_fd=0,KEYB_F5;\n");
  open_and_acquire(0, true);
  for (int modifier : {LEFT_CTRL, RIGHT_CTRL, LEFT_SHIFT, RIGHT_SHIFT}) {
    key(modifier, true);
    key(F5, true);
    velorin::poll_input();
    EXPECT_EQ(take_events(), std::vector<Sent>{}) << "with key " << modifier;
    key(modifier, false);
    velorin::poll_input();
    EXPECT_EQ(take_events(), std::vector<Sent>{sent(event::flight_director_toggle)})
        << "after key " << modifier;
    // The module must see F5 up before the next round. Otherwise F5 would still be on record as
    // held, and letting the next modifier go would fire nothing.
    key(F5, false);
    velorin::poll_input();
  }
}

// The text lists the collective toggle first, yet the cyclic one fires, so the order is the
// module's and not the file's. The second press shows that the collective toggle is not merely put
// off until later.
TEST_F(JoystickInput, TwoTogglesOnOneKeyFireTheFirstOnly) {
  configure("toggle_coll_fd=0,KEYB_F5;\ntoggle_cycl_fd=0,KEYB_F5;\n");
  open_and_acquire(0, true);
  for (int press = 0; press < 2; ++press) {
    key(F5, true);
    velorin::poll_input();
    EXPECT_EQ(take_events(), std::vector<Sent>{sent(event::flight_director_toggle)}) << "press " << press;
    key(F5, false);
    velorin::poll_input();
  }
}

TEST_F(JoystickInput, WhichDevicesAreOpened) {
  struct Case {
    const char* label;
    int attached;               // joysticks
    int cannot_create;          // this joystick's creation fails; -1 none
    bool enumeration_fails;     // of the joysticks
    uint32_t keyboard_subtype;  // 4: the enhanced keyboard
    bool registered;            // the host's input block
    std::array<int, 5> joystick_objects;
    int keyboard_objects;
  };
  // With creation of joystick 1 failing, joystick 2 stays closed although it could be created, but
  // the keyboard is still opened. A failed joystick enumeration, in contrast, stops the opening
  // before the keyboard. The last case follows ones that found the service, so it passes only if
  // open_input looks the service up each time.
  const Case cases[] = {
      {"four joysticks and the keyboard", 4, -1, false, 4, true, {1, 1, 1, 1, 0}, 1},
      {"a fifth joystick is not even created", 5, -1, false, 4, true, {1, 1, 1, 1, 0}, 1},
      {"a joystick that cannot be created ends the list", 3, 1, false, 4, true, {1, 0, 0, 0, 0}, 1},
      {"a failed joystick enumeration opens no keyboard", 2, -1, true, 4, true, {0, 0, 0, 0, 0}, 0},
      {"a keyboard of another kind is not taken", 0, -1, false, 3, true, {0, 0, 0, 0, 0}, 0},
      {"no input service", 2, -1, false, 4, false, {0, 0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    // Each switch is set again for every case, because fake keeps what the case before left in it.
    for (int i = 0; i < 5; ++i) joystick(i).create_fails = i == c.cannot_create;
    fake.joystick_enumeration_fails = c.enumeration_fails;
    fake.keyboard.subtype = c.keyboard_subtype;
    fake.registered = c.registered;
    fake.joysticks_attached = c.attached;
    fake.keyboard_attached = true;
    velorin::open_input();
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(joystick(i).objects, c.joystick_objects[static_cast<size_t>(i)])
          << c.label << ", joystick " << i;
    EXPECT_EQ(fake.keyboard.objects, c.keyboard_objects) << c.label;
    // This poll acquires the devices, so that closing is tested on devices in use.
    velorin::poll_input();
    velorin::close_input();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(joystick(i).objects, 0) << c.label << ", closed, joystick " << i;
    EXPECT_EQ(fake.keyboard.objects, 0) << c.label << ", closed";
  }
}

TEST_F(JoystickInput, OpeningAndClosingAgainIsHarmless) {
  velorin::close_input();  // never opened
  fake.joysticks_attached = 2;
  fake.keyboard_attached = true;
  velorin::open_input();
  velorin::open_input();  // lets go of what the first opening holds
  // Had the second opening kept the first one's objects, these counts would be 2.
  EXPECT_EQ(joystick(0).objects, 1);
  EXPECT_EQ(joystick(1).objects, 1);
  EXPECT_EQ(fake.keyboard.objects, 1);
  // One close is enough after two openings. The second must release nothing, or the fake notes a
  // fault.
  velorin::close_input();
  velorin::close_input();
  EXPECT_EQ(joystick(0).objects, 0);
  EXPECT_EQ(fake.keyboard.objects, 0);
  // Closed, a poll reads nothing (the fake would report a poll of a released device).
  velorin::poll_input();
  EXPECT_EQ(take_events(), std::vector<Sent>{});
}

// Brakes on joystick 0, look right on joystick 1, look down on joystick 2, the cyclic F/D
// on F5: all held, for two polls after the one that acquires.
TEST_F(JoystickInput, AFailingDeviceCostsOnlyItsOwnInput) {
  configure("brakes=0,BUT1;\nlook_right=1,BUT1;\nlook_down=2,BUT1;\ntoggle_cycl_fd=0,KEYB_F5;\n");
  const Sent brakes = sent(event::brakes_set, 0x4000), right = sent(event::view_snap_right),
             down = sent(event::view_snap_forward), cyclic = sent(event::flight_director_toggle);
  struct Case {
    const char* label;
    FakeDevice* failing;
    bool acquire_lost;  // its acquire reports lost input too
    std::vector<Sent> events;
    int acquires;  // of the failing device in the two polls
  };
  // The keyboard is served first, then the joysticks by number; the toggle fires in the first poll
  // only, the held buttons in both. A failing device loses just its own entries, even where its
  // acquire succeeds, since its state is not used in that same poll. One successful acquire a poll
  // makes 2; joystick 1's acquire fails and is tried twice a poll, which makes 4.
  const Case cases[] = {
      {"nothing fails", nullptr, false, {cyclic, brakes, right, down, brakes, right, down}, 0},
      {"the keyboard", &fake.keyboard, false, {brakes, right, down, brakes, right, down}, 2},
      {"joystick 0", &fake.joysticks[0], false, {cyclic, right, down, right, down}, 2},
      {"joystick 1, acquiring twice", &fake.joysticks[1], true, {cyclic, brakes, down, brakes, down}, 4},
  };
  for (const Case& c : cases) {
    open_and_acquire(3, true);
    for (int j = 0; j < 3; ++j) press(1, true, j);
    key(F5, true);
    if (c.failing != nullptr) {
      c.failing->polls_failing = -1;
      c.failing->acquire_lost = c.acquire_lost;
      // The opening poll has already acquired the device once, so the count starts again here.
      c.failing->acquires = 0;
    }
    velorin::poll_input();
    velorin::poll_input();
    EXPECT_EQ(take_events(), c.events) << c.label;
    if (c.failing != nullptr) {
      EXPECT_EQ(c.failing->acquires, c.acquires) << c.label;
      c.failing->polls_failing = 0;
      c.failing->acquire_lost = false;
    }
    key(F5, false);
    for (int j = 0; j < 3; ++j) press(1, false, j);
    velorin::poll_input();  // everything let go before the next case
    velorin::close_input();
    // Drops the brakes-off and view-reset events that letting go has sent.
    take_events();
  }
}

}  // namespace

// The rules of the trainer's NAV2 head and DME readout, against texts and events worked out
// by hand. Every window text is checked to stay within the characters its element holds.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "qir/gauges/gps_dme.h"
#include "qir/gauges/nav_radios.h"

namespace {

using qir::Nav2Radio;
using qir::NavKnob;
using qir::RadioEvents;
namespace event = sim::event;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

// The characters each window holds, as its element gives them.
constexpr size_t FREQUENCY_CHARS = 6, SCALE_CHARS = 12, BAR_CHARS = 11, COURSE_CHARS = 3, TIMER_CHARS = 6;
constexpr size_t DISTANCE_CHARS = 5, SPEED_CHARS = 4, TIME_CHARS = 2;

// A window's buffer with guard bytes after it, as our host lays it out; the text is checked
// against the element's capacity and the guard.
struct Window {
  char buffer[64];
  Window() { std::memset(buffer, '#', sizeof buffer); }
  std::string text(size_t max_chars) const {
    EXPECT_EQ(buffer[max_chars + 1], '#') << "written past the terminator";
    return std::string(buffer, strnlen(buffer, max_chars + 1));
  }
};

using Events = std::vector<std::pair<uint32_t, int32_t>>;

Events sent(const RadioEvents& out) {
  Events e;
  for (int i = 0; i < out.count; ++i) e.emplace_back(out.sent[i].event.id, out.sent[i].argument);
  return e;
}

TEST(Nav2Windows, FrequenciesShowTheWordsDigitsWithinSix) {
  struct Case {
    double word;
    const char* text;
  } cases[] = {
      {0x1130, "111.30"},  // 111.30 MHz
      {0x1875, "118.75"},
      {0x0800, "108.00"},  // the set-aside standby at load
      {0x1A3F, "119.39"},  // digits beyond 9 show 9
      {0xFFFF, "199.99"},
      {-1, "199.99"},      // every bit set
      {1e300, "199.99"},   // held within 32 bits first
      {NaN, ""},           // no number: an empty window
  };
  for (const Case& c : cases) {
    Window w;
    qir::frequency_text(w.buffer, FREQUENCY_CHARS, c.word);
    EXPECT_EQ(w.text(FREQUENCY_CHARS), c.text) << c.word;
  }
}

TEST(Nav2Windows, CdiBarStandsWithinItsElevenPlaces) {
  // x = (deviation + 127) / 23.0909, the place is the smallest integer not below x, less 1.
  struct Case {
    double deviation;
    int index;
  } cases[] = {
      {0, 5},        // x = 5.5
      {30, 6},       // x = 157 / 23.0909 = 6.80
      {-30, 4},      // x = 97 / 23.0909 = 4.20
      {-104, 0},     // x = 0.996
      {-103.9, 1},   // x = 1.0004
      {-127, 0},     // x = 0, held at the left end
      {127, 10},     // x = 11.000004, held at the right end
      {1e300, 10},   // far off scale
      {-INF, 0},
      {INF, 10},
      {NaN, -1},     // no bar at all
  };
  for (const Case& c : cases) EXPECT_EQ(qir::cdi_bar_index(c.deviation), c.index) << c.deviation;

  struct Text {
    double signal, deviation;
    const char* text;
  } texts[] = {
      {300, 0, "     |     "},
      {300, 1e9, "          |"},
      {256, -1e9, "|          "},
      {255, 0, ""},    // no station
      {NaN, 0, ""},
      {300, NaN, ""},  // a deviation that is no number shows an empty bar
  };
  for (const Text& t : texts) {
    Window w;
    qir::cdi_bar_text(w.buffer, BAR_CHARS, t.signal, t.deviation);
    EXPECT_EQ(w.text(BAR_CHARS), t.text) << t.signal << " " << t.deviation;
  }
}

TEST(Nav2Windows, CdiScaleAndCourse) {
  struct Scale {
    double signal, localizer;
    const char* text;
  } scales[] = {
      {255.9, 0, " FLAG -----"},  // 255 once truncated: no station
      {NaN, 0, " FLAG -----"},
      {256, 0, "-----^-----"},    // a VOR
      {256, 1, "-----><-----"},   // a localizer: all twelve characters
  };
  for (const Scale& s : scales) {
    Window w;
    qir::cdi_scale_text(w.buffer, SCALE_CHARS, s.signal, s.localizer);
    EXPECT_EQ(w.text(SCALE_CHARS), s.text);
  }

  struct Course {
    double course, localizer;
    const char* text;
  } courses[] = {
      {5, 0, "005"},
      {45.9, 0, "045"},
      {360, 0, "360"},
      {-5, 0, "000"},    // held within the three places
      {1234, 0, "999"},
      {NaN, 0, ""},
      {123, 1, "LOC"},
  };
  for (const Course& c : courses) {
    Window w;
    qir::course_text(w.buffer, COURSE_CHARS, c.course, c.localizer);
    EXPECT_EQ(w.text(COURSE_CHARS), c.text) << c.course;
  }
}

TEST(Nav2Windows, BearingPages) {
  struct Case {
    int page;
    double signal, bearing, added;
    const char* text;
  } cases[] = {
      {qir::PAGE_TO, 300, 350, 20, "010"},        // 370 less a turn
      {qir::PAGE_TO, 300, 200, 160, "360"},       // 360 itself stays
      {qir::PAGE_TO, 300, 7.9, 0.9, "007"},       // each truncated first
      {qir::PAGE_FROM, 300, 180, 0, "360"},       // 180 is not above 180: 180 + 180
      {qir::PAGE_FROM, 300, 0, 0, "180"},
      {qir::PAGE_FROM, 300, 270, 0, "090"},
      {qir::PAGE_TO, 300, 10, -30, "340"},        // below 0: one turn on
      {qir::PAGE_TO, 300, 10, -1000, "000"},      // still below: held at 0
      {qir::PAGE_TO, 300, 1e300, 1e300, "999"},   // held at three digits
      {qir::PAGE_TO, 300, NaN, 0, ""},
      {qir::PAGE_TO, 255, 90, 0, "---"},          // no station
      {qir::PAGE_FROM, NaN, 90, 0, "---"},
      {qir::PAGE_FREQUENCY, 300, 90, 0, " "},     // the other pages: one space
      {qir::PAGE_CDI, 300, 90, 0, " "},
      {qir::PAGE_TIMER, 300, 90, 0, " "},
  };
  for (const Case& c : cases) {
    Window w;
    qir::bearing_text(w.buffer, COURSE_CHARS, c.page, c.signal, c.bearing, c.added);
    EXPECT_EQ(w.text(COURSE_CHARS), c.text) << c.page << " " << c.bearing << " " << c.added;
  }
}

TEST(Nav2Timer, ShowsMinutesAndSeconds) {
  struct Case {
    int mode, setting, preset, start;
    double now;
    const char* text;
  } cases[] = {
      {qir::TIMER_ET, 0, 500, 100, 100, "00:00"},
      {qir::TIMER_ET, 0, 500, 100, 190.9, "01:30"},
      {qir::TIMER_ET, 0, 500, 100, 6099, "99:59"},
      {qir::TIMER_ET, 0, 500, 100, 6100, "100:00"},   // a hundred minutes: six characters
      {qir::TIMER_ET, 0, 500, 100, 60099, "999:59"},
      {qir::TIMER_ET, 0, 500, 100, 60100, "1000:0"},  // cut to the window
      {qir::TIMER_ET, 0, 500, 100, 1e300, "357913"},  // held within 32 bits, cut
      {qir::TIMER_ET, 0, 500, 100, 50, "00:00"},      // the simulation time set back
      {qir::TIMER_CT, 1, 90, 0, 1000, "01:30"},       // being set: the preset
      {qir::TIMER_CT, 0, 90, 0, 0, "01:30"},          // running down
      {qir::TIMER_CT, 0, 90, 0, 89.5, "00:00"},
      {qir::TIMER_CT, 0, 90, 0, 90, "00:00"},
      {qir::TIMER_CT, 0, 90, 0, 91, "00:01"},         // and up again after zero
      {qir::TIMER_CT, 0, 90, 0, -1e300, "357913"},
      {3, 0, 90, 0, 10, ""},                          // no such timer
  };
  for (const Case& c : cases) {
    Nav2Radio radio;
    radio.nav2_timer_mode = c.mode;
    radio.nav2_countdown_setting = c.setting;
    radio.nav2_countdown_preset = c.preset;
    radio.nav2_timer_start = c.start;
    Window w;
    qir::timer_text(w.buffer, TIMER_CHARS, radio, c.now);
    EXPECT_EQ(w.text(TIMER_CHARS), c.text) << c.mode << " at " << c.now;
  }
}

TEST(Nav2Timer, CountdownExpiresForFourteenSeconds) {
  // A countdown of 90 s started at 0: the remaining time r = trunc(90 - now).
  struct Case {
    int page, mode, setting;
    double now;
    bool expired;
  } cases[] = {
      {qir::PAGE_TIMER, qir::TIMER_CT, 0, 90, false},     // r = 0
      {qir::PAGE_TIMER, qir::TIMER_CT, 0, 90.9, false},   // r = trunc(-0.9) = 0
      {qir::PAGE_TIMER, qir::TIMER_CT, 0, 91, true},      // r = -1
      {qir::PAGE_TIMER, qir::TIMER_CT, 0, 104.9, true},   // r = -14
      {qir::PAGE_TIMER, qir::TIMER_CT, 0, 105, false},    // r = -15
      {qir::PAGE_TIMER, qir::TIMER_CT, 1, 95, false},     // being set
      {qir::PAGE_TIMER, qir::TIMER_ET, 0, 95, false},
      {qir::PAGE_FROM, qir::TIMER_CT, 0, 95, false},
  };
  for (const Case& c : cases) {
    Nav2Radio radio;
    radio.nav2_display_mode = c.page;
    radio.nav2_timer_mode = c.mode;
    radio.nav2_countdown_setting = c.setting;
    radio.nav2_countdown_preset = 90;
    radio.nav2_timer_start = 0;
    EXPECT_EQ(qir::countdown_expired(radio, c.now), c.expired) << c.now;
  }
}

TEST(Nav2Knobs, TuneTurnTheCourseOrSetTheCountdown) {
  const uint32_t WHOLE_UP = event::nav2_whole_mhz_inc.id, FRACTION_UP = event::nav2_fraction_inc_carry.id,
                 FRACTION_DOWN = event::nav2_fraction_dec_carry.id, SWAP = event::nav2_swap.id;
  struct Case {
    int page, pulled;
    bool avionics;
    NavKnob knob;
    Events events;
  } cases[] = {
      {qir::PAGE_FREQUENCY, 0, true, NavKnob::OUTER_UP, {{WHOLE_UP, 0}}},       // the standby moves
      {qir::PAGE_FREQUENCY, 0, true, NavKnob::INNER_DOWN, {{FRACTION_DOWN, 0}}},
      {qir::PAGE_FREQUENCY, 1, true, NavKnob::OUTER_UP, {}},                    // pulled: nothing
      {qir::PAGE_FREQUENCY, 1, true, NavKnob::INNER_UP, {}},
      {qir::PAGE_FREQUENCY, 0, false, NavKnob::OUTER_UP, {}},                   // avionics off
      {qir::PAGE_CDI, 0, true, NavKnob::INNER_UP,                               // the active moves
       {{FRACTION_UP, 0}, {SWAP, 0}, {FRACTION_UP, 0}}},
      {qir::PAGE_TO, 0, true, NavKnob::OUTER_UP, {{WHOLE_UP, 0}, {SWAP, 0}, {WHOLE_UP, 0}}},
      {qir::PAGE_CDI, 1, true, NavKnob::INNER_UP, {{event::nav2_course_inc.id, 0}}},  // the OBS
      {qir::PAGE_CDI, 1, true, NavKnob::INNER_DOWN, {{event::nav2_course_dec.id, 0}}},
      {qir::PAGE_CDI, 1, true, NavKnob::OUTER_UP, {}},
      {qir::PAGE_CDI, 1, false, NavKnob::INNER_UP, {}},
      {qir::PAGE_FROM, 1, true, NavKnob::INNER_DOWN, {}},                       // course on page 1 only
      {qir::PAGE_FROM, 0, false, NavKnob::INNER_DOWN, {}},
      {qir::PAGE_TIMER, 0, true, NavKnob::OUTER_UP, {}},                        // the timer sends nothing
  };
  for (const Case& c : cases) {
    Nav2Radio radio;
    radio.nav2_display_mode = c.page;
    radio.nav2_obs_pulled = c.pulled;
    EXPECT_EQ(sent(qir::nav2_knob_turn(radio, c.knob, c.avionics)), c.events)
        << "page " << c.page << " pulled " << c.pulled << " knob " << static_cast<int>(c.knob);
  }
}

TEST(Nav2Knobs, SetTheCountdownWithinAnHour) {
  struct Case {
    int page, setting, pulled, preset;
    NavKnob knob;
    int after;
  } cases[] = {
      {qir::PAGE_TIMER, 1, 0, 3539, NavKnob::OUTER_UP, 3599},   // a minute up, to 59:59
      {qir::PAGE_TIMER, 1, 0, 3560, NavKnob::OUTER_UP, 3599},   // held there
      {qir::PAGE_TIMER, 1, 0, 30, NavKnob::OUTER_DOWN, 0},
      {qir::PAGE_TIMER, 1, 0, 100, NavKnob::INNER_UP, 110},     // ten seconds
      {qir::PAGE_TIMER, 1, 0, 5, NavKnob::INNER_DOWN, 0},
      {qir::PAGE_TIMER, 1, 1, 1, NavKnob::INNER_DOWN, 0},       // pulled: one second
      {qir::PAGE_TIMER, 1, 1, 3598, NavKnob::INNER_UP, 3599},
      {qir::PAGE_TIMER, 0, 0, 500, NavKnob::OUTER_UP, 500},     // not being set
      {qir::PAGE_FREQUENCY, 1, 0, 500, NavKnob::OUTER_UP, 500}, // another page
  };
  for (const Case& c : cases) {
    Nav2Radio radio;
    radio.nav2_display_mode = c.page;
    radio.nav2_countdown_setting = c.setting;
    radio.nav2_obs_pulled = c.pulled;
    radio.nav2_countdown_preset = c.preset;
    qir::nav2_knob_turn(radio, c.knob, false);  // with the avionics off too
    EXPECT_EQ(radio.nav2_countdown_preset, c.after) << c.preset;
  }
}

// MODE round the five pages and back: the standby is set aside leaving page 0, the simulator's
// standby made a copy of the active one, and given back on page 0.
TEST(Nav2Buttons, ModeSetsTheStandbyAsideAndGivesItBack) {
  Nav2Radio radio;
  EXPECT_EQ(sent(qir::nav2_mode_press(radio, 0x1795, 0x1130)), (Events{{event::nav2_standby_set.id, 0x1130}}));
  EXPECT_EQ(radio.nav2_saved_standby, 0x1795);
  for (int page = qir::PAGE_CDI; page < qir::PAGE_TIMER; ++page) {
    EXPECT_EQ(radio.nav2_display_mode, page);
    EXPECT_EQ(sent(qir::nav2_mode_press(radio, 0x1130, 0x1130)), Events{});
  }
  EXPECT_EQ(radio.nav2_display_mode, qir::PAGE_TIMER);
  EXPECT_EQ(sent(qir::nav2_mode_press(radio, 0x1130, 0x1130)), (Events{{event::nav2_standby_set.id, 0x1795}}));
  EXPECT_EQ(radio.nav2_display_mode, qir::PAGE_FREQUENCY);
}

TEST(Nav2Buttons, TransferByPage) {
  const uint32_t SET = event::nav2_standby_set.id, SWAP = event::nav2_swap.id;
  Nav2Radio radio;
  EXPECT_EQ(sent(qir::nav2_transfer_press(radio, 0x1130, 10)), (Events{{SWAP, 0}}));

  // Pages 1 to 3: the set-aside 117.95 goes active, 111.30 is set aside.
  radio.nav2_display_mode = qir::PAGE_TO;
  radio.nav2_saved_standby = 0x1795;
  EXPECT_EQ(sent(qir::nav2_transfer_press(radio, 0x1130, 10)), (Events{{SET, 0x1795}, {SWAP, 0}, {SET, 0x1795}}));
  EXPECT_EQ(radio.nav2_saved_standby, 0x1130);

  // Page 4: ET restarts; CT is first set from 0, then started.
  radio.nav2_display_mode = qir::PAGE_TIMER;
  EXPECT_EQ(sent(qir::nav2_transfer_press(radio, 0x1130, 42.7)), Events{});
  EXPECT_EQ(radio.nav2_timer_start, 42);
  radio.nav2_timer_mode = qir::TIMER_CT;
  qir::nav2_transfer_press(radio, 0x1130, 50);
  EXPECT_EQ(radio.nav2_countdown_setting, 1);
  EXPECT_EQ(radio.nav2_countdown_preset, 0);
  EXPECT_EQ(radio.nav2_timer_start, 42);
  qir::nav2_transfer_press(radio, 0x1130, 60.5);
  EXPECT_EQ(radio.nav2_countdown_setting, 0);
  EXPECT_EQ(radio.nav2_timer_start, 60);

  // The timer type: CT with a countdown of 0 to be set, then ET again, still set.
  Nav2Radio timer;
  qir::nav2_timer_type_press(timer);
  EXPECT_EQ(timer.nav2_timer_mode, qir::TIMER_CT);
  EXPECT_EQ(timer.nav2_countdown_preset, 0);
  EXPECT_EQ(timer.nav2_countdown_setting, 1);
  qir::nav2_timer_type_press(timer);
  EXPECT_EQ(timer.nav2_timer_mode, qir::TIMER_ET);
  EXPECT_EQ(timer.nav2_countdown_setting, 1);
}

TEST(DmeWindows, ShowWithinTheirCharacters) {
  struct Case {
    void (*rule)(char*, size_t, double);
    size_t chars;
    double value;
    const char* text;
  } cases[] = {
      {qir::dme_distance_text, DISTANCE_CHARS, 7.25, "07.2"},   // tenths truncated
      {qir::dme_distance_text, DISTANCE_CHARS, 12.99, "12.9"},
      {qir::dme_distance_text, DISTANCE_CHARS, 0, "00.0"},
      {qir::dme_distance_text, DISTANCE_CHARS, 123.45, "123.4"},  // five characters
      {qir::dme_distance_text, DISTANCE_CHARS, 999.99, "999.9"},
      {qir::dme_distance_text, DISTANCE_CHARS, 1000, "999.9"},    // held
      {qir::dme_distance_text, DISTANCE_CHARS, INF, "999.9"},
      {qir::dme_distance_text, DISTANCE_CHARS, -0.1, "----"},     // no reading
      {qir::dme_distance_text, DISTANCE_CHARS, -INF, "----"},
      {qir::dme_distance_text, DISTANCE_CHARS, NaN, ""},
      {qir::dme_speed_text, SPEED_CHARS, 8, "008"},
      {qir::dme_speed_text, SPEED_CHARS, 95.7, "095"},
      {qir::dme_speed_text, SPEED_CHARS, 120, "120"},
      {qir::dme_speed_text, SPEED_CHARS, 1000, "1000"},           // four characters
      {qir::dme_speed_text, SPEED_CHARS, 1e300, "9999"},          // held
      {qir::dme_speed_text, SPEED_CHARS, -1, "---"},
      {qir::dme_speed_text, SPEED_CHARS, NaN, ""},
      {qir::dme_time_text, TIME_CHARS, 5, "05"},
      {qir::dme_time_text, TIME_CHARS, 42.9, "42"},
      {qir::dme_time_text, TIME_CHARS, 150, "99"},                // held at 99
      {qir::dme_time_text, TIME_CHARS, -1, "--"},
      {qir::dme_time_text, TIME_CHARS, NaN, ""},
  };
  for (const Case& c : cases) {
    Window w;
    c.rule(w.buffer, c.chars, c.value);
    EXPECT_EQ(w.text(c.chars), c.text) << c.value;
  }
}

}  // namespace

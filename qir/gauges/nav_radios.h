#pragma once

// The trainer's navigation radios: the NAV2/COM2 head (QIRRadioNav2) with its five NAV pages
// and its timer, and the NAV1 head (QIRRadioNav1). This header gives the NAV2 head's state and
// the rules its buttons, knobs and windows follow, as pure steps without I/O: the gauges in
// nav_radios.cpp read the simulator, call these and send what they return. Only the NAV2
// head's own callbacks and mouse functions write its state; nothing else in the module reads
// it.
//
// Frequencies travel as the simulator's BCD words: four digits, most significant first, the
// leading 1 of the megahertz implied (0x1130 is 111.30 MHz).

#include <cstddef>
#include <cstdint>

#include "framework/vocabulary.h"

namespace qir {

// The NAV pages, stepped round by MODE.
enum Nav2Page : int {
  PAGE_FREQUENCY = 0,  // the standby frequency in the right window
  PAGE_CDI = 1,        // the text course deviation indicator and the selected course
  PAGE_TO = 2,         // the bearing to the station, under TO
  PAGE_FROM = 3,       // its reciprocal, under FR
  PAGE_TIMER = 4,      // the elapsed (ET) or countdown (CT) timer
};

enum Nav2TimerMode : int {
  TIMER_ET = 1,  // counts up from its start
  TIMER_CT = 2,  // counts down from the preset, then up again
};

// Each field: start value, unit or range, and the controls that write it.
struct Nav2Radio {
  int nav2_display_mode = PAGE_FREQUENCY;  // = 0       page 0 .. 4                           MODE
  int nav2_obs_pulled = 0;                 // = 0       1 while the knob is pulled            PULL OBS
  int nav2_saved_standby = 0x0800;         // = 0x0800  BCD word (108.00) set aside off page 0 MODE, NAV transfer
  int nav2_timer_mode = TIMER_ET;          // = 1       1 ET, 2 CT                            timer type
  int nav2_countdown_preset = 500;         // = 500     s, 0 .. 3599                          timer type, NAV knobs, NAV transfer
  int nav2_countdown_setting = 0;          // = 0       1 while the countdown is being set    timer type, NAV transfer
  int nav2_timer_start = 0;                // = 0       simulation time, whole s              install, NAV transfer
};

// The key events one press asks the simulator for, in order.
struct RadioEvents {
  struct Sent {
    sim::Event event;
    int32_t argument;
  };
  Sent sent[3] = {};
  int count = 0;
  void add(sim::Event event, int32_t argument = 0) { sent[count++] = {event, argument}; }
};

// The four areas of the NAV knobs.
enum class NavKnob { OUTER_UP, OUTER_DOWN, INNER_UP, INNER_DOWN };

// MODE: the next page. Leaving page 0 sets the standby word aside and has the simulator's
// standby copy the active one; coming back to page 0 gives the standby back.
RadioEvents nav2_mode_press(Nav2Radio& radio, double standby_word, double active_word);

// NAV transfer / TIMER: a swap on page 0; on pages 1 to 3 the set-aside frequency becomes
// active and the old active one is set aside; on page 4 the timer restarts, or the countdown
// is set and started.
RadioEvents nav2_transfer_press(Nav2Radio& radio, double active_word, double simulation_time_s);

// A NAV knob area: the frequency (standby on page 0, active on pages 1 to 3, with the
// avionics on), the course on the CDI page with the knob pulled, the countdown while it is
// being set.
RadioEvents nav2_knob_turn(Nav2Radio& radio, NavKnob knob, bool avionics_on);

// The timer type button: ET, then CT with a countdown of 0 to be set, then ET again.
void nav2_timer_type_press(Nav2Radio& radio);

// The install phase: the elapsed timer starts counting.
void nav2_timer_install(Nav2Radio& radio, double simulation_time_s);

// Window texts, written into a buffer of max_chars + 1 characters. A value that is no
// number leaves its window empty.

// "1%d%d.%d%d" of the word's four digits (of its low 16 bits, the word truncated and held
// within 32 bits); a digit beyond 9 shows 9.
void frequency_text(char* text, size_t max_chars, double word);

// The CDI page's scale: " FLAG -----" without a station (signal 255 or less),
// "-----^-----" on a VOR, "-----><-----" on a localizer.
void cdi_scale_text(char* text, size_t max_chars, double signal, double localizer);

// Where the CDI bar's "|" stands among its 11 characters for a course deviation of
// -127 .. 127: 0 .. 10, the middle (5) on course; -1 for a deviation that is no number.
int cdi_bar_index(double deviation);
// The bar: a "|" at its index over spaces while the station is received, else empty.
void cdi_bar_text(char* text, size_t max_chars, double signal, double deviation);

// The CDI page's course window: "LOC" on a localizer, else the course as three digits.
void course_text(char* text, size_t max_chars, double course_deg, double localizer);

// The bearing window on a page: TO the bearing plus the added angle, FR its reciprocal, as
// three digits; "---" without a station; a single space on the other pages.
void bearing_text(char* text, size_t max_chars, int page, double signal, double bearing_deg,
                  double added_deg);

// The timer window: MM:SS of the elapsed time, the countdown being set, or the time to or
// since the countdown's end.
void timer_text(char* text, size_t max_chars, const Nav2Radio& radio, double simulation_time_s);

// True from one to fourteen seconds after the running countdown reached zero.
bool countdown_expired(const Nav2Radio& radio, double simulation_time_s);

}  // namespace qir

// QIRRadioNav2 and QIRRadioNav1: the trainer's navigation radios.
//
// QIRRadioNav2 is a COM/NAV head. Its COM half shows var::com2_active_frequency_bcd and
// var::com2_standby_frequency_bcd and tunes the COM2 standby. Its NAV half shows
// var::nav2_active_frequency_bcd and, on page 0, var::nav2_standby_frequency_bcd; its other
// pages read var::nav2_signal_level, var::nav2_course_deviation, var::nav2_localizer_flag,
// var::nav2_course_deg, var::nav2_bearing_deg with var::compass_heading_deg added, and the
// timer var::simulation_time_s. QIRRadioNav1 shows var::nav1_active_frequency_bcd and
// var::nav1_standby_frequency_bcd. Every string also carries var::radio_string_redraw, unused.
// Both heads are dark unless switch_panel.avionics_master is 1.
//
// Writes the NAV2 head's state (nav_radios.h; this file alone). Sends the COM2 and NAV1
// tuning and transfer events, and for NAV2 the standby word (event::nav2_standby_set), the
// swap, the tuning steps and the course (OBS) steps.

#include "qir/gauges/nav_radios.h"

#include <cmath>

#include "qir/gauges/kit.h"
#include "qir/gauges/switches.h"

namespace qir {
namespace {

constinit Nav2Radio nav2;

StringCallback nav2_active_window, nav2_standby_window, com2_window, cdi_scale_window,
    cdi_bar_window, course_window, bearing_window, timer_window, nav1_window;
IconCallback obs_legend_image, obs_knob_image, to_legend_image, from_legend_image,
    timer_type_image, countdown_expiry_image;
MouseFunction com2_transfer, com2_outer_up, com2_outer_down, com2_inner_up, com2_inner_down,
    nav2_transfer, nav2_mode, nav2_outer_up, nav2_outer_down, nav2_inner_up, nav2_inner_down,
    nav2_pull_obs, nav2_timer_type, nav1_outer_up, nav1_outer_down, nav1_inner_up,
    nav1_inner_down, nav1_transfer;
GaugeCallback nav2_gauge;

// clang-format off
constexpr TextStyle radio_window = {
    .font = "QUARTZ",
    .weight = 400,
    .text_colour = 0x0080ff,
    .background_colour = 0x000000,
    .highlight_colour = 0x5c5c5c,
};
constexpr uint32_t WINDOW_FLAGS = 0x7;  // image flags of every radio window

// One chain, each element the child of the one above it. The course, bearing and timer
// windows share one place: each is empty off its own page. The CDI scale holds the
// localizer's twelve characters, and the timer six, for a hundred minutes and more.
GAUGE_TREE(nav2_tree, {
//  depth name                element
    {0,                       image(0x1129)},                                      // COM 2 / NAV 2 face
    {1,  "nav_active",        text(at{490, 40}, size{220, 60}, 6)
                                  .vars(var::nav2_active_frequency_bcd, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(nav2_active_window)},
    {2,  "nav_standby",       text(at{720, 40}, size{220, 60}, 6)
                                  .vars(var::nav2_standby_frequency_bcd, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(nav2_standby_window)},
    {3,  "com_active",        text(at{30, 40}, size{220, 60}, 6)
                                  .vars(var::com2_active_frequency_bcd, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(com2_window)},
    {4,  "com_standby",       text(at{260, 40}, size{220, 60}, 6)
                                  .vars(var::com2_standby_frequency_bcd, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(com2_window)},
    {5,  "cdi_scale",         text(at{482, 101}, size{440, 60}, 12)
                                  .vars(var::nav2_signal_level, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(cdi_scale_window)},
    {6,  "cdi_bar",           text(at{482, 101}, size{440, 60}, 11)
                                  .vars(var::com2_standby_frequency_bcd, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(cdi_bar_window)},
    {7,  "obs_legend",        icon(0x115e, at{707, 46}, images{2}).calls(obs_legend_image)},   // OBS: shown, dark
    {8,  "course",            text(at{736, 40}, size{160, 55}, 3)
                                  .vars(var::nav2_course_deg, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(course_window)},
    {9,  "obs_knob",          icon(0x1160, at{835, 188}, images{2}).calls(obs_knob_image)},    // pulled, pushed in
    {10, "bearing",           text(at{736, 40}, size{160, 55}, 3)
                                  .vars(var::nav2_bearing_deg, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(bearing_window)},
    {11, "to",                icon(0x1162, at{880, 44}, images{2}).calls(to_legend_image)},    // TO: shown, dark
    {12, "from",              icon(0x1164, at{880, 91}, images{2}).calls(from_legend_image)},  // FR: shown, dark
    {13, "timer",             text(at{736, 40}, size{160, 55}, 6)
                                  .vars(var::nav2_bearing_deg, var::radio_string_redraw)
                                  .style(radio_window).flags(WINDOW_FLAGS).calls(timer_window)},
    {14, "timer_type",        icon(0x1166, at{893, 106}, images{4}).calls(timer_type_image)},  // none, ET, CT, CT boxed
    {15, "countdown_expiry",  icon(0x116a, at{900, 49}, images{2}).calls(countdown_expiry_image)},
});

MOUSE_LIST(nav2_mouse, {
//                  box (x, y, w, h)     cursor       mouse function     control
    QIR_HELP_AREAS(0xA702, 38, 18),
    click(          {180, 198, 70, 48},  CURSOR_HAND, com2_transfer),    // COM transfer
    click_repeat(   {254, 174, 67, 48},  CURSOR_UP,   com2_outer_up),    // COM outer knob
    click_repeat(   {254, 232, 67, 48},  CURSOR_DOWN, com2_outer_down),
    click_repeat(   {342, 202, 76, 34},  CURSOR_UP,   com2_inner_up),    // COM inner knob
    click_repeat(   {342, 243, 76, 34},  CURSOR_DOWN, com2_inner_down),
    click(          {670, 198, 70, 48},  CURSOR_HAND, nav2_transfer),    // NAV transfer / TIMER
    click(          {684, 266, 50, 50},  CURSOR_HAND, nav2_mode),        // MODE
    click_repeat(   {767, 182, 67, 48},  CURSOR_UP,   nav2_outer_up),    // NAV outer knob
    click_repeat(   {767, 236, 67, 48},  CURSOR_DOWN, nav2_outer_down),
    click_repeat(   {856, 201, 76, 34},  CURSOR_UP,   nav2_inner_up),    // NAV inner knob
    click_repeat(   {856, 240, 76, 34},  CURSOR_DOWN, nav2_inner_down),
    click_repeat(   {831, 281, 83, 34},  CURSOR_HAND, nav2_pull_obs),    // PULL OBS
    click(          {883, 112, 55, 44},  CURSOR_HAND, nav2_timer_type),  // timer type
    end_parent(),
});

GAUGE_TREE(nav1_tree, {
//  depth name        element
    {0,               image(0x112a)},                                              // NAV 1 face
    {1, "active",     text(at{30, 38}, size{280, 60}, 6)
                          .vars(var::nav1_active_frequency_bcd, var::radio_string_redraw)
                          .style(radio_window).flags(WINDOW_FLAGS).calls(nav1_window)},
    {2, "standby",    text(at{360, 38}, size{280, 60}, 6)
                          .vars(var::nav1_standby_frequency_bcd, var::radio_string_redraw)
                          .style(radio_window).flags(WINDOW_FLAGS).calls(nav1_window)},
});

MOUSE_LIST(nav1_mouse, {
//                  box (x, y, w, h)     cursor       mouse function     control
    QIR_HELP_AREAS(0xA700, 38, 18),
    click_repeat(   {741, 59, 67, 48},   CURSOR_UP,   nav1_outer_up),    // outer knob
    click_repeat(   {741, 124, 67, 48},  CURSOR_DOWN, nav1_outer_down),
    click_repeat(   {839, 87, 67, 48},   CURSOR_UP,   nav1_inner_up),    // inner knob
    click_repeat(   {840, 131, 67, 48},  CURSOR_DOWN, nav1_inner_down),
    click(          {287, 142, 70, 48},  CURSOR_HAND, nav1_transfer),    // transfer
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRRadioNav2, nav2_tree, nav2_mouse, nav2_gauge);
GAUGE_HEADER(QIRRadioNav1, nav1_tree, nav1_mouse);

namespace {

constexpr int PAGE_COUNT = 5;
constexpr int32_t STATION_MIN_SIGNAL = 256;  // a signal (truncated) this strong or more is received
constexpr double DEVIATION_FULL_SCALE = 127;
constexpr double DEVIATION_PER_CHARACTER = 23.0909;  // 254 / 11: the bar's 11 places across the scale
constexpr int BAR_CHARACTERS = 11;
constexpr int COUNTDOWN_MAX_S = 3599;                // 59:59
constexpr int OUTER_STEP_S = 60, INNER_STEP_S = 10, INNER_PULLED_STEP_S = 1;
constexpr int EXPIRY_SHOWN_S = 14;                   // the expiry lamp's seconds after zero
constexpr double THREE_DIGITS_MAX = 999;             // the most a three-digit window shows
constexpr double SECONDS_MAX = 2147483647;           // the timer's count, held within 32 bits

bool avionics_on() { return switch_panel.avionics_master == 1; }

bool station_received(double signal) { return truncate_to<int32_t>(signal) >= STATION_MIN_SIGNAL; }

void blank(char* text) { text[0] = '\0'; }

// A number shown as three digits, leading zeros kept ("00%d", "0%d", "%d"); held within the
// three places.
void three_digits(char* text, size_t max_chars, double value) {
  cockpit::format_text(text, max_chars, "%03d", truncate_to<int32_t>(limit(value, 0.0, THREE_DIGITS_MAX)));
}

void send_all(const RadioEvents& events) {
  for (int i = 0; i < events.count; ++i) sim::send(events.sent[i].event, events.sent[i].argument);
}

}  // namespace

RadioEvents nav2_mode_press(Nav2Radio& radio, double standby_word, double active_word) {
  RadioEvents out;
  if (radio.nav2_display_mode == PAGE_FREQUENCY) {
    radio.nav2_saved_standby = truncate_to<int32_t>(standby_word);
    out.add(event::nav2_standby_set, truncate_to<int32_t>(active_word));
  }
  radio.nav2_display_mode = (radio.nav2_display_mode + 1) % PAGE_COUNT;
  if (radio.nav2_display_mode == PAGE_FREQUENCY) out.add(event::nav2_standby_set, radio.nav2_saved_standby);
  return out;
}

RadioEvents nav2_transfer_press(Nav2Radio& radio, double active_word, double simulation_time_s) {
  RadioEvents out;
  switch (radio.nav2_display_mode) {
    case PAGE_FREQUENCY: out.add(event::nav2_swap); break;
    case PAGE_CDI:
    case PAGE_TO:
    case PAGE_FROM: {
      // The set-aside frequency goes active through the standby, which then mirrors it again.
      const int32_t active = truncate_to<int32_t>(active_word);
      out.add(event::nav2_standby_set, radio.nav2_saved_standby);
      out.add(event::nav2_swap);
      out.add(event::nav2_standby_set, radio.nav2_saved_standby);
      radio.nav2_saved_standby = active;
      break;
    }
    case PAGE_TIMER:
      if (radio.nav2_timer_mode == TIMER_ET) {
        radio.nav2_timer_start = truncate_to<int32_t>(simulation_time_s);
      } else if (radio.nav2_timer_mode == TIMER_CT) {
        if (radio.nav2_countdown_setting == 0) {
          radio.nav2_countdown_setting = 1;
          radio.nav2_countdown_preset = 0;
        } else {
          radio.nav2_timer_start = truncate_to<int32_t>(simulation_time_s);
          radio.nav2_countdown_setting = 0;
        }
      }
      break;
    default: break;
  }
  return out;
}

RadioEvents nav2_knob_turn(Nav2Radio& radio, NavKnob knob, bool avionics) {
  RadioEvents out;
  const bool inner = knob == NavKnob::INNER_UP || knob == NavKnob::INNER_DOWN;
  const bool up = knob == NavKnob::OUTER_UP || knob == NavKnob::INNER_UP;
  const sim::Event tune = knob == NavKnob::OUTER_UP     ? event::nav2_whole_mhz_inc
                          : knob == NavKnob::OUTER_DOWN ? event::nav2_whole_mhz_dec
                          : knob == NavKnob::INNER_UP   ? event::nav2_fraction_inc_carry
                                                        : event::nav2_fraction_dec_carry;
  const int page = radio.nav2_display_mode;
  const bool pulled = radio.nav2_obs_pulled == 1;

  if (inner && page == PAGE_CDI && pulled && avionics) {
    out.add(up ? event::nav2_course_inc : event::nav2_course_dec);
    return out;
  }
  if (!pulled && avionics) {
    if (page == PAGE_CDI || page == PAGE_TO || page == PAGE_FROM) {
      // The active frequency moves a step; the standby keeps mirroring it.
      out.add(tune);
      out.add(event::nav2_swap);
      out.add(tune);
    } else if (page == PAGE_FREQUENCY) {
      out.add(tune);
    }
  }
  if (page == PAGE_TIMER && radio.nav2_countdown_setting == 1) {
    const int step = !inner ? OUTER_STEP_S : pulled ? INNER_PULLED_STEP_S : INNER_STEP_S;
    radio.nav2_countdown_preset =
        limit(radio.nav2_countdown_preset + (up ? step : -step), 0, COUNTDOWN_MAX_S);
  }
  return out;
}

void nav2_timer_type_press(Nav2Radio& radio) {
  ++radio.nav2_timer_mode;
  if (radio.nav2_timer_mode == TIMER_CT) {
    radio.nav2_countdown_preset = 0;
    radio.nav2_countdown_setting = 1;
  } else if (radio.nav2_timer_mode > TIMER_CT) {
    radio.nav2_timer_mode = TIMER_ET;
  }
}

void nav2_timer_install(Nav2Radio& radio, double simulation_time_s) {
  radio.nav2_timer_start = truncate_to<int32_t>(simulation_time_s);
}

void frequency_text(char* text, size_t max_chars, double word) {
  if (std::isnan(word)) {
    blank(text);
    return;
  }
  const uint32_t w = static_cast<uint32_t>(truncate_to<int32_t>(word));
  auto digit = [w](int shift) { return limit((w >> shift) & 0xFu, 0u, 9u); };
  cockpit::format_text(text, max_chars, "1%u%u.%u%u", digit(12), digit(8), digit(4), digit(0));
}

void cdi_scale_text(char* text, size_t max_chars, double signal, double localizer) {
  const char* scale = !station_received(signal) ? " FLAG -----"
                      : localizer == 0          ? "-----^-----"
                                                : "-----><-----";
  cockpit::format_text(text, max_chars, "%s", scale);
}

int cdi_bar_index(double deviation) {
  if (std::isnan(deviation)) return -1;
  const double x = (deviation + DEVIATION_FULL_SCALE) / DEVIATION_PER_CHARACTER;
  return truncate_to<int>(limit(std::ceil(x) - 1, 0.0, BAR_CHARACTERS - 1.0));
}

void cdi_bar_text(char* text, size_t max_chars, double signal, double deviation) {
  const int p = cdi_bar_index(deviation);
  if (!station_received(signal) || p < 0) {
    blank(text);
    return;
  }
  char bar[BAR_CHARACTERS + 1] = "           ";
  bar[p] = '|';
  cockpit::format_text(text, max_chars, "%s", bar);
}

void course_text(char* text, size_t max_chars, double course_deg, double localizer) {
  if (localizer != 0) {
    cockpit::format_text(text, max_chars, "LOC");
  } else if (std::isnan(course_deg)) {
    blank(text);
  } else {
    three_digits(text, max_chars, course_deg);
  }
}

// The bearing and the added angle, each truncated to whole degrees, summed as the TO page
// shows them: past 360 one turn comes off. A sum below 0 takes one turn on, and what still
// falls outside three digits is held at 0 or 999.
void bearing_text(char* text, size_t max_chars, int page, double signal, double bearing_deg,
                  double added_deg) {
  if (page != PAGE_TO && page != PAGE_FROM) {
    cockpit::format_text(text, max_chars, " ");
    return;
  }
  if (!station_received(signal)) {
    cockpit::format_text(text, max_chars, "---");
    return;
  }
  double b = std::trunc(bearing_deg);
  if (page == PAGE_FROM) b = b > 180 ? b - 180 : b + 180;
  double r = b + std::trunc(added_deg);
  if (std::isnan(r)) {
    blank(text);
    return;
  }
  if (r > 360) r -= 360;
  if (r < 0) r += 360;
  three_digits(text, max_chars, r);
}

// MM:SS, two digits each at least. Before the elapsed timer's start (the simulation time
// set back) it shows 00:00; past 999:59 the text is cut to the window.
void timer_text(char* text, size_t max_chars, const Nav2Radio& radio, double simulation_time_s) {
  double n;
  if (radio.nav2_timer_mode == TIMER_ET) {
    n = simulation_time_s - radio.nav2_timer_start;
  } else if (radio.nav2_timer_mode == TIMER_CT) {
    n = radio.nav2_countdown_setting == 1
            ? radio.nav2_countdown_preset
            : std::fabs((static_cast<double>(radio.nav2_timer_start) + radio.nav2_countdown_preset) -
                        simulation_time_s);
  } else {
    blank(text);
    return;
  }
  if (std::isnan(n)) {
    blank(text);
    return;
  }
  const int32_t seconds = truncate_to<int32_t>(limit(n, 0.0, SECONDS_MAX));
  cockpit::format_text(text, max_chars, "%02d:%02d", seconds / 60, seconds % 60);
}

bool countdown_expired(const Nav2Radio& radio, double simulation_time_s) {
  if (radio.nav2_display_mode != PAGE_TIMER || radio.nav2_timer_mode != TIMER_CT ||
      radio.nav2_countdown_setting != 0)
    return false;
  const double r = std::trunc((static_cast<double>(radio.nav2_timer_start) + radio.nav2_countdown_preset) -
                              simulation_time_s);
  return r < 0 && r >= -EXPIRY_SHOWN_S;
}

namespace {

bool on_page(int page) { return avionics_on() && nav2.nav2_display_mode == page; }

// The elapsed timer counts from the moment the radio is installed.
void GAUGE_CALL nav2_gauge(GAUGEHDR*, int32_t phase, uint32_t) {
  if (phase == PHASE_POST_INSTALL) nav2_timer_install(nav2, sim::read(var::simulation_time_s));
}

// Every window is written afresh each frame: empty unless its page is shown with the avionics on.
double GAUGE_CALL nav2_active_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (avionics_on()) frequency_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

double GAUGE_CALL nav2_standby_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (on_page(PAGE_FREQUENCY)) frequency_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

double GAUGE_CALL com2_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (avionics_on()) frequency_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

double GAUGE_CALL cdi_scale_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (on_page(PAGE_CDI)) cdi_scale_text(e->text, e->max_chars, e->source[0].value, sim::read(var::nav2_localizer_flag));
  return 0;
}

double GAUGE_CALL cdi_bar_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (on_page(PAGE_CDI))
    cdi_bar_text(e->text, e->max_chars, sim::read(var::nav2_signal_level), sim::read(var::nav2_course_deviation));
  return 0;
}

double GAUGE_CALL course_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (on_page(PAGE_CDI)) course_text(e->text, e->max_chars, e->source[0].value, sim::read(var::nav2_localizer_flag));
  return 0;
}

double GAUGE_CALL bearing_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (avionics_on())
    bearing_text(e->text, e->max_chars, nav2.nav2_display_mode, sim::read(var::nav2_signal_level),
                 e->source[0].value, sim::read(var::compass_heading_deg));
  return 0;
}

double GAUGE_CALL timer_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (on_page(PAGE_TIMER)) timer_text(e->text, e->max_chars, nav2, sim::read(var::simulation_time_s));
  return 0;
}

double GAUGE_CALL nav1_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (avionics_on()) frequency_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

// The legends' images: 0 lit, 1 dark.
constexpr double LIT = 0, DARK = 1;

double GAUGE_CALL obs_legend_image(ELEMENT_ICON*) {
  return on_page(PAGE_CDI) && nav2.nav2_obs_pulled == 1 ? LIT : DARK;
}

// 0 the knob pulled out, 1 pushed in.
double GAUGE_CALL obs_knob_image(ELEMENT_ICON*) { return avionics_on() && nav2.nav2_obs_pulled == 1 ? 0 : 1; }

double GAUGE_CALL to_legend_image(ELEMENT_ICON*) { return on_page(PAGE_TO) ? LIT : DARK; }
double GAUGE_CALL from_legend_image(ELEMENT_ICON*) { return on_page(PAGE_FROM) ? LIT : DARK; }

// 0 nothing, 1 ET, 2 CT, 3 CT boxed while the countdown is being set.
double GAUGE_CALL timer_type_image(ELEMENT_ICON*) {
  if (!on_page(PAGE_TIMER)) return 0;
  if (nav2.nav2_countdown_setting == 1 && nav2.nav2_timer_mode == TIMER_CT) return 3;
  return nav2.nav2_timer_mode;
}

double GAUGE_CALL countdown_expiry_image(ELEMENT_ICON*) {
  return avionics_on() && countdown_expired(nav2, sim::read(var::simulation_time_s)) ? 1 : 0;
}

// The COM2 half tunes the standby whatever the avionics.
int32_t GAUGE_CALL com2_transfer(PIXPOINT*, uint32_t) {
  sim::send(event::com2_swap, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL com2_outer_up(PIXPOINT*, uint32_t) {
  sim::send(event::com2_whole_mhz_inc, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL com2_outer_down(PIXPOINT*, uint32_t) {
  sim::send(event::com2_whole_mhz_dec, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL com2_inner_up(PIXPOINT*, uint32_t) {
  sim::send(event::com2_fraction_inc_carry, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL com2_inner_down(PIXPOINT*, uint32_t) {
  sim::send(event::com2_fraction_dec_carry, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav2_transfer(PIXPOINT*, uint32_t) {
  send_all(nav2_transfer_press(nav2, sim::read(var::nav2_active_frequency_bcd), sim::read(var::simulation_time_s)));
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav2_mode(PIXPOINT*, uint32_t) {
  send_all(nav2_mode_press(nav2, sim::read(var::nav2_standby_frequency_bcd), sim::read(var::nav2_active_frequency_bcd)));
  return MOUSE_DONE;
}

int32_t turn_nav2_knob(NavKnob knob) {
  send_all(nav2_knob_turn(nav2, knob, avionics_on()));
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav2_outer_up(PIXPOINT*, uint32_t) { return turn_nav2_knob(NavKnob::OUTER_UP); }
int32_t GAUGE_CALL nav2_outer_down(PIXPOINT*, uint32_t) { return turn_nav2_knob(NavKnob::OUTER_DOWN); }
int32_t GAUGE_CALL nav2_inner_up(PIXPOINT*, uint32_t) { return turn_nav2_knob(NavKnob::INNER_UP); }
int32_t GAUGE_CALL nav2_inner_down(PIXPOINT*, uint32_t) { return turn_nav2_knob(NavKnob::INNER_DOWN); }

// Held, the knob goes in and out on every repeat.
int32_t GAUGE_CALL nav2_pull_obs(PIXPOINT*, uint32_t) {
  nav2.nav2_obs_pulled = 1 - nav2.nav2_obs_pulled;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav2_timer_type(PIXPOINT*, uint32_t) {
  nav2_timer_type_press(nav2);
  return MOUSE_DONE;
}

// The NAV1 head tunes its standby and swaps whatever the avionics.
int32_t GAUGE_CALL nav1_outer_up(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_whole_mhz_inc, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav1_outer_down(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_whole_mhz_dec, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav1_inner_up(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_fraction_inc_carry, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav1_inner_down(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_fraction_dec_carry, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL nav1_transfer(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_swap, 0);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace qir

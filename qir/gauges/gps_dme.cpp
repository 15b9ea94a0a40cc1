// QIRGPS, QIRGPSNAV and QIRDME: the GPS face with its MODE button, the NAV/GPS guidance push
// button, and the DME readout with its source knob.
//
// QIRGPS computes nothing: it shows one of four pictures of GPS pages. QIRGPSNAV sends
// event::nav_gps_source_toggle and shows which guidance its own presses have chosen, not the
// simulator's. QIRDME reads var::dme_distance_nm, var::dme_ground_speed_kt and
// var::dme_time_to_station_min of the DME the simulator reports (each string also carries
// var::radio_string_redraw, unused), and its knob sends event::dme_select_nav1 or
// event::dme_select_nav2. All three are dark unless switch_panel.avionics_master is 1; their
// buttons and the knob act whatever the avionics, but for the NAV/GPS button.
//
// Writes gps_display (the MODE button), gps_nav_switch (the NAV/GPS button) and dme_head
// (gps_dme.h; the knob's areas), this file alone.

#include "qir/gauges/gps_dme.h"

#include <cmath>

#include "qir/gauges/kit.h"
#include "qir/gauges/switches.h"

namespace qir {
namespace {

// The pictures QIRGPS shows: the four pages MODE steps round (0 navigation, 1 position,
// 2 nearest airports, 3 map), then the dark screen of the avionics off. The page is the MODE
// button's state, read by nothing else.
constexpr double GPS_NAVIGATION = 0, GPS_DARK = 4;

struct GpsDisplay {
  double gps_page = GPS_NAVIGATION;  // = 0  picture 0 .. 3; MODE
};

// The NAV/GPS button's images: dark with the avionics off, else the guidance its presses
// have chosen, from NAV at load (read by nothing else).
constexpr double LEGEND_DARK = 0, LEGEND_NAV = 1, LEGEND_GPS = 2;

struct GpsNavSwitch {
  double gps_nav_source = LEGEND_NAV;  // = 1  1 NAV, 2 GPS; the NAV/GPS button
};

constinit GpsDisplay gps_display;
constinit GpsNavSwitch gps_nav_switch;
constinit DmeHead dme;

IconCallback gps_picture, gps_nav_legend, dme_knob;
StringCallback dme_time_window, dme_speed_window, dme_distance_window;
MouseFunction gps_mode, gps_nav_press, dme_off, dme_nav1, dme_nav2;

// clang-format off
constexpr TextStyle dme_window = {
    .font = "QUARTZ",
    .weight = 400,
    .text_colour = 0x0080ff,
    .background_colour = 0x000000,
    .highlight_colour = 0x5c5c5c,
};
constexpr uint32_t WINDOW_FLAGS = 0x7;  // image flags of the DME's windows and knob
constexpr uint32_t SCREEN_FLAGS = 0x2a3;  // image flags of the GPS screen and the NAV/GPS legends

GAUGE_TREE(gps_tree, {
//  depth name        element
    {0,               image(0x120a)},                                              // GPS face
    {1, "screen",     icon(0x120b, at{0, 0}, images{5}).flags(SCREEN_FLAGS)       // NAV, POS, NRST, MAP, dark
                          .calls(gps_picture)},
});

MOUSE_LIST(gps_mouse, {
//                  box (x, y, w, h)     cursor       mouse function
    QIR_HELP_AREAS(0xA71C, 38, 18),
    click(          {319, 0, 80, 80},    CURSOR_HAND, gps_mode),            // MODE
    end_parent(),
});

GAUGE_TREE(gps_nav_tree, {
//  depth name        element
    {0,               image(0x1210)},                                              // the push button
    {1, "legend",     icon(0x1211, at{0, 0}, images{3}).flags(SCREEN_FLAGS)       // dark, NAV, GPS
                          .calls(gps_nav_legend)},
});

MOUSE_LIST(gps_nav_mouse, {
//                  box (x, y, w, h)     cursor       mouse function
    QIR_HELP_AREAS(0xA71C, 38, 12),
    click(          {0, 0, 96, 92},      CURSOR_HAND, gps_nav_press),       // NAV/GPS
    end_parent(),
});

// A chain, each element the child of the one above it. The distance window holds five
// characters (100 NM and more), the speed window four (1000 kt and more).
GAUGE_TREE(dme_tree, {
//  depth name        element
    {0,               image(0x1214)},                                              // OFF, N1, HLD, N2
    {1, "knob",       icon(0x1215, at{0, 0}, images{3}).flags(WINDOW_FLAGS)       // OFF, N1, N2
                          .calls(dme_knob)},
    {2, "time",       text(at{270, 30}, size{40, 50}, 2)
                          .vars(var::dme_time_to_station_min, var::radio_string_redraw)
                          .style(dme_window).flags(WINDOW_FLAGS).calls(dme_time_window)},
    {3, "speed",      text(at{160, 30}, size{60, 50}, 4)
                          .vars(var::dme_ground_speed_kt, var::radio_string_redraw)
                          .style(dme_window).flags(WINDOW_FLAGS).calls(dme_speed_window)},
    {4, "distance",   text(at{25, 30}, size{80, 50}, 5)
                          .vars(var::dme_distance_nm, var::radio_string_redraw)
                          .style(dme_window).flags(WINDOW_FLAGS).calls(dme_distance_window)},
});

MOUSE_LIST(dme_mouse, {
//                  box (x, y, w, h)     cursor       mouse function
    QIR_HELP_AREAS(0xAB5B, 38, 18),
    click(          {136, 128, 45, 18},  CURSOR_HAND, dme_off),             // OFF
    click(          {136, 105, 45, 18},  CURSOR_HAND, dme_nav1),            // N1
    click(          {220, 105, 45, 18},  CURSOR_HAND, dme_nav2),            // N2
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRGPS, gps_tree, gps_mouse);
GAUGE_HEADER(QIRGPSNAV, gps_nav_tree, gps_nav_mouse);
GAUGE_HEADER(QIRDME, dme_tree, dme_mouse);

constinit const DmeHead& dme_head = dme;

namespace {

constexpr double DISTANCE_MAX_NM = 1000;  // the first distance the window cannot show
constexpr double SPEED_MAX_KT = 9999;
constexpr double TIME_MAX_MIN = 99;

bool avionics_on() { return switch_panel.avionics_master == 1; }

void blank(char* text) { text[0] = '\0'; }

}  // namespace

void dme_distance_text(char* text, size_t max_chars, double distance_nm) {
  if (std::isnan(distance_nm)) {
    blank(text);
  } else if (distance_nm < 0) {
    cockpit::format_text(text, max_chars, "----");
  } else if (distance_nm >= DISTANCE_MAX_NM) {
    cockpit::format_text(text, max_chars, "999.9");
  } else {
    const int32_t miles = truncate_to<int32_t>(distance_nm);
    const int32_t tenths = limit(truncate_to<int32_t>(distance_nm * 10 - miles * 10.0), 0, 9);
    cockpit::format_text(text, max_chars, "%02d.%d", miles, tenths);
  }
}

void dme_speed_text(char* text, size_t max_chars, double ground_speed_kt) {
  if (std::isnan(ground_speed_kt)) {
    blank(text);
  } else if (ground_speed_kt < 0) {
    cockpit::format_text(text, max_chars, "---");
  } else {
    cockpit::format_text(text, max_chars, "%03d", truncate_to<int32_t>(limit(ground_speed_kt, 0.0, SPEED_MAX_KT)));
  }
}

void dme_time_text(char* text, size_t max_chars, double time_min) {
  if (std::isnan(time_min)) {
    blank(text);
  } else if (time_min < 0) {
    cockpit::format_text(text, max_chars, "--");
  } else {
    cockpit::format_text(text, max_chars, "%02d", truncate_to<int32_t>(limit(time_min, 0.0, TIME_MAX_MIN)));
  }
}

namespace {

double GAUGE_CALL gps_picture(ELEMENT_ICON*) { return avionics_on() ? gps_display.gps_page : GPS_DARK; }

double GAUGE_CALL gps_nav_legend(ELEMENT_ICON*) { return avionics_on() ? gps_nav_switch.gps_nav_source : LEGEND_DARK; }

// The knob's picture; with the avionics off it shows the OFF picture whatever the knob.
double GAUGE_CALL dme_knob(ELEMENT_ICON*) { return avionics_on() ? dme.dme_selector : DME_OFF; }

// The windows are written afresh each frame: empty with the avionics off or the knob at OFF.
bool dme_shown() { return avionics_on() && dme.dme_selector != DME_OFF; }

double GAUGE_CALL dme_time_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (dme_shown()) dme_time_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

double GAUGE_CALL dme_speed_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (dme_shown()) dme_speed_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

double GAUGE_CALL dme_distance_window(ELEMENT_STRING* e) {
  blank(e->text);
  if (dme_shown()) dme_distance_text(e->text, e->max_chars, e->source[0].value);
  return 0;
}

int32_t GAUGE_CALL gps_mode(PIXPOINT*, uint32_t) {
  gps_display.gps_page = gps_display.gps_page + 1;
  if (gps_display.gps_page == GPS_DARK) gps_display.gps_page = GPS_NAVIGATION;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL gps_nav_press(PIXPOINT*, uint32_t) {
  if (!avionics_on()) return MOUSE_DONE;
  double& source = gps_nav_switch.gps_nav_source;
  if (source == LEGEND_NAV || source == LEGEND_GPS) {
    source = source == LEGEND_NAV ? LEGEND_GPS : LEGEND_NAV;
    sim::send(event::nav_gps_source_toggle, 0);
  } else {
    source = LEGEND_NAV;
  }
  return MOUSE_DONE;
}

int32_t GAUGE_CALL dme_off(PIXPOINT*, uint32_t) {
  dme.dme_selector = DME_OFF;
  return MOUSE_DONE;
}

int32_t GAUGE_CALL dme_nav1(PIXPOINT*, uint32_t) {
  dme.dme_selector = DME_NAV1;
  sim::send(event::dme_select_nav1, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL dme_nav2(PIXPOINT*, uint32_t) {
  dme.dme_selector = DME_NAV2;
  sim::send(event::dme_select_nav2, 0);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace qir

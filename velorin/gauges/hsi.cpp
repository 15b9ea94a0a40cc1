// HSI and HSI Source Selector: the horizontal situation indicator and its two source switches,
// and the owners of the navigation data.
// HSI reads var::gyro_heading_deg (card and deviation bar), var::nav1_course_deg,
// var::nav1_bearing_deg or var::nav2_bearing_deg, the NAV1 tokens (var::nav1_station_flags,
// var::hsi_course_deviation, var::nav1_glideslope_deviation, var::nav1_glideslope_flag,
// var::nav1_to_from), the "GPS DATA" block, var::autopilot_heading_hold_switch and
// var::autopilot_heading_reference_deg; electrical.dc1_volts and dc2_volts; the heading-sync
// latch of flight_director.fd_transition_flags.
// HSI Source Selector reads var::gps_nav_source.
// Both write navigation (this file alone). HSI sends event::heading_reference_set with the
// heading index once each time the simulator's heading hold comes on, and sets and clears the
// heading-sync latch (set_heading_sync_latch); its knobs' areas send the heading index and
// course events. The selector's CDI switch sends event::nav_gps_source_toggle.

#include <cmath>
#include <cstring>

#include "velorin/fcc/flight_director.h"
#include "velorin/gauges/electrical.h"
#include "velorin/gauges/kit.h"
#include "velorin/gauges/navigation.h"

namespace velorin {
namespace {

constinit Navigation state = {};

// Callbacks, defined below the tables.
NeedleCallback course_pointer, bearing_pointer, heading_index, course_arrow;
SpriteCallback deviation_offset, deviation_course;
SliderCallback glideslope_pointer;
StringCallback course_readout;
GaugeCallback hsi_update;
IconCallback bearing_switch, nav_source_switch;
MouseFunction bearing_click;

// clang-format off
// The knobs turn 10 units from the lower right of the face round to below it.
NONLINEARITY heading_knob_marks[] = {
//   face pixel   value
    {{400, 360},  0},
    {{0, 360},    10},
};
NONLINEARITY course_knob_marks[] = {
    {{400, 360},  0},
    {{0, 360},    10},
};

constexpr TextStyle readout_style = {"Glass Gauge", 500, 0xf0f0f0, 0x040404, 0xf0f0f0};

// Each element the child of the one above it. The needles about the card's middle take their
// values as angles.
GAUGE_TREE(hsi_tree, {
//  depth name              element: bitmap, face position, pivot or texture centre; then variables, callbacks
    {0,                     image(0x2150)},                                      // face: COURSE, GS dots
    {1,  "card",            sprite(0x2160, at{25, 23}, centre{127, 125})         // compass card
                                .rotation(var::gyro_heading_deg, 1)},
    {2,  "course_pointer",  needle(0x2170, at{127, 125}, pivot{57, 78})
                                .var(var::nav1_course_deg).calls(course_pointer)},
    {3,  "bearing_pointer", needle(0x22d0, at{127, 125}, pivot{12, 102})
                                .var(var::autopilot_heading_hold_switch).calls(bearing_pointer)},
    {4,  "heading_index",   needle(0x2200, at{127, 125}, pivot{7, 97})
                                .var(var::autopilot_heading_hold_switch).calls(heading_index)},
    {5,  "from_arrow",      needle(0x2220, at{127, 125}, pivot{25, 32}).calls(course_arrow)},
    {6,  "to_arrow",        needle(0x2210, at{127, 125}, pivot{25, 32}).calls(course_arrow)},
    {7,  "nav_flag",        needle(0x2240, at{127, 125}, pivot{25, 32}).calls(course_arrow)},
    {8,  "deviation_bar",   sprite(0x2180, at{70, 68}, centre{127, 125})
                                .rotation(var::gyro_heading_deg, -1)
                                .calls_x(deviation_offset).calls_rotation(deviation_course)},
    {9,  "gs_right",        slider(0x2280, at{231, 119}).calls_y(glideslope_pointer)},
    {10, "gs_flag_right",   image(0x2230, at{228, 104})},
    {11, "gs_left",         slider(0x2270, at{15, 119}).calls_y(glideslope_pointer)},
    {12, "gs_flag_left",    image(0x2230, at{14, 104})},
    {13, "course_readout",  text(at{189, 16}, size{42, 16}, 3).style(readout_style)
                                .calls(course_readout)},
    {14, "aircraft",        image(0x2290, at{109, 115})},                        // aircraft symbol
    {15, "heading_knob",    needle(0x2250, at{34, 216}, pivot{18, 18})
                                .var(var::autopilot_heading_reference_deg).marks(heading_knob_marks)},
    {16, "course_knob",     needle(0x2260, at{222, 216}, pivot{18, 18})
                                .var(var::nav1_course_deg).marks(course_knob_marks)},
});

constexpr TOOLTIP_ARG hsi_tooltip_args[] = {
    tooltip_arg(var::nav1_course_deg, 1),
    tooltip_arg(var::autopilot_heading_reference_deg, 1),
};

MOUSE_LIST(hsi_mouse, {
//                      box (x, y, w, h)      cursor        event
    parent(),
    tooltip("Course: %1!d!  Heading: %2!d!", hsi_tooltip_args),
    click_event_repeat({13, 195, 30, 60},   CURSOR_DOWN,  event::heading_index_dec),
    click_event_repeat({43, 195, 30, 60},   CURSOR_UP,    event::heading_index_inc),
    click_event_repeat({201, 195, 30, 60},  CURSOR_DOWN,  event::nav1_course_dec),
    click_event_repeat({231, 195, 30, 60},  CURSOR_UP,    event::nav1_course_inc),
    end_parent(),
});

// Images of both switches (0x22c0): 0 up, 1 down. BRG 1 / 2 on the left, CDI NAV1 / A.NAV on
// the right.
GAUGE_TREE(selector_tree, {
//  depth name    element
    {0,           image(0x22a0)},                                               // face
    {1, "brg",    icon(0x22c0, at{22, 10}, images{2}).calls(bearing_switch)},
    {1, "cdi",    icon(0x22c0, at{88, 10}, images{2}).var(var::gps_nav_source)
                      .calls(nav_source_switch)},
});

MOUSE_LIST(selector_mouse, {
//               box (x, y, w, h)    cursor        mouse function or event
    parent(),
    click(       {20, 8, 22, 44},    CURSOR_HAND,  bearing_click),
    click_event( {86, 8, 22, 44},    CURSOR_HAND,  event::nav_gps_source_toggle),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(HSI, hsi_tree, hsi_mouse, hsi_update);
GAUGE_HEADER(HSI_Source_Selector, selector_tree, selector_mouse);

constinit const Navigation& navigation = state;

namespace {

constexpr float HEADING_MIN_VOLTS = 23.5f;  // either bus above this turns the HSI's heading
constexpr float NAV_DATA_MIN_VOLTS = 27.5f; // either bus above this feeds its navigation data
constexpr int32_t STATION_NO_SIGNAL = 0x08;  // var::nav1_station_flags bits
constexpr int32_t STATION_GLIDESLOPE = 0x40;
constexpr int32_t STATION_LOCALIZER = 0x80;
constexpr double DEVIATION_PIXELS = 0.3;    // deviation bar pixels per unit of deviation
constexpr double GLIDESLOPE_PIXELS = 0.35;  // glideslope pointer pixels per unit
constexpr double FULL_SCALE = 127;          // a full-scale deviation
constexpr int32_t READOUT_MIN = -99, READOUT_MAX = 999;  // what "%3d" holds in 3 characters
constexpr int32_t TO = 1, FROM = 2;                      // nav_to_from

// "GPS DATA": an int32 at offset 0, non-zero while the source is active, and a float64 at
// offset 32, the cross-track deviation where 1.0 is full scale, positive right of course.
constexpr size_t GPS_ACTIVE_OFFSET = 0;
constexpr size_t GPS_CROSS_TRACK_OFFSET = 32;

// The elements of the HSI's chain, by their depth below the face.
enum Chain : int {
  FROM_ARROW = 5,
  TO_ARROW = 6,
  NAV_FLAG = 7,
  GS_FLAG_RIGHT = 10,
  GS_FLAG_LEFT = 12,
};

ELEMENT_HEADER* chain_element(GAUGEHDR* g, int depth) {
  ELEMENT_HEADER* e = face(g);
  for (int i = 0; i < depth; ++i) e = child(e, 0);
  return e;
}

bool bus_above(float volts) { return electrical.dc1_volts > volts || electrical.dc2_volts > volts; }

double course_from_heading() { return state.course - static_cast<double>(state.hsi_heading); }

void drop_signal() {
  state.nav_valid = 0;
  state.nav_to_from = 0;
  state.glideslope_valid = 0;
  state.nav_is_localizer = 0;
}

void read_nav1() {
  const int32_t flags = truncate_to<int32_t>(sim::read(var::nav1_station_flags));
  state.nav_deviation = sim::read(var::hsi_course_deviation);
  state.glideslope_deviation = sim::read(var::nav1_glideslope_deviation);
  const double glideslope_received = sim::read(var::nav1_glideslope_flag);
  state.nav_is_localizer = flags & STATION_LOCALIZER;
  state.nav_to_from = truncate_to<int32_t>(sim::read(var::nav1_to_from));
  state.nav_valid = (flags & STATION_NO_SIGNAL) == 0 && state.nav_to_from != 0 ? 1 : 0;
  state.glideslope_valid = truncate_to<int32_t>((flags & STATION_GLIDESLOPE) * glideslope_received);
}

// Area navigation: course deviation and TO from the block; no glideslope, no localizer. A
// cross-track deviation that is no number counts as no area navigation at all. nav_valid and
// glideslope_deviation keep what they had.
void read_gps(const unsigned char* block) {
  int32_t active = 0;
  double cross_track = 0;
  std::memcpy(&active, block + GPS_ACTIVE_OFFSET, sizeof active);
  std::memcpy(&cross_track, block + GPS_CROSS_TRACK_OFFSET, sizeof cross_track);
  if (!std::isfinite(cross_track)) {
    drop_signal();
    return;
  }
  state.nav_deviation = limit(-cross_track * FULL_SCALE, -FULL_SCALE, FULL_SCALE);
  state.nav_to_from = active != 0 ? TO : 0;
  state.glideslope_valid = 0;
  state.nav_is_localizer = 0;
}

void acquire_navigation() {
  if (!bus_above(NAV_DATA_MIN_VOLTS)) {
    drop_signal();
    return;
  }
  state.course = sim::read(var::nav1_course_deg);
  const sim::Var bearing = state.bearing_source == 0 ? var::nav1_bearing_deg : var::nav2_bearing_deg;
  state.bearing_pointer = sim::read(bearing);
  if (state.gps_data_block == nullptr)
    state.gps_data_block = static_cast<const unsigned char*>(sim::named_block("GPS DATA"));
  if (state.hsi_nav_source == 0) read_nav1();
  else if (state.gps_data_block != nullptr) read_gps(state.gps_data_block);
  else drop_signal();
}

// The GS flags drop from view while a usable glideslope is received; exactly one of NAV, TO
// and FROM shows.
void show_flags(GAUGEHDR* g) {
  const bool glideslope = state.nav_valid != 0 && state.glideslope_valid != 0;
  set_hidden(chain_element(g, GS_FLAG_RIGHT), glideslope);
  set_hidden(chain_element(g, GS_FLAG_LEFT), glideslope);
  set_hidden(chain_element(g, TO_ARROW), state.nav_to_from != TO);
  set_hidden(chain_element(g, FROM_ARROW), state.nav_to_from != FROM);
  set_hidden(chain_element(g, NAV_FLAG), state.nav_to_from == TO || state.nav_to_from == FROM);
}

void GAUGE_CALL hsi_update(GAUGEHDR* g, int32_t phase, uint32_t) {
  if (phase != PHASE_PRE_UPDATE) return;
  acquire_navigation();
  show_flags(g);
}

double GAUGE_CALL course_pointer(ELEMENT_NEEDLE*) { return course_from_heading(); }

double GAUGE_CALL bearing_pointer(ELEMENT_NEEDLE*) { return state.bearing_pointer; }

// The cockpit's heading index follows the simulator's heading reference, except on the first
// frame the simulator's heading hold is on: then the simulator takes the index instead, once,
// and the latch stays set until the hold goes off.
double GAUGE_CALL heading_index(ELEMENT_NEEDLE* e) {
  const bool hold_on = e->source.value != 0;
  if (!hold_on || (flight_director.fd_transition_flags & HEADING_SYNC_LATCH) != 0) {
    state.heading_bug = static_cast<float>(sim::read(var::autopilot_heading_reference_deg));
    if (!hold_on) set_heading_sync_latch(false);
  } else {
    sim::send(event::heading_reference_set, truncate_to<int32_t>(static_cast<double>(state.heading_bug)));
    set_heading_sync_latch(true);
  }
  return static_cast<double>(state.heading_bug - state.hsi_heading);
}

double GAUGE_CALL course_arrow(ELEMENT_NEEDLE*) { return course_from_heading(); }

double GAUGE_CALL deviation_offset(ELEMENT_SPRITE*) {
  return -truncate_to<int32_t>(state.nav_deviation * DEVIATION_PIXELS);
}

// The HSI's heading is taken here, and freezes while the heading has no power.
double GAUGE_CALL deviation_course(ELEMENT_SPRITE* e) {
  if (bus_above(HEADING_MIN_VOLTS)) state.hsi_heading = static_cast<float>(e->rotation_source.value);
  return course_from_heading();
}

double GAUGE_CALL glideslope_pointer(ELEMENT_SLIDER*) {
  if (state.glideslope_valid == 0 || state.nav_valid == 0) return 0;
  return truncate_to<int32_t>(state.glideslope_deviation * GLIDESLOPE_PIXELS);
}

// "%3d" of the course; a course beyond what three characters hold shows the nearest they do.
double GAUGE_CALL course_readout(ELEMENT_STRING* e) {
  const int32_t shown = limit(truncate_to<int32_t>(state.course), READOUT_MIN, READOUT_MAX);
  cockpit::format_text(e->text, e->max_chars, "%3d", shown);
  return 0;
}

double GAUGE_CALL bearing_switch(ELEMENT_ICON*) { return state.bearing_source; }

double GAUGE_CALL nav_source_switch(ELEMENT_ICON* e) {
  state.hsi_nav_source = truncate_to<int32_t>(e->source.value);
  return state.hsi_nav_source;
}

int32_t GAUGE_CALL bearing_click(PIXPOINT*, uint32_t) {
  state.bearing_source = state.bearing_source == 0 ? 1 : 0;
  return MOUSE_DONE;
}

}  // namespace
}  // namespace velorin

// QIROBS and HSI: the trainer's two navigation indicators.
//
// QIROBS, the course deviation indicator of NAV2 with its omni-bearing selector, reads
// var::nav2_course_deg (course card and knob), var::compass_heading_deg (the index ring's
// variable, unused), var::nav2_course_deviation and var::nav2_glideslope_deviation_pixels
// (the bars, in pixels), var::nav2_to_from, var::nav2_signal_level and
// var::nav2_localizer_flag (NAV and GS flags). Its knob areas have the simulator apply
// event::nav2_course_dec and event::nav2_course_inc, repeating while held.
//
// HSI reads var::compass_heading_deg (card, course pointer, arrows and deviation bar),
// var::nav1_course_deg, var::heading_index_deg, var::nav1_course_deviation,
// var::nav1_glideslope_deviation, var::nav1_glideslope_flag, var::nav1_signal_level and
// var::nav1_to_from. Its knob areas send event::heading_index_dec and heading_index_inc with
// 0 and event::nav1_course_dec and nav1_course_inc with 1.
//
// Neither keeps state, and both write nothing. Every callback answers with a number: a
// variable that is no number counts as 0, and a glideslope that is no number stays parked.

#include <cmath>

#include "qir/gauges/kit.h"

namespace qir {
namespace {

IconCallback obs_nav_flag, obs_gs_flag, obs_from_arrow, obs_to_arrow;
SliderCallback obs_glideslope_bar, obs_deviation_bar, obs_deviation_bar_y;
NeedleCallback obs_course_card, obs_index_ring, obs_knob;

NeedleCallback hsi_card, hsi_course_pointer, hsi_heading_index, hsi_heading_knob, hsi_course_knob;
SliderCallback hsi_glideslope_x, hsi_glideslope_y;
IconCallback hsi_nav_flag, hsi_heading_flag;
SpriteCallback hsi_to_arrow_y, hsi_from_arrow_y, hsi_arrow_rotation, hsi_deviation_x, hsi_deviation_rotation;
MouseFunction hsi_heading_down, hsi_heading_up, hsi_course_down, hsi_course_up;

constexpr int32_t CARD_TURN_DEG = 6;      // the HSI's compass card turns at most this per update
constexpr int32_t POINTER_TURN_DEG = 18;  // its pointers and knobs

// clang-format off
// One chain, each element the child of the one above it. The needles have no scale marks:
// their values are angles in degrees.
GAUGE_TREE(obs_tree, {
//  depth name              element
    {0,                     image(0x2103)},                                      // TO, FR, deviation dots
    {1, "nav_flag",         icon(0x2105, at{250, 136}, images{2}).var(var::nav2_localizer_flag)
                                .calls(obs_nav_flag)},
    {2, "gs_flag",          icon(0x210b, at{135, 180}, images{2}).var(var::nav2_localizer_flag)
                                .calls(obs_gs_flag)},
    {3, "from",             icon(0x2107, at{295, 265}, images{2}).var(var::nav2_to_from)
                                .calls(obs_from_arrow)},
    {4, "to",               icon(0x2109, at{295, 180}, images{2}).var(var::nav2_to_from)
                                .calls(obs_to_arrow)},
    {5, "glideslope_bar",   slider(0x2102, at{103, 224}).y(var::nav2_glideslope_deviation_pixels, 1)
                                .calls_y(obs_glideslope_bar)},
    {6, "deviation_bar",    slider(0x2101, at{226, 101}).x(var::nav2_course_deviation, 1)
                                .calls_x(obs_deviation_bar).calls_y(obs_deviation_bar_y)},
    {7, "course_card",      needle(0x215e, at{235, 235}, pivot{186, 186}).var(var::nav2_course_deg)
                                .calls(obs_course_card)},
    {8, "index_ring",       needle(0x215f, at{235, 235}, pivot{186, 186}).var(var::compass_heading_deg)
                                .calls(obs_index_ring)},
    {9, "knob",             needle(0x215d, at{49, 429}, pivot{30, 30}).var(var::nav2_course_deg)
                                .calls(obs_knob)},
});

MOUSE_LIST(obs_mouse, {
//                        box (x, y, w, h)     cursor       event
    QIR_HELP_AREAS(0xAB75, 100, 80),
    parent(0xAB75, {82, 72, 30, 30}),
    end_parent(),
    click_event_repeat(   {10, 387, 40, 80},   CURSOR_DOWN, event::nav2_course_dec),    // OBS knob
    click_event_repeat(   {50, 387, 40, 80},   CURSOR_UP,   event::nav2_course_inc),
    end_parent(),
});

GAUGE_TREE(hsi_tree, {
//  depth name              element
    {0,                     image(0x2200)},                                      // bezel, glideslope scales
    {1,  "card",            needle(0x2204, at{198, 193}, pivot{132, 132}).var(var::compass_heading_deg)
                                .max_deg_per_tick(CARD_TURN_DEG).calls(hsi_card)},
    {2,  "course_pointer",  needle(0x2205, at{198, 197}, pivot{109, 109}).var(var::compass_heading_deg)
                                .max_deg_per_tick(POINTER_TURN_DEG).calls(hsi_course_pointer)},
    {3,  "heading_index",   needle(0x2206, at{198, 193}, pivot{19, 131}).var(var::heading_index_deg)
                                .max_deg_per_tick(POINTER_TURN_DEG).calls(hsi_heading_index)},
    {4,  "heading_knob",    needle(0x2207, at{361, 323}, pivot{29, 28}).var(var::heading_index_deg)
                                .max_deg_per_tick(POINTER_TURN_DEG).calls(hsi_heading_knob)},
    {5,  "course_knob",     needle(0x2208, at{52, 318}, pivot{29, 28}).var(var::nav1_course_deg)
                                .max_deg_per_tick(POINTER_TURN_DEG).calls(hsi_course_knob)},
    {6,  "glideslope",      slider(0x2209, at{35, 185}).y(var::nav1_glideslope_deviation, 1)
                                .calls_x(hsi_glideslope_x).calls_y(hsi_glideslope_y)},
    {7,  "nav_flag",        icon(0x220b, at{80, 61}, images{2}).calls(hsi_nav_flag)},
    {8,  "heading_flag",    icon(0x220d, at{164, 61}, images{2}).calls(hsi_heading_flag)},
    {9,  "to",              sprite(0x220f, at{67, 63}, centre{198, 193}).rotation(var::compass_heading_deg, 1)
                                .calls_y(hsi_to_arrow_y).calls_rotation(hsi_arrow_rotation)},
    {10, "from",            sprite(0x2211, at{67, 63}, centre{198, 193}).rotation(var::compass_heading_deg, 1)
                                .calls_y(hsi_from_arrow_y).calls_rotation(hsi_arrow_rotation)},
    {11, "deviation_bar",   sprite(0x2202, at{0, 0}, centre{198, 197}).x(sim::NO_VAR, -1)
                                .rotation(var::compass_heading_deg, -1)
                                .calls_x(hsi_deviation_x).calls_rotation(hsi_deviation_rotation)},
    {12, "overlay",         image(0x220a)},                                      // lubber line, aircraft
});

MOUSE_LIST(hsi_mouse, {
//                  box (x, y, w, h)     cursor       mouse function
    QIR_HELP_AREAS(0xAB36, 150, 150),
    click_repeat(   {324, 284, 30, 50},  CURSOR_DOWN, hsi_heading_down),   // heading knob
    click_repeat(   {356, 284, 30, 50},  CURSOR_UP,   hsi_heading_up),
    click_repeat(   {18, 284, 30, 50},   CURSOR_DOWN, hsi_course_down),    // course knob
    click_repeat(   {40, 284, 30, 50},   CURSOR_UP,   hsi_course_up),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIROBS, obs_tree, obs_mouse);
GAUGE_HEADER(HSI, hsi_tree, hsi_mouse);

namespace {

constexpr double FLAG_SHOWN = 1, FLAG_HIDDEN = 0;
constexpr double STATION_MIN_SIGNAL = 256;  // the OBS's NAV flag and the HSI's glideslope need this much
constexpr int32_t TO = 1, FROM = 2;         // the TO/FROM variables, read as integers
constexpr double GLIDESLOPE_PARKED_PX = 80.4996;  // below the scale, behind the bezel
constexpr double GLIDESLOPE_PX_PER_UNIT = 0.67083;
constexpr double GLIDESLOPE_POINTERS_X_PX = 25;
constexpr double DEVIATION_PX_PER_UNIT = 0.393701;  // full scale, 127, is 50 pixels
constexpr double ARROW_OUT_OF_VIEW_PX = 127;

double known(double v) { return std::isnan(v) ? 0 : v; }

// The course and the heading index as the HSI turns them, relative to the heading, whole
// degrees: 0 .. 718 for a heading 0 .. 360 and a course 0 .. 360, one turn on.
double course_from_heading(double heading_deg) {
  const int32_t course = truncate_to<int32_t>(sim::read(var::nav1_course_deg));
  return truncate_to<int32_t>(course + (359 - heading_deg));
}

// The OBS flags show while their signal is missing or no number.
double GAUGE_CALL obs_nav_flag(ELEMENT_ICON*) {
  return sim::read(var::nav2_signal_level) >= STATION_MIN_SIGNAL ? FLAG_HIDDEN : FLAG_SHOWN;
}

double GAUGE_CALL obs_gs_flag(ELEMENT_ICON* e) { return e->source.value > 0 ? FLAG_HIDDEN : FLAG_SHOWN; }

double GAUGE_CALL obs_from_arrow(ELEMENT_ICON* e) { return truncate_to<int32_t>(e->source.value) == FROM ? 1 : 0; }
double GAUGE_CALL obs_to_arrow(ELEMENT_ICON* e) { return truncate_to<int32_t>(e->source.value) == TO ? 1 : 0; }

double GAUGE_CALL obs_glideslope_bar(ELEMENT_SLIDER* e) { return known(e->y_source.value); }
double GAUGE_CALL obs_deviation_bar(ELEMENT_SLIDER* e) { return known(e->x_source.value); }
double GAUGE_CALL obs_deviation_bar_y(ELEMENT_SLIDER*) { return 0; }

// The card turns so that the selected course stands under the index.
double GAUGE_CALL obs_course_card(ELEMENT_NEEDLE* e) { return 360 - known(e->source.value); }
double GAUGE_CALL obs_index_ring(ELEMENT_NEEDLE*) { return 0; }
double GAUGE_CALL obs_knob(ELEMENT_NEEDLE* e) { return known(e->source.value) * 3; }  // three turns of the knob per turn of the card

double GAUGE_CALL hsi_card(ELEMENT_NEEDLE* e) { return -known(e->source.value); }

double GAUGE_CALL hsi_course_pointer(ELEMENT_NEEDLE* e) { return course_from_heading(e->source.value) + 360; }

double GAUGE_CALL hsi_heading_index(ELEMENT_NEEDLE* e) {
  const double heading = sim::read(var::compass_heading_deg);
  return truncate_to<int32_t>((359 - heading) + e->source.value) + 360.0;
}

double GAUGE_CALL hsi_heading_knob(ELEMENT_NEEDLE* e) { return truncate_to<int32_t>(e->source.value); }
double GAUGE_CALL hsi_course_knob(ELEMENT_NEEDLE* e) { return truncate_to<int32_t>(e->source.value); }

double GAUGE_CALL hsi_glideslope_x(ELEMENT_SLIDER*) { return GLIDESLOPE_POINTERS_X_PX; }

// Parked out of view without a strong signal or a glideslope; otherwise the deviation.
double GAUGE_CALL hsi_glideslope_y(ELEMENT_SLIDER* e) {
  if (!(sim::read(var::nav1_signal_level) >= STATION_MIN_SIGNAL)) return GLIDESLOPE_PARKED_PX;
  const double received = sim::read(var::nav1_glideslope_flag);
  const double deviation = e->y_source.value;
  if (received == 0 || std::isnan(received) || std::isnan(deviation)) return GLIDESLOPE_PARKED_PX;
  return deviation * GLIDESLOPE_PX_PER_UNIT;
}

double GAUGE_CALL hsi_nav_flag(ELEMENT_ICON*) {
  return truncate_to<int32_t>(sim::read(var::nav1_signal_level)) == 0 ? FLAG_SHOWN : FLAG_HIDDEN;
}

double GAUGE_CALL hsi_heading_flag(ELEMENT_ICON*) { return FLAG_HIDDEN; }

// The arrow of the indication shown stands on the course line; the other one is moved out of
// its window.
double arrow_y(int32_t shown_on) {
  return truncate_to<int32_t>(sim::read(var::nav1_to_from)) == shown_on ? 0 : ARROW_OUT_OF_VIEW_PX;
}

double GAUGE_CALL hsi_to_arrow_y(ELEMENT_SPRITE*) { return arrow_y(TO); }
double GAUGE_CALL hsi_from_arrow_y(ELEMENT_SPRITE*) { return arrow_y(FROM); }

// The sprite's rotation scale is 1: 360 - (e + 360), the course turned back from the heading.
double GAUGE_CALL hsi_arrow_rotation(ELEMENT_SPRITE* e) { return -course_from_heading(e->rotation_source.value); }

double GAUGE_CALL hsi_deviation_x(ELEMENT_SPRITE*) {
  return known(sim::read(var::nav1_course_deviation)) * DEVIATION_PX_PER_UNIT;
}

double GAUGE_CALL hsi_deviation_rotation(ELEMENT_SPRITE* e) { return course_from_heading(e->rotation_source.value) + 360; }

int32_t GAUGE_CALL hsi_heading_down(PIXPOINT*, uint32_t) {
  sim::send(event::heading_index_dec, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL hsi_heading_up(PIXPOINT*, uint32_t) {
  sim::send(event::heading_index_inc, 0);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL hsi_course_down(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_course_dec, 1);
  return MOUSE_DONE;
}

int32_t GAUGE_CALL hsi_course_up(PIXPOINT*, uint32_t) {
  sim::send(event::nav1_course_inc, 1);
  return MOUSE_DONE;
}

}  // namespace
}  // namespace qir

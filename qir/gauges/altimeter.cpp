// QIRAltimeter: the three-pointer altimeter with its barometric setting window.
// Reads var::altitude_ft and var::altimeter_setting_mbar (var::nav1_course_deviation and
// var::nav2_course_deg ride along in the window's variables). Writes nothing; the setting
// knob has the simulator apply event::altimeter_setting_dec and event::altimeter_setting_inc,
// repeating while held.
//
// The pointers take their angle straight from the altitude, degrees clockwise from 0 on the
// dial: ten-thousands 0.0036, thousands 0.036 and hundreds 0.36 degrees per foot. The
// hundreds pointer goes round once per 1000 ft; below 0 ft the pointers turn backwards.

#include "qir/gauges/kit.h"

namespace qir {
namespace {

StringCallback setting_mbar;
NeedleCallback ten_thousands_deg, thousands_deg, hundreds_deg;

// clang-format off
constexpr TextStyle setting_window = {
    .font = "Arial",
    .weight = 700,
    .text_colour = 0xffffff,
    .background_colour = 0x000000,
    .highlight_colour = 0x5c5c5c,
};

// The pointers have no scale marks: their values are angles in degrees.
GAUGE_TREE(tree, {
//  depth name             element
    {0,                    image(0x100a)},                                  // ALTITUDE 0..9
    {1, "setting",         text(at{260, 210}, size{125, 60}, 4)             // setting window, mbar
                               .vars(var::altimeter_setting_mbar, var::nav1_course_deviation,
                                     var::nav2_course_deg)
                               .style(setting_window).calls(setting_mbar)},
    {2, "ten_thousands",   needle(0x100c, at{235, 235}, pivot{38, 180})
                               .var(var::altitude_ft).calls(ten_thousands_deg)},
    {3, "thousands",       needle(0x1010, at{235, 235}, pivot{38, 180})
                               .var(var::altitude_ft).calls(thousands_deg)},
    {4, "hundreds",        needle(0x1015, at{235, 235}, pivot{38, 180})
                               .var(var::altitude_ft).calls(hundreds_deg)},
});

MOUSE_LIST(mouse, {
//                        box (x, y, w, h)     cursor       event
    QIR_HELP_AREAS(0xAB07, 38, 18),
    click_event_repeat(   {10, 390, 35, 75},   CURSOR_DOWN, event::altimeter_setting_dec),
    click_event_repeat(   {50, 390, 35, 75},   CURSOR_UP,   event::altimeter_setting_inc),
    end_parent(),
});
// clang-format on

}  // namespace

GAUGE_HEADER(QIRAltimeter, tree, mouse);

namespace {

constexpr double TEN_THOUSANDS_DEG_PER_FT = 0.0036;  // 360 degrees per 100000 ft
constexpr double THOUSANDS_DEG_PER_FT = 0.036;       // 360 degrees per 10000 ft
constexpr double HUNDREDS_DEG_PER_FT = 0.36;         // 360 degrees per 1000 ft
constexpr int32_t FT_PER_HUNDREDS_TURN = 1000;

// The window prints the setting in whole millibars and returns that number.
double GAUGE_CALL setting_mbar(ELEMENT_STRING* e) {
  int32_t mbar = truncate_to<int32_t>(e->source[0].value);
  cockpit::format_text(e->text, e->max_chars, "%d", mbar);
  return mbar;
}

double GAUGE_CALL ten_thousands_deg(ELEMENT_NEEDLE* e) {
  return e->source.value * TEN_THOUSANDS_DEG_PER_FT;
}

double GAUGE_CALL thousands_deg(ELEMENT_NEEDLE* e) { return e->source.value * THOUSANDS_DEG_PER_FT; }

// Above 1000 ft the whole feet past the last thousand; lower down the altitude as it is.
double GAUGE_CALL hundreds_deg(ELEMENT_NEEDLE* e) {
  double ft = e->source.value;
  if (ft > FT_PER_HUNDREDS_TURN)
    return truncate_to<int32_t>(ft) % FT_PER_HUNDREDS_TURN * HUNDREDS_DEG_PER_FT;
  return ft * HUNDREDS_DEG_PER_FT;
}

}  // namespace
}  // namespace qir

// QIRAltimeter: the three-pointer altimeter with its barometric setting window.
// Reads token 0x4a (altitude, ft) and token 0x4b (altimeter setting, mbar; tokens 0x28 and
// 0x36 ride along in the window's variables). Writes nothing; the setting knob has the host
// send events 0x1015c (setting down) and 0x1015b (setting up), repeating while held.
//
// The pointers take their angle straight from the altitude, degrees clockwise from 0 on the
// dial: ten-thousands 0.0036, thousands 0.036 and hundreds 0.36 degrees per foot. The
// hundreds pointer goes round once per 1000 ft; below 0 ft the pointers turn backwards.

#include "qir/gauges/kit.h"

namespace qir {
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

constexpr TextStyle setting_window = {
    .font = "Arial",
    .weight = 700,
    .text_colour = 0xffffff,
    .background_colour = 0x000000,
    .highlight_colour = 0x5c5c5c,
};

GAUGE_TREE(tree, {
//  depth  element
    {0, image(0x100a)},                                                                                    // ALTITUDE 0..9
    {1, text({260, 210}, {125, 60}, 4).vars(0x4b, 0x28, 0x36).style(setting_window).calls(setting_mbar)},  // setting window, mbar
    {2, needle(0x100c, {235, 235}, {38, 180}).var(0x4a).calls(ten_thousands_deg)},                         // ten-thousands
    {3, needle(0x1010, {235, 235}, {38, 180}).var(0x4a).calls(thousands_deg)},                             // thousands
    {4, needle(0x1015, {235, 235}, {38, 180}).var(0x4a).calls(hundreds_deg)},                              // hundreds
});

constexpr uint32_t SETTING_DOWN = 0x1015c, SETTING_UP = 0x1015b;

MOUSERECT mouse[] = {
    QIR_HELP_AREAS(0xAB07, 38, 18),
    click_event_repeat({10, 390, 35, 75}, CURSOR_DOWN, SETTING_DOWN),
    click_event_repeat({50, 390, 35, 75}, CURSOR_UP, SETTING_UP),
    end_parent(),
    end_of_list(),
};

}  // namespace

constinit GAUGEHDR QIRAltimeter = gauge_header("QIRAltimeter", 100, tree, mouse);

}  // namespace qir

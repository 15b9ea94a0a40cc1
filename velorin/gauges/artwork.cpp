// The helicopter's artwork sheet: how each bitmap of the module is painted. This file is not
// part of the module: the artwork generator (tools/artwork) paints from it at build time, and
// the bitmaps go into the module's resources.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/artwork/dial.h"
#include "tools/artwork/sheet.h"
#include "tools/artwork/switches.h"

namespace artwork {
namespace {

// The helicopter's panels: dark grey, white legends.
constexpr uint32_t HELI_PANEL = 0x2e3236;
constexpr uint32_t HELI_PANEL_EDGE = 0x4c5258;
constexpr uint32_t SCREW = 0x6a7076;

constexpr double LEGEND = 7.5;  // the power panel's position legends, pixels
constexpr double TITLE = 8.5;   // and the names of its switches

void panel_plate(Canvas& c) {
  c.rounded_rect(0.5, 0.5, c.width() - 1, c.height() - 1, 6, HELI_PANEL, HELI_PANEL_EDGE, 1.5);
  for (double x : {6.0, c.width() - 6.0})
    for (double y : {6.0, c.height() - 6.0}) {
      c.circle(x, y, 2.4, SCREW, DARK, 0.8);
      c.line(x - 1.6, y, x + 1.6, y, 0.8, DARK);
    }
}

// The power panel's lever images, each within the mouse area a pilot clicks it by: the lever
// stands in its bushing at the middle of the image, and its bat reaches `reach` pixels up or
// down. GEN, INVERT and ALT levers (0x1010) have 15 by 42 pixels of their areas right and
// below their positions, BAT (0x1020) 16 by 36, the NORM switches (0x1030) 16 by 39.
struct LeverImage {
  int32_t width, height;
  double reach;
};
constexpr LeverImage THREE_POSITION = {14, 40, 15};  // 0x1010
constexpr LeverImage BATTERY = {14, 36, 13};         // 0x1020
constexpr LeverImage NORM = {14, 38, 14};            // 0x1030

gaugehost::Bitmap lever_image(const LeverImage& image, Lever lever) {
  Canvas c(image.width, image.height);
  toggle_switch(c, image.width / 2.0, image.height / 2.0, lever, image.reach);
  return c.bitmap();
}

// Where a lever's bushing and its two throws lie on the face, for the legends beside it.
struct LeverPlace {
  double x, y_up, y_centre, y_down;
};
LeverPlace lever_place(const Use& use, const std::string& name, const LeverImage& image) {
  for (const auto& e : use.elements)
    if (e.name != nullptr && name == e.name) {
      const double cx = e.element->position.x + image.width / 2.0, cy = e.element->position.y + image.height / 2.0;
      return {cx, cy - image.reach, cy, cy + image.reach};
    }
  return {0, 0, 0, 0};
}

// The lever's name above it, its positions on the side away from the panel's middle.
void lever_legends(Canvas& c, const LeverPlace& p, const char* name, const Positions& positions, bool left) {
  if (name != nullptr) c.text(p.x, 10, name, TITLE, WHITE, Align::CENTRE, true);
  const double x = left ? p.x - 9 : p.x + 9;
  position_legends(c, x, p.y_up, p.y_centre, p.y_down, positions, LEGEND, left ? Align::RIGHT : Align::LEFT);
}

// The SHED BUS switch sits under a hinged guard, within its mouse area (200,150,29,66) from
// where the open guard (0x1046) is painted over it while the bus is shed.
constexpr int32_t SHED_GUARD_W = 26, SHED_GUARD_H = 62;
constexpr double SHED_LEVER_Y = 42;  // the bushing, from the guard's top

constexpr int32_t CUT_OFF_W = 76, CUT_OFF_H = 32;  // 0x1040, within its area (120,25,80,37)

// The voltmeter selector: a plain knob about the pointer's pivot, the pointer (0x1050) turning
// outside it from 11 pixels out to the marks.
constexpr double SELECTOR_KNOB = 10;
constexpr double SELECTOR_POINTER = 14;  // the pointer's length beyond its pivot offset
const char* const SELECTOR_LEGENDS[] = {"-2", "-1", "GEN2", "GEN1", "BAT", "EXT"};

// Power_panel: 330 x 240, the legends of every switch beside its lever, the selector's
// positions at the pointer's own marks, the SHED BUS switch under its closed guard.
gaugehost::Bitmap power_panel_face(const Use& use) {
  Canvas c(330, 240);
  panel_plate(c);
  const Positions rt_on_off{"RT", "ON", "OFF"}, on_off_trf{"ON", "OFF", "TRF"};
  lever_legends(c, lever_place(use, "invert1", THREE_POSITION), "INVERT 1", on_off_trf, true);
  lever_legends(c, lever_place(use, "gen1", THREE_POSITION), "GEN 1", rt_on_off, true);
  lever_legends(c, lever_place(use, "gen2", THREE_POSITION), "GEN 2", rt_on_off, false);
  lever_legends(c, lever_place(use, "invert2", THREE_POSITION), "INVERT 2", on_off_trf, false);

  const LeverPlace bu1 = lever_place(use, "battery1", BATTERY), bu2 = lever_place(use, "battery2", BATTERY);
  const double bat_x = (bu1.x + bu2.x) / 2, bat_title = bu1.y_up - 11;
  c.text(bu1.x, bat_title, "BU1", TITLE, WHITE, Align::CENTRE, true);
  c.text(bat_x, bat_title, "BAT", TITLE, WHITE, Align::CENTRE, true);
  c.text(bu2.x, bat_title, "BU2", TITLE, WHITE, Align::CENTRE, true);
  position_legends(c, bat_x, bu1.y_up, 0, bu1.y_down, {"ON", "", "OFF"}, LEGEND, Align::CENTRE);

  const size_t cut_off = use.find(0x1040);
  if (cut_off < use.elements.size()) {
    const PIXPOINT at = use.elements[cut_off].element->position;
    c.text(at.x + CUT_OFF_W / 2.0, at.y + CUT_OFF_H + 5, "EMERGENCY CUT OFF", 7, WHITE, Align::CENTRE, true);
  }

  const LeverPlace alt = lever_place(use, "alt", THREE_POSITION);
  position_legends(c, alt.x - 9, alt.y_up, alt.y_centre, alt.y_down, {"RST", "ON", "OFF"}, LEGEND, Align::RIGHT);
  c.text(alt.x, alt.y_down + 14, "ALT", TITLE, WHITE, Align::CENTRE, true);

  const LeverPlace bypass = lever_place(use, "bypass", NORM), pump = lever_place(use, "aux_pump", NORM);
  position_legends(c, bypass.x - 9, bypass.y_up, 0, bypass.y_down, {"NORM", "", "BYPASS"}, LEGEND, Align::RIGHT);
  position_legends(c, pump.x - 9, pump.y_up, pump.y_centre, pump.y_down, {"NORM", "EMERG", "TEST"}, LEGEND,
                   Align::RIGHT);

  const size_t selector = use.find(0x1050);
  if (selector < use.elements.size()) {
    const DialScale s(use.as<ELEMENT_NEEDLE>(selector));
    bezel(c, s.cx(), s.cy(), SELECTOR_KNOB + 3);
    c.circle(s.cx(), s.cy(), SELECTOR_KNOB, BLACK_KNOB, 0x5a5e62, 1);
    s.ticks(c, 0, 5, 1, 24, 30, 1.8);
    for (int position = 0; position < 6; ++position)
      legend_at(c, s.cx(), s.cy(), s.degrees(position), 34, SELECTOR_LEGENDS[position], 7);
  }

  const size_t shed = use.find(0x1046);
  if (shed < use.elements.size()) {
    const PIXPOINT at = use.elements[shed].element->position;
    toggle_switch(c, at.x + SHED_GUARD_W / 2.0, at.y + SHED_LEVER_Y, Lever::DOWN, 12);
    guard(c, at.x, at.y, SHED_GUARD_W, SHED_GUARD_H, false);
    c.text(at.x + SHED_GUARD_W / 2.0, at.y + SHED_GUARD_H + 10, "SHED BUS", TITLE, WHITE, Align::CENTRE, true);
  }
  return c.bitmap();
}

gaugehost::Bitmap three_position_lever(const Use& use) {
  const Lever frames[] = {Lever::CENTRE, Lever::DOWN, Lever::UP};
  return lever_image(THREE_POSITION, frames[use.frame]);
}

gaugehost::Bitmap battery_lever(const Use& use) {
  return lever_image(BATTERY, use.frame == 1 ? Lever::UP : Lever::DOWN);
}

gaugehost::Bitmap norm_lever(const Use& use) {
  const Lever frames[] = {Lever::CENTRE, Lever::DOWN, Lever::UP};
  return lever_image(NORM, frames[use.frame]);
}

// EMERGENCY CUT OFF: 0 the guard closed over the switch, 1 the guard up and the switch thrown.
gaugehost::Bitmap cut_off_guard(const Use& use) {
  Canvas c(CUT_OFF_W, CUT_OFF_H);
  const bool open = use.frame == 1;
  const double hinge = guard_hinge_y(0, CUT_OFF_H);
  if (open) toggle_switch(c, CUT_OFF_W / 2.0, hinge + 15, Lever::UP, 10, 1.1);
  guard(c, 0, 0, CUT_OFF_W, CUT_OFF_H, open);
  return c.bitmap();
}

// The SHED BUS guard open, the switch thrown up to shed: painted whole, so that it hides the
// closed guard of the face beneath it.
gaugehost::Bitmap shed_bus_guard_open(const Use&) {
  Canvas c(SHED_GUARD_W, SHED_GUARD_H);
  c.fill(HELI_PANEL);
  toggle_switch(c, SHED_GUARD_W / 2.0, SHED_LEVER_Y, Lever::UP, 14);
  guard(c, 0, 0, SHED_GUARD_W, SHED_GUARD_H, true);
  return c.bitmap();
}

// The selector's pointer: a white arrow from its pivot offset outwards, pointing right at rest.
gaugehost::Bitmap selector_pointer(const Use& use) {
  const PIXPOINT pivot = use.element()->offset;
  const int32_t w = static_cast<int32_t>(SELECTOR_POINTER), h = 2 * pivot.y;
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double mid = pivot.y;
  cairo_move_to(cr, 0, mid - 2.4);
  cairo_line_to(cr, w - 4, mid - 2.4);
  cairo_line_to(cr, w - 0.5, mid);
  cairo_line_to(cr, w - 4, mid + 2.4);
  cairo_line_to(cr, 0, mid + 2.4);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.93);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.08, 0.08, 0.08);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  return c.bitmap();
}

// The faces of the gauges still to be built: each at the size its description gives its
// background (or, where none is given, the size its elements and default width ask for),
// a plain panel or round dial with the instrument's name and the legends its description
// names, lamp windows where its lamps will light, and the few marks that make it what it is
// (an altimeter's digits, a clock's hours, a beep trim's arrows).

enum class Look { PANEL, ROUND };

struct Label {
  double x, y;
  const char* text;
  double size = 7;
  Align align = Align::CENTRE;
};

// A lamp window, dark on the face, with its legend; the lamp's own image lights it.
struct Window {
  double x, y, w, h;
  const char* legend;
  uint32_t colour = AMBER;
};

struct PlainFace {
  uint32_t bitmap;
  int32_t width, height;
  Look look;
  std::vector<std::string> name;  // centred lines: on a dial below its middle, on a panel at its top
  std::vector<Label> labels = {};
  std::vector<Window> windows = {};
  void (*marks)(Canvas&) = nullptr;  // what only this face has
  double name_y = -1;               // the name's first line, when not where its look puts it
  double name_size = 0;
};

constexpr uint32_t CAUTION = AMBER, WARNING = RED, ADVISORY = 0x3a8ee8;

void dial_digits(Canvas& c, double cx, double cy, double r, int count, double deg_each, int first, double size) {
  const DialScale s(cx, cy, deg_each);
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(i);
  s.labels(c, values, r, size, WHITE, [first](double v) { return number_label(v + first); });
}

// The altimeter's 0 to 9, a hundred feet each, with ticks every twenty feet.
void altimeter_marks(Canvas& c) {
  const DialScale s(64, 64, 36);
  s.ticks(c, 0, 10, 0.2, 54, 60, 1);
  s.ticks(c, 0, 10, 1, 50, 60, 2.2);
  dial_digits(c, 64, 64, 41, 10, 36, 0, 13);
}

// Hours 1 to 12 and the minutes, about the hands' pivot (60,60).
void clock_marks(Canvas& c) {
  const DialScale s(60, 60, 6);
  s.ticks(c, 0, 59, 1, 50, 55, 1);
  s.ticks(c, 0, 55, 5, 46, 55, 2.2);
  const DialScale hours(60, 60, 30);
  hours.labels(c, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 38, 9.5);
}

// The hover cross: a bar each way through (64,64), marks at 10 and 20 knots (16.5 and 33 px).
void ground_speed_marks(Canvas& c) {
  const double cx = 64, cy = 64;
  c.line(cx - 40, cy, cx + 40, cy, 1, GREY);
  c.line(cx, cy - 40, cx, cy + 40, 1, GREY);
  for (double d : {-33.0, -16.5, 16.5, 33.0}) {
    c.line(cx + d, cy - 4, cx + d, cy + 4, 1.5, WHITE);
    c.line(cx - 4, cy + d, cx + 4, cy + d, 1.5, WHITE);
  }
  // Each label on the side of its bar that leaves the middle clear: a quarter turn apart.
  for (double d : {-33.0, -16.5, 16.5, 33.0}) {
    const char* text = std::fabs(d) > 20 ? "20" : "10";
    const double side = d < 0 ? -1 : 1;
    c.text(cx + d, cy + 10 * side, text, 6.5, WHITE);
    c.text(cx - 11 * side, cy + d, text, 6.5, WHITE);
  }
}

// The three-by-three pad: eight arrows about a centre ring.
void beep_trim_marks(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const double x = 3 + col * 28.0, y = 3 + row * 28.0;
      c.rounded_rect(x, y, 26, 26, 4, 0x24272a, 0x55595e, 1);
      if (row == 1 && col == 1) {
        c.ring(x + 13, y + 13, 7, 2, WHITE);
        continue;
      }
      // An arrow outwards from the ring: a head and a short shaft.
      const double deg = direction_deg(1, 1, col, row), cx = x + 13, cy = y + 13;
      double tx, ty, bx, by, lx, ly, rx, ry, sx, sy;
      polar(cx, cy, deg, 9, tx, ty);
      polar(cx, cy, deg, 1, bx, by);
      polar(bx, by, deg - 90, 6, lx, ly);
      polar(bx, by, deg + 90, 6, rx, ry);
      polar(cx, cy, deg + 180, 8, sx, sy);
      c.line(bx, by, sx, sy, 3, WHITE);
      cairo_move_to(cr, tx, ty);
      cairo_line_to(cr, lx, ly);
      cairo_line_to(cr, rx, ry);
      cairo_close_path(cr);
      cairo_set_source_rgb(cr, 0.95, 0.95, 0.93);
      cairo_fill(cr);
    }
}

void fire_test_marks(Canvas& c) { toggle_switch(c, 6, 12, Lever::CENTRE, 8, 0.8); }

// The grip, and the LAND LT switch's recess about the icon at (76,8).
void collective_marks(Canvas& c) {
  c.rounded_rect(2, 6, c.width() - 4, c.height() - 12, 14, 0x26292c, 0x4c5258, 1.5);
  for (double x = 12; x < 66; x += 6) c.line(x, 12, x, c.height() - 12, 1.5, 0x1a1c1e);
  c.rounded_rect(73, 5, 18, 30, 3, 0x1a1c1e, 0x55595e, 1);
  c.text(98, 20, "LAND LT", 7, WHITE, Align::LEFT, true);
}

void dial_window(Canvas& c, double cx, double cy, double r) {
  c.circle(cx, cy, r, 0x202326, 0x55595e, 1);
}

// Seven rows of paired dials, engine 1 left, engine 2 right: each dial the fan its needle
// sweeps above its pivot (row 1 nearly a half circle, the others 80 degrees wide).
void engine_stack_marks(Canvas& c) {
  for (double x : {58.0, 141.0}) c.arc_band(x, 61, 0, 36, -112, 112, 0x202326);
  for (int row = 1; row < 7; ++row)
    for (double x : {55.0, 144.0}) c.arc_band(x, 145 + 62.0 * (row - 1), 0, 52, -46, 46, 0x202326);
  c.text(58, 74, "1", 9, GREY, Align::CENTRE, true);
  c.text(141, 74, "2", 9, GREY, Align::CENTRE, true);
}

// The three actuator dials, each with its centre mark at the top.
void actuator_marks(Canvas& c) {
  for (double x : {19.0, 69.0, 119.0}) {
    c.circle(x, 19, 18, 0x202326, 0x55595e, 1);
    c.tick(x, 19, 0, 12, 18, 1.5, WHITE);
    c.tick(x, 19, -45, 14, 18, 1, GREY);
    c.tick(x, 19, 45, 14, 18, 1, GREY);
  }
}

// The glideslope dots either side of the card.
void hsi_marks(Canvas& c) {
  for (double x : {20.0, 236.0})
    for (int k = -2; k <= 2; ++k) {
      if (k == 0) c.line(x - 4, 125, x + 4, 125, 2, WHITE);
      else c.ring(x, 125 + k * 18.0, 2.5, 1.2, WHITE);
    }
}

// The FUEL scale's legends at the marks the needle will show them at.
void total_fuel_marks(Canvas& c) {
  c.arc_band(80, 120, 84, 88, -46, 47, WHITE);
  const struct {
    double deg;
    const char* text;
  } marks[] = {{-45, "0"}, {8, "0,5"}, {46, "1"}};
  for (const auto& m : marks) {
    double x, y;
    polar(80, 120, m.deg, 100, x, y);
    c.text(x, y, m.text, 9, WHITE, Align::CENTRE, true);
    c.tick(80, 120, m.deg, 80, 90, 2, WHITE);
  }
  c.text(140, 40, "FULL", 7, WHITE, Align::CENTRE, true);
}

// A radio head's windows, tuning knob, buttons and mode knob, its left edge at x0.
void radio_head(Canvas& c, double x0, const char* const* modes, const PIXPOINT* mode_points, int mode_count,
                bool memory) {
  c.rounded_rect(x0 + 26, 16, 93, 59, 3, 0x101214, 0x55595e, 1);
  c.circle(x0 + 111, 123, 24, BLACK_KNOB, 0x55595e, 1);
  c.circle(x0 + 111, 123, 13, 0x2c2f32, 0x55595e, 1);
  c.rounded_rect(x0 + 120, 23, 23, 23, 3, 0x2c2f32, 0x55595e, 1);
  c.text(x0 + 131.5, 34.5, "XFR", 6.5, WHITE, Align::CENTRE, true);
  if (memory) {
    c.rounded_rect(x0 + 120, 53, 23, 23, 3, 0x2c2f32, 0x55595e, 1);
    c.text(x0 + 131.5, 64.5, "MEM", 6.5, WHITE, Align::CENTRE, true);
    c.rounded_rect(x0 + 69, 115, 13, 13, 2, 0x2c2f32, 0x55595e, 1);
    c.text(x0 + 75.5, 108, "STO", 6, WHITE, Align::CENTRE, true);
  }
  bezel(c, x0 + 38, 125, 17);
  for (int i = 0; i < mode_count; ++i) {
    if (modes[i] == nullptr) continue;
    const double deg = direction_deg(x0 + 38, 125, x0 + mode_points[i].x, mode_points[i].y);
    legend_at(c, x0 + 38, 125, deg, 24, modes[i], 5.5);
  }
}

const char* const NAV_MODES[] = {"NORM", nullptr, "HLD"};
constexpr PIXPOINT NAV_MODE_POINTS[] = {{21, 108}, {32, 102}, {45, 102}};
const char* const XPDR_MODES[] = {"STBY", "ON", "ALT"};
const char* const ADF_MODES[] = {"OFF", "ANT", "ADF", "TONE"};
constexpr PIXPOINT ADF_MODE_POINTS[] = {{16, 130}, {19, 111}, {32, 103}, {46, 103}};

void nav_com_marks(Canvas& c) { radio_head(c, 0, NAV_MODES, NAV_MODE_POINTS, 3, true); }
void xpdr_marks(Canvas& c) { radio_head(c, 0, XPDR_MODES, NAV_MODE_POINTS, 3, false); }
void adf_marks(Canvas& c) {
  radio_head(c, 0, ADF_MODES, ADF_MODE_POINTS, 4, true);
  radio_head(c, 150, ADF_MODES, ADF_MODE_POINTS, 4, true);
  c.line(150, 6, 150, 164, 1, PANEL_EDGE);
}

// The audio panel's knobs: transmitters in the top row, receivers below.
void audio_marks(Canvas& c) {
  const struct {
    double x, y, r;
    const char* legend;
    double legend_y;
  } knobs[] = {
      {49, 35, 15, "TH", 10},      {95, 35, 15, "VHF1", 10},  {141, 35, 15, "VHF2", 10},
      {187, 35, 15, "HF/VHF3", 10}, {233, 35, 15, "AUX", 10},  {46, 77, 11, "VOR1", 60},
      {76, 96, 11, "VOR2", 80},    {162, 77, 11, "DME", 60},  {198, 77, 11, "INT", 60},
      {240, 77, 11, "ADF", 60},
  };
  for (const auto& k : knobs) {
    knob(c, k.x, k.y, k.r, 0);
    c.text(k.x, k.legend_y, k.legend, 7, WHITE, Align::CENTRE, true);
  }
  knob(c, 114, 79, 15, -30);  // the 1 / 2 / 3 / AUX selector
  const char* const selections[] = {"1", "2", "3", "AUX"};
  for (int i = 0; i < 4; ++i) {
    double x, y;
    polar(114, 79, -45 + i * 30.0, 22, x, y);
    c.text(x, y, selections[i], 6.5, WHITE, Align::CENTRE, true);
  }
}

// The lubber line over the window the heading tape shows through.
void compass_marks(Canvas& c) {
  c.rect(1, 12, c.width() - 2, 50, 0x101214);
  c.line(c.width() / 2.0, 8, c.width() / 2.0, 64, 2, 0xf07020);
}

void gear_marks(Canvas& c) {
  c.rounded_rect(8, 64, 44, 44, 4, 0x1e2022, 0x55595e, 1);
  c.text(30, 57, "UP", 7, WHITE, Align::CENTRE, true);
  c.text(30, 114, "DN", 7, WHITE, Align::CENTRE, true);
}

// The annunciator's caution lamps (bits of the caution word, amber; LAND-LT blue) and its
// warning lamps (red), each window where its lamp's image lights, TEST and DIM on the left.
std::vector<Window> annunciator_windows() {
  const struct {
    double x, y;
    const char* legend;
    uint32_t colour;
  } lamps[] = {
      {40, 5, "INV-1", CAUTION},     {75, 5, "GEN-1", CAUTION},     {110, 5, "BUS-CPL", CAUTION},
      {145, 5, "GEN-2", CAUTION},    {180, 5, "INV-2", CAUTION},    {40, 21, "FUEL", CAUTION},
      {75, 21, "BAT-SW1", CAUTION},  {108, 21, "SHED-BUS", CAUTION}, {144, 21, "BAT-SW2", CAUTION},
      {180, 21, "ROT-BK", CAUTION},  {75, 40, "PITOT-1", CAUTION},  {110, 40, "STEP", CAUTION},
      {145, 40, "PITOT-2", CAUTION}, {180, 40, "HORN", CAUTION},    {75, 56, "CHIP-1", CAUTION},
      {145, 56, "CHIP-2", CAUTION},  {180, 56, "O/HEAT", CAUTION},  {40, 75, "EXT-LH", CAUTION},
      {75, 75, "O/SPEED1", CAUTION}, {145, 75, "O/SPEED2", CAUTION}, {180, 75, "EXT-RH", CAUTION},
      {180, 91, "DOORS", CAUTION},   {5, 56, "LAND-LT", ADVISORY},  {215, 5, "ENG-1", WARNING},
      {250, 5, "MGB-P", WARNING},    {285, 5, "ENG-2", WARNING},    {215, 21, "HYD-1", WARNING},
      {250, 21, "AUX-HYD", WARNING}, {285, 21, "HYD-2", WARNING},   {215, 40, "OIL-TEMP", WARNING},
      {250, 40, "SERVO", WARNING},   {285, 40, "BAT-TEMP", WARNING}, {215, 56, "", WARNING},
      {250, 56, "LG-PUMP", WARNING}, {285, 56, "FUEL-P", WARNING},  {250, 75, "", WARNING},
      {250, 91, "GEN 1+2", WARNING},
  };
  std::vector<Window> windows;
  for (const auto& l : lamps) windows.push_back({l.x, l.y, 29, 13, l.legend, l.colour});
  return windows;
}

void annunciator_marks(Canvas& c) {
  push_button(c, 17.5, 17.5, 14, 0x9aa0a6);
  c.text(17.5, 17.5, "TEST", 6, DARK, Align::CENTRE, true);
  push_button(c, 17.5, 44, 8, 0x6a7076);
  c.text(17.5, 44, "DIM", 5, WHITE, Align::CENTRE, true);
}

// The coupler's lamp legends: each above its lamp (at the lamp's position), an armed and a
// captured lamp sharing one.
std::vector<Label> coupler_labels() {
  const struct {
    double x, y;
    const char* legend;
  } lamps[] = {
      {79, 262, "H.HT"},  {189, 262, "CBL.HT"}, {273, 262, "CBL.POS"}, {383, 262, "CR.HT"},
      {77, 330, "T.DWN"}, {273, 330, "G.SPD"},  {383, 330, "T.UP"},    {189, 330, "HOV"},
      {79, 398, "A/S"},   {134, 398, "ALT"},    {189, 398, "V/S"},     {79, 465, "HDG"},
      {327, 465, "VOR1"}, {382, 398, "LOC"},    {327, 398, "BC"},      {382, 465, "G/S"},
      {189, 465, "NAV"},  {197, 117, "CPL"},    {271, 117, "CPL"},     {197, 189, "F/D"},
      {271, 189, "F/D"},
  };
  std::vector<Label> labels;
  for (const auto& l : lamps) labels.push_back({l.x, l.y - 8, l.legend, 8});
  labels.push_back({138, 100, "COLLECTIVE", 7});
  labels.push_back({322, 100, "CYCLIC", 7});
  labels.push_back({88, 222, "HOVER HT", 7});
  labels.push_back({369, 222, "RAD HT", 7});
  return labels;
}

void coupler_marks(Canvas& c) {
  c.rounded_rect(167, 47, 131, 36, 3, 0x101214, 0x55595e, 1);  // the altitude window
  dial_window(c, 88, 164, 40);
  dial_window(c, 369, 162, 40);
}

// The overhead panel's switch legends, each above its lever.
std::vector<Label> overhead_labels() {
  const struct {
    double x, y;
    const char* line1;
    const char* line2;
  } switches[] = {
      {41, 84, "STORM", "LT"},  {82, 84, "EMERG", "LT"},  {124, 84, "", "LIGHTING"}, {163, 84, "CABIN", "LT"},
      {201, 84, "", "NOTICES"}, {163, 124, "ANTI", "COL"}, {201, 124, "POS", "LTS"}, {201, 164, "", "STEP"},
      {385, 39, "HYD", "ISOLATE"}, {505, 39, "S/B", "HORIZ"}, {465, 84, "TRIM FEEL", "CYCL"},
      {505, 84, "PITOT", "1"},  {545, 84, "PITOT", "2"},   {385, 124, "W/S A/ICE", "L"}, {425, 124, "W/S A/ICE", "R"},
      {465, 124, "", "ATC"},    {545, 124, "", "HORN"},    {385, 164, "", "WIPERS"},
  };
  std::vector<Label> labels;
  for (const auto& s : switches) {
    if (*s.line1 != '\0') labels.push_back({s.x + 8, s.y - 13, s.line1, 6});
    labels.push_back({s.x + 8, s.y - 6, s.line2, 6});
  }
  return labels;
}

const std::vector<PlainFace>& plain_faces() {
  // clang-format off
  static const std::vector<PlainFace> faces = {
    {0x1060, 96, 96, Look::ROUND, {"TORQUE", "0 - 110"}},
    {0x10B0, 96, 96, Look::ROUND, {"FUEL QUANTITY", "kg x100", "0 - 4"}, {}, {}, nullptr, -1, 7},
    {0x1200, 150, 150, Look::ROUND, {"N1", "RPM %"}},
    {0x2780, 96, 96, Look::ROUND, {"\xCE\x94Ng %", "-10 / +10"}, {}, {}, nullptr, 24},
    {0x2500, 360, 350, Look::PANEL, {"FUEL CONTROL"},
     {{77, 205, "PUMP 1"}, {77, 345, "PUMP 3"}, {322, 205, "PUMP 2"}, {322, 345, "PUMP 4"},
      {200, 345, "CENTRE"}, {200, 222, "FUEL TEST"}, {201, 172, "TRANSFER"}},
     {{44, 29, 60, 28, "FUEL.Q."}, {289, 29, 60, 28, "FUEL.Q."}, {126, 71, 60, 28, "FUEL.P."},
      {209, 71, 60, 28, "FUEL.P."}, {44, 71, 60, 28, "FILT"}, {289, 71, 60, 28, "FILT"},
      {126, 29, 60, 28, "HI.LEV."}, {209, 29, 60, 28, "HI.LEV."}, {46, 157, 56, 28, "FUEL T"},
      {292, 157, 56, 28, "FUEL T"}}, nullptr, 12},
    {0x1300, 200, 476, Look::PANEL, {},
     {{100, 82, "ENG T4 \xC2\xB0""C"}, {100, 154, "OIL TEMP"}, {100, 216, "OIL PRESS BAR"},
      {100, 278, "FUEL PRESS BAR"}, {100, 340, "HYDR PRESS 1 2"}, {100, 402, "MGB OIL BAR / \xC2\xB0""C"},
      {100, 464, "V / A%"}}, {}, engine_stack_marks},
    {0x1330, 60, 120, Look::PANEL, {"GEAR"}, {}, {}, gear_marks, 8},
    {0x1410, 128, 128, Look::ROUND, {"ROTOR RPM", "0 - 400"}},
    {0x1400, 128, 128, Look::ROUND, {"ROTOR", "RPM"}},
    {0x1500, 128, 128, Look::ROUND, {"AIRSPEED", "KNOTS"}},
    {0x1600, 128, 128, Look::ROUND, {"VERTICAL SPEED", "x 100", "FEET PER MIN"}, {}, {}, nullptr, -1, 8},
    {0x1700, 128, 128, Look::ROUND, {"ALT"}, {}, {}, altimeter_marks, 84},
    {0x2400, 128, 128, Look::ROUND, {"RADAR ALTITUDE", "ft x 100"}, {}, {}, nullptr, -1, 8},
    {0x1800, 280, 300, Look::ROUND, {"ATTITUDE"}},
    {0x2150, 256, 256, Look::ROUND, {"HSI"}, {{185, 24, "COURSE", 7, Align::RIGHT}}, {}, hsi_marks},
    {0x22A0, 130, 76, Look::PANEL, {},
     {{31, 60, "BRG"}, {31, 69, "1 / 2"}, {97, 60, "CDI"}, {97, 69, "NAV1 / A.NAV"}}},
    {0x1900, 60, 160, Look::PANEL, {},
     {{30, 43, "ON/OFF", 6.5}, {30, 152, "TEST", 6.5}},
     {{20, 48, 22, 22, "MM", AMBER}, {20, 79, 22, 22, "OM", ADVISORY}, {20, 110, 22, 22, "IM", WHITE}}},
    {0x2070, 370, 190, Look::PANEL, {"AUTOPILOT"},
     {{49, 8, "LANE 1"}, {49, 68, "LANE 2"}, {96, 32, "PITCH"}, {157, 32, "ROLL"}, {218, 32, "YAW"},
      {54, 182, "SAS/ASE"}, {117, 182, "PITCH"}, {144, 182, "ROLL"}, {208, 182, "YAW"}}, {}, nullptr, 8},
    {0x2100, 460, 500, Look::PANEL, {"FLIGHT DIRECTOR"}, coupler_labels(), {}, coupler_marks, 14, 11},
    {0x2000, 280, 64, Look::PANEL, {},
     {},
     {{6, 7, 26, 24, "V/L"}, {6, 35, 26, 24, "GS"}, {81, 7, 26, 24, "VOR"}, {81, 35, 26, 24, "BC"},
      {109, 7, 26, 24, "OSS"}, {109, 35, 26, 24, "A/N"}, {154, 7, 26, 24, "HDG"}, {154, 35, 26, 24, "G A"},
      {225, 7, 26, 24, "ALT"}, {225, 35, 26, 24, "As"}, {253, 35, 26, 24, "Vs"}}},
    {0x2740, 300, 170, Look::PANEL, {}, {{75, 8, "ADF 1"}, {225, 8, "ADF 2"}}, {}, adf_marks},
    {0x2730, 150, 170, Look::PANEL, {}, {{75, 8, "NAV"}}, {}, nav_com_marks},
    {0x2710, 150, 170, Look::PANEL, {}, {{75, 8, "COM"}}, {}, nav_com_marks},
    {0x2720, 150, 170, Look::PANEL, {}, {{75, 8, "XPDR"}}, {}, xpdr_marks},
    {0x2300, 240, 240, Look::ROUND, {"RMI"},
     {{36, 222, "ADF1"}, {36, 232, "VOR1"}, {204, 222, "VOR2"}, {204, 232, "ADF2"}}},
    {0x2440, 160, 140, Look::PANEL, {"FUEL"}, {}, {}, total_fuel_marks, 110, 10},
    {0x2460, 154, 70, Look::PANEL, {},
     {{11, 8, "DME", 6}, {17.5, 45, "TEST", 5}, {130, 10, "N1/N2", 6}},
     {{24, 47, 24, 14, "NM", GREEN}, {52, 47, 24, 14, "MIN", GREEN}, {80, 47, 24, 14, "KTS", GREEN},
      {108, 47, 24, 14, "TIMER", GREEN}}},
    {0x2480, 90, 90, Look::PANEL, {}, {}, {}, beep_trim_marks},
    {0x2900, 315, 105, Look::PANEL, {}, {}, annunciator_windows(), annunciator_marks},
    {0x2600, 58, 26, Look::PANEL, {}, {}, {{5, 5, 48, 16, "LIMIT", AMBER}}},
    {0x2620, 58, 26, Look::PANEL, {}, {}, {{5, 5, 48, 16, "L.GEAR", AMBER}}},
    {0x2640, 58, 26, Look::PANEL, {}, {}, {{5, 5, 48, 16, "ALARM", RED}}},
    {0x2660, 600, 225, Look::PANEL, {"OVERHEAD PANEL"}, overhead_labels(), {}, nullptr, 208, 9},
    {0x1220, 156, 224, Look::PANEL, {"FUEL FLOW"},
     {{78, 34, "CUT OFF"}, {78, 72, "GROUND IDLE"}, {78, 109, "FLIGHT"}}, {}, nullptr, 212},
    {0x2760, 140, 40, Look::PANEL, {}, {}, {}, actuator_marks},
    {0x2820, 20, 32, Look::PANEL, {}, {}, {{2, 2, 16, 28, "ENG", RED}}},
    {0x2840, 160, 150, Look::PANEL, {},
     {{40, 15, "DEBIT-FLOW"}, {121, 15, "T  h mn"}, {121, 62, "Q.REST REMG x10 Kg", 5.5},
      {30, 143, "T LIMIT"}, {80, 96, "PRESET"}, {136, 96, "TEST DIM"}},
     {{9, 23, 62, 31, ""}, {90, 23, 62, 31, ""}}},
    {0x1120, 122, 122, Look::ROUND, {}, {}, {}, clock_marks},
    {0x1170, 130, 66, Look::PANEL, {}, {}, {}, compass_marks},
    {0x1190, 25, 24, Look::PANEL, {}, {}, {{1, 1, 23, 11, "FIRE", RED}, {1, 13, 23, 10, "", AMBER}}},
    {0x11C0, 12, 24, Look::PANEL, {}, {}, {}, fire_test_marks},
    {0x10D0, 140, 48, Look::PANEL, {}, {}, {}, collective_marks},
    {0x2860, 118, 118, Look::ROUND, {"OAT \xC2\xB0""C", "-40 / +50"}},
    {0x2880, 280, 112, Look::PANEL, {}, {}, {}, audio_marks},
    {0x3300, 128, 128, Look::ROUND, {}, {}, {}, ground_speed_marks},
    {0x3350, 64, 80, Look::PANEL, {"EMERG", "FLOAT"}, {}, {}, nullptr, 14, 9},
  };
  // clang-format on
  return faces;
}

gaugehost::Bitmap plain_face(const Use& use) {
  const uint32_t id = use.element()->bitmap;
  for (const PlainFace& f : plain_faces()) {
    if (f.bitmap != id) continue;
    Canvas c(f.width, f.height);
    const double w = f.width, h = f.height;
    double name_y = f.name_y, size = f.name_size;
    if (f.look == Look::ROUND) {
      const double r = std::min(w, h) / 2 - 1;
      round_instrument(c, w / 2, h / 2, r);
      if (name_y < 0) name_y = h / 2 + r * 0.3;
      if (size <= 0) size = std::clamp(r / 6, 7.0, 16.0);
    } else {
      c.rounded_rect(0.5, 0.5, w - 1, h - 1, std::min(6.0, std::min(w, h) / 5), HELI_PANEL, HELI_PANEL_EDGE, 1);
      if (name_y < 0) name_y = 10;
      if (size <= 0) size = std::clamp(w / 22, 7.0, 12.0);
    }
    if (f.marks != nullptr) f.marks(c);
    for (const Window& win : f.windows) lamp(c, win.x, win.y, win.w, win.h, win.legend, win.colour, false);
    legend_lines(c, w / 2, name_y, f.name, size);
    for (const Label& l : f.labels) c.text(l.x, l.y, l.text, l.size, WHITE, l.align, true);
    return c.bitmap();
  }
  return default_face(use);
}

// The power panel's bitmaps, then a plain face for every gauge still to be built.
std::vector<Entry> entries() {
  std::vector<Entry> list = {
      //  bitmap  painter                 what it is
      {0x1000, power_panel_face},     // Power_panel, 330 x 240
      {0x1010, three_position_lever}, // GEN, INVERT, ALT: centred, down, up
      {0x1020, battery_lever},        // BAT BU1, BU2: down, up
      {0x1030, norm_lever},           // NORM switches: centred, down, up
      {0x1040, cut_off_guard},        // EMERGENCY CUT OFF: guard closed, open
      {0x1046, shed_bus_guard_open},  // SHED BUS, guard open
      {0x1050, selector_pointer},     // voltmeter selector pointer
  };
  for (const PlainFace& f : plain_faces()) list.push_back({f.bitmap, plain_face});
  return list;
}

}  // namespace

// The instruments' and the autopilot panels' own paintings come first: a plain face stands in
// only for a gauge that has none yet.
const Sheet& velorin_sheet() {
  static const Sheet sheet = [] {
    Sheet s{"Velorin", {}, {}};
    for (std::span<const Entry> part : {velorin_flight_entries(), velorin_autopilot_entries()})
      s.entries.insert(s.entries.end(), part.begin(), part.end());
    std::vector<Entry> panels = entries();
    s.entries.insert(s.entries.end(), panels.begin(), panels.end());
    return s;
  }();
  return sheet;
}

}  // namespace artwork

// The helicopter's artwork sheet: how each bitmap of the module is painted. This file is not
// part of the module: the artwork generator (tools/artwork) paints from it at build time, and
// the bitmaps go into the module's resources.

#include <cmath>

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

// The SHED BUS switch sits under a hinged guard in the mouse area at (200,150,29,66); the
// open guard (0x1046) is painted over it at (202,152) while the bus is shed.
constexpr PIXPOINT SHED_GUARD = {202, 152};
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
    // Each legend beyond its mark, reading away from the knob: right-aligned on the left side.
    for (int position = 0; position < 6; ++position) {
      const double deg = s.degrees(position);
      double x, y;
      polar(s.cx(), s.cy(), deg, 34, x, y);
      const double across = std::sin(deg * 3.14159265358979323846 / 180);
      const Align align = across < -0.5 ? Align::RIGHT : across > 0.5 ? Align::LEFT : Align::CENTRE;
      c.text(x, y, SELECTOR_LEGENDS[position], 7, WHITE, align, true);
    }
  }

  toggle_switch(c, SHED_GUARD.x + SHED_GUARD_W / 2.0, SHED_GUARD.y + SHED_LEVER_Y, Lever::DOWN, 12);
  guard(c, SHED_GUARD.x, SHED_GUARD.y, SHED_GUARD_W, SHED_GUARD_H, false);
  c.text(SHED_GUARD.x + SHED_GUARD_W / 2.0, SHED_GUARD.y + SHED_GUARD_H + 10, "SHED BUS", TITLE, WHITE,
         Align::CENTRE, true);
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

const std::vector<Entry>& entries() {
  static const std::vector<Entry> list = {
      //  bitmap  painter                 what it is
      {0x1000, power_panel_face},     // Power_panel, 330 x 240
      {0x1010, three_position_lever}, // GEN, INVERT, ALT: centred, down, up
      {0x1020, battery_lever},        // BAT BU1, BU2: down, up
      {0x1030, norm_lever},           // NORM switches: centred, down, up
      {0x1040, cut_off_guard},        // EMERGENCY CUT OFF: guard closed, open
      {0x1046, shed_bus_guard_open},  // SHED BUS, guard open
      {0x1050, selector_pointer},     // voltmeter selector pointer
  };
  return list;
}

}  // namespace

const Sheet& velorin_sheet() {
  static const Sheet sheet{"Velorin", entries(), {}};
  return sheet;
}

}  // namespace artwork

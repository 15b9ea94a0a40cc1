// The trainer's artwork sheet, its switch panel: how each of its bitmaps is painted. This file
// is not part of the module: the artwork generator (tools/artwork) paints from it at build time.
//
// Every switch is drawn where a pilot clicks it: an icon's images reach from the element's
// position to the far corner of its mouse area, and the switch sits in the middle of that area.

#include <algorithm>

#include "tools/artwork/dial.h"
#include "tools/artwork/sheet.h"
#include "tools/artwork/switches.h"

namespace artwork {
namespace {

constexpr int32_t FACE_W = 1070, FACE_H = 150;  // from the dimmers at the left to BAT's area at the right

constexpr double SWITCH_SCALE = 1.7;  // the light switches' bushings, 20 pixels across
constexpr double SWITCH_REACH = 19;   // from the bushing's middle to the bat's ball
constexpr double LEGEND = 10;         // the switches' names, pixels
constexpr double TITLE_Y = 36;        // the first line of a switch's name above it

// The dimmer knobs: needles whose pivot is the middle of their bitmap, so that the host's rest
// direction is up and the knob's index points at the angle the host turns it to.
constexpr double KNOB_R = 23;
constexpr double DIMMER_LOW_DEG = -60, DIMMER_HIGH_DEG = 240;

// The strobe switch's bat stands between its WHITE area (260,29,48,30) above and its RED
// area (260,110,48,30) below; its OFF area (232,71,24,24) lies to its left.
constexpr double STROBE_X = 284, STROBE_Y = 84.5, STROBE_REACH = 28;
constexpr PIXPOINT STROBE_FAR = {309, 141};  // the corner of its areas, for the image's size

// The magneto key turns in its switch at (714,89): a bitmap of 78 x 28 whose pivot (39,14) is
// its middle, so the host turns it from pointing up; its index is painted at the left end of
// the bow, a quarter turn back from there. At the host's 30, 70, 110 and 150 degrees the index
// points at 300, 340, 20 and 60 degrees, the places of the OFF, R, L and BOTH areas.
constexpr double KEY_INDEX_DEG = -90;  // the index's direction from the key's rest direction
constexpr double KEY_HALF_LENGTH = 30, KEY_HALF_WIDTH = 7;
constexpr double KEY_LEGEND_R = 42;
const double KEY_POSITIONS_DEG[] = {30, 70, 110, 150};
const char* const KEY_LEGENDS[] = {"OFF", "R", "L", "BOTH"};

double centre_x(const PIXBOX& b) { return b.x + b.w / 2.0; }
double centre_y(const PIXBOX& b) { return b.y + b.h / 2.0; }

// The click area of the element drawn from `bitmap`, and the element itself.
PIXBOX area_of(const Use& use, uint32_t bitmap) {
  const size_t i = use.find(bitmap);
  if (i == use.elements.size()) return {0, 0, 0, 0};
  return nearest_click_box(use, use.elements[i].element->position);
}

PIXPOINT position_of(const Use& use, uint32_t bitmap) {
  const size_t i = use.find(bitmap);
  return i == use.elements.size() ? PIXPOINT{0, 0} : use.elements[i].element->position;
}

void dimmer(Canvas& c, const Use& use, uint32_t bitmap, const char* name) {
  const PIXPOINT at = position_of(use, bitmap);
  const DialScale plain(at.x, at.y, 1);
  plain.ticks(c, DIMMER_LOW_DEG, DIMMER_HIGH_DEG, 30, KNOB_R + 3, KNOB_R + 7, 1.5);
  legend_lines(c, at.x, TITLE_Y - 12, {"DIMMER", name}, LEGEND);
}

// A light, pitot or avionics switch: its name above the area it is clicked in.
void switch_legend(Canvas& c, const Use& use, uint32_t bitmap, const std::vector<std::string>& lines) {
  const PIXBOX b = area_of(use, bitmap);
  legend_lines(c, centre_x(b), TITLE_Y, lines, LEGEND);
}

// QIRSwitches: the dimmer scales, every switch's name, the strobe's and the key's positions,
// the key's bezel and the START button, on the trainer's grey panel.
gaugehost::Bitmap switch_panel_face(const Use& use) {
  Canvas c(FACE_W, FACE_H);
  c.rounded_rect(0.5, 0.5, FACE_W - 1, FACE_H - 1, 8, PANEL, PANEL_EDGE, 2);

  dimmer(c, use, 0x1105, "PANEL");
  dimmer(c, use, 0x110a, "INSTR");
  dimmer(c, use, 0x110c, "MAP");

  switch_legend(c, use, 0x1110, {"INSTR", "LIGHTS"});
  switch_legend(c, use, 0x1115, {"NAV", "LIGHTS"});
  switch_legend(c, use, 0x111a, {"LDG", "LIGHT"});
  switch_legend(c, use, 0x111c, {"PITOT", "HEAT"});
  switch_legend(c, use, 0x1120, {"AVIONIC", "MASTER"});
  switch_legend(c, use, 0x1122, {"FUEL", "PUMP"});

  // STROBE with its positions, each written in the area that selects it.
  c.text(STROBE_X, 12, "STROBE", LEGEND, WHITE, Align::CENTRE, true);
  c.text(STROBE_X, 38, "WHITE", 9, WHITE, Align::CENTRE, true);
  c.text(244, 83, "OFF", 9, WHITE, Align::CENTRE, true);
  c.text(STROBE_X, 130, "RED", 9, RED, Align::CENTRE, true);

  const PIXPOINT key_at = position_of(use, 0x1127);
  bezel(c, key_at.x, key_at.y, 19);
  const DialScale key_scale(key_at.x, key_at.y, 1, KEY_INDEX_DEG);
  for (size_t i = 0; i < 4; ++i) {
    double x, y;
    polar(key_at.x, key_at.y, key_scale.degrees(KEY_POSITIONS_DEG[i]), KEY_LEGEND_R, x, y);
    c.text(x, y, KEY_LEGENDS[i], LEGEND, WHITE, Align::CENTRE, true);
  }
  for (double deg : KEY_POSITIONS_DEG) c.tick(key_at.x, key_at.y, key_scale.degrees(deg), 21, 27, 2, WHITE);

  // START: a push button drawn on the face in its area; the host sends the starter's event.
  const PIXBOX start = nearest_click_box(use, {796, 67});
  push_button(c, centre_x(start), centre_y(start), start.w / 2.0, RED);
  c.text(centre_x(start), start.y - 9, "START", LEGEND, WHITE, Align::CENTRE, true);

  const PIXBOX gen = area_of(use, 0x1177), bat = area_of(use, 0x1175);
  c.text(centre_x(gen), gen.y - 10, "GEN", 11, WHITE, Align::CENTRE, true);
  c.text(centre_x(bat), bat.y - 10, "BAT", 11, WHITE, Align::CENTRE, true);
  return c.bitmap();
}

// A dimmer knob, its index up at rest.
gaugehost::Bitmap dimmer_knob(const Use& use) {
  const PIXPOINT pivot = use.element()->offset;
  Canvas c(2 * pivot.x, 2 * pivot.y);
  knob(c, pivot.x, pivot.y, KNOB_R, 0);
  return c.bitmap();
}

// An image reaching from the element's position to the far corner of its click area.
Canvas area_canvas(const Use& use, PIXBOX& box) {
  const PIXPOINT at = use.element()->position;
  box = nearest_click_box(use, at);
  box.x -= at.x;
  box.y -= at.y;
  return Canvas(box.x + box.w, box.y + box.h);
}

// Two-image toggle switches: 0 down at OFF, 1 up at ON.
gaugehost::Bitmap toggle(const Use& use) {
  PIXBOX box;
  Canvas c = area_canvas(use, box);
  toggle_switch(c, centre_x(box), centre_y(box), use.frame == 1 ? Lever::UP : Lever::DOWN, SWITCH_REACH,
                SWITCH_SCALE);
  return c.bitmap();
}

// GEN and BAT: red rockers filling their areas, 0 OFF (lower half in), 1 ON (upper half in).
gaugehost::Bitmap master_rocker(const Use& use) {
  PIXBOX box;
  Canvas c = area_canvas(use, box);
  rocker(c, box.x + 6, box.y + 4, box.w - 12, box.h - 8, use.frame == 1, RED);
  return c.bitmap();
}

// The strobe: 0 down at RED, 1 centred at OFF, 2 up at WHITE.
gaugehost::Bitmap strobe(const Use& use) {
  const PIXPOINT at = use.element()->position;
  Canvas c(STROBE_FAR.x - at.x, STROBE_FAR.y - at.y);
  const Lever frames[] = {Lever::DOWN, Lever::CENTRE, Lever::UP};
  toggle_switch(c, STROBE_X - at.x, STROBE_Y - at.y, frames[std::clamp(use.frame, 0, 2)], STROBE_REACH,
                SWITCH_SCALE);
  return c.bitmap();
}

gaugehost::Bitmap magneto_key(const Use& use) {
  const PIXPOINT pivot = use.element()->offset;
  Canvas c(2 * pivot.x, 2 * pivot.y);
  key(c, pivot.x, pivot.y, KEY_HALF_LENGTH, KEY_HALF_WIDTH);
  return c.bitmap();
}

const Entry ENTRIES[] = {
//   bitmap   painter              what it is
    {0x1100,  switch_panel_face},  // QIRSwitches, 1070 x 150
    {0x1105,  dimmer_knob},        // DIMMER PANEL knob
    {0x110a,  dimmer_knob},        // DIMMER INSTR knob
    {0x110c,  dimmer_knob},        // DIMMER MAP knob
    {0x1110,  toggle},             // INSTR LIGHTS: off, on
    {0x1115,  toggle},             // NAV LIGHTS
    {0x111a,  toggle},             // LDG LIGHT
    {0x111c,  toggle},             // PITOT HEAT
    {0x1120,  toggle},             // AVIONIC MASTER
    {0x1122,  toggle},             // FUEL PUMP
    {0x1124,  strobe},             // STROBE: RED, OFF, WHITE
    {0x1127,  magneto_key},        // the magneto key
    {0x1175,  master_rocker},      // BAT: off, on
    {0x1177,  master_rocker},      // GEN: off, on
};

}  // namespace

std::span<const Entry> qir_switch_entries() { return ENTRIES; }

}  // namespace artwork

// The helicopter's artwork sheet, its autopilot panels: how each of their bitmaps is painted.
// This file is not part of the module: the artwork generator (tools/artwork) paints from it at
// build time.

#include "tools/artwork/sheet.h"
#include "tools/artwork/switches.h"

namespace artwork {
namespace {

constexpr uint32_t PANEL_FACE = 0x2e3236;
constexpr uint32_t PANEL_RIM = 0x4c5258;
constexpr uint32_t LANE_GREEN = 0x38d060;
constexpr uint32_t BUTTON_CAP = 0x3c4046;

// The autopilot control unit, 370 x 185: the two lane buttons at the left with the lamps of
// their three axes, the row of channel buttons with their OFF lamps below, two spare
// switches at the right.
gaugehost::Bitmap acu_face(const Use& use) {
  Canvas c(370, 185);
  c.rounded_rect(0.5, 0.5, 369, 184, 6, PANEL_FACE, PANEL_RIM, 1.5);
  // The lane buttons, painted on the face: they have no image of their own.
  for (const PIXBOX& b : click_boxes(use)) {
    if (b.w != 38) continue;  // the two lane buttons are the wide ones
    c.rounded_rect(b.x + 2, b.y + 2, b.w - 4, b.h - 4, 5, BUTTON_CAP, 0x1a1c1e, 1.5);
    c.text(b.x + b.w / 2.0, b.y + b.h / 2.0, b.y < 60 ? "AP 1" : "AP 2", 11, WHITE, Align::CENTRE, true);
  }
  // Each lamp's window dark on the face, so that an unlit lamp shows as one.
  for (const auto& t : use.elements) {
    const ELEMENT_HEADER* e = t.element;
    if (e->bitmap == 0x2080) lamp(c, e->position.x, e->position.y, 24, 16, "OFF", AMBER, false, 8);
    if (e->bitmap == 0x2085) lamp(c, e->position.x, e->position.y, 54, 22, "", LANE_GREEN, false, 9);
  }
  c.text(109, 30, "PITCH", 9, WHITE);
  c.text(170, 30, "ROLL", 9, WHITE);
  c.text(231, 30, "YAW", 9, WHITE);
  c.text(265, 48, "LANES", 9, 0x9aa0a6, Align::LEFT, true);
  c.text(56, 132, "SAS/ASE", 8, WHITE);
  c.text(123, 132, "PITCH", 8, WHITE, Align::RIGHT);
  c.text(150, 134, "ROLL", 8, WHITE, Align::LEFT);
  c.text(210, 132, "YAW", 8, WHITE);
  c.text(344, 132, "CH 4", 8, WHITE);
  c.text(146, 178, "TRIM", 9, 0x9aa0a6, Align::CENTRE, true);
  c.text(279, 76, "AUX 1", 8, WHITE);
  c.text(345, 14, "AUX 2", 8, WHITE);
  return c.bitmap();
}

// A channel's OFF lamp, lit amber while the channel is switched off.
gaugehost::Bitmap channel_lamp(const Use&) {
  Canvas c(24, 16);
  lamp(c, 0, 0, 24, 16, "OFF", AMBER, true, 8);
  return c.bitmap();
}

// An axis lamp of a lane, lit green while the lane flies that axis; one bitmap serves all six,
// the face names the axes above their columns.
gaugehost::Bitmap lane_lamp(const Use&) {
  Canvas c(54, 22);
  lamp(c, 0, 0, 54, 22, "ENGD", LANE_GREEN, true, 9);
  return c.bitmap();
}

// A push button, out (frame 0) or pressed in (frame 1).
gaugehost::Bitmap push_switch(const Use& use) {
  const bool in = use.frame == 1;
  Canvas c(20, 32);
  c.rounded_rect(0.5, 0.5, 19, 31, 3, 0x1a1c1e, 0x101010, 1);
  c.rounded_rect(in ? 3 : 2, in ? 4 : 2, in ? 14 : 16, in ? 25 : 27, 2, in ? 0xc8ccd0 : 0x8a9096, 0x202224, 1);
  if (in) c.rect(6, 14, 8, 3, LANE_GREEN);
  return c.bitmap();
}

const Entry ENTRIES[] = {
//   bitmap   painter          what it is
    {0x2070,  acu_face},       // Autopilot_control_unit, 370 x 185
    {0x2080,  channel_lamp},   // a trim channel's OFF lamp
    {0x2085,  lane_lamp},      // a lane's axis lamp
    {0x2090,  push_switch},    // a channel button, out and in
};

}  // namespace

std::span<const Entry> velorin_autopilot_entries() { return ENTRIES; }

}  // namespace artwork

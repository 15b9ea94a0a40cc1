#pragma once

// The controls of a cockpit panel as the artwork paints them, seen from the front: toggle
// levers in their bushings, hinged guards, rocker switches, round knobs with an index, the
// magneto key, push buttons and lamp windows, and the legends written beside a switch's
// positions. Each painter draws onto a canvas about a point or within a box in that canvas's
// pixels; the sheets decide where, from the gauges' tables.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/artwork/canvas.h"
#include "tools/artwork/sheet.h"

namespace artwork {

// Which way a toggle lever is thrown. CENTRE points the bat straight out at the pilot.
enum class Lever { UP, CENTRE, DOWN };

// A toggle switch: its hexagon bushing about (cx, cy), the bat thrown up or down by `reach`
// pixels from the bushing's middle to its tip, or seen end-on when centred. `scale` 1 suits
// the helicopter's narrow levers (a bushing 12 pixels across).
void toggle_switch(Canvas& c, double cx, double cy, Lever lever, double reach, double scale = 1);

// A hinged guard over a switch in the box (x, y, w, h), its hinge along the top edge. Closed,
// the cover hides the switch; open, it stands up off the hinge, seen as a short band above
// it, and the box below shows whatever the caller paints there.
void guard(Canvas& c, double x, double y, double w, double h, bool open, uint32_t colour = RED);
// Where the hinge of a guard in that box lies: the y of the hinge line.
double guard_hinge_y(double y, double h);

// A rocker switch in the box (x, y, w, h): the upper half pressed in when `on`, the lower
// half when not; the pressed half lies bright, the raised one in shadow. The upper half is
// marked ON.
void rocker(Canvas& c, double x, double y, double w, double h, bool on, uint32_t colour = RED);

// A round knob about (cx, cy) with a knurled rim and a white index line towards `index_deg`
// (clockwise from up).
void knob(Canvas& c, double cx, double cy, double r, double index_deg, uint32_t colour = BLACK_KNOB);

// A key standing in its switch, seen end-on: its flat bow along the x axis through (cx, cy),
// the pointed index at the left end `half_length` from the middle, the blunt end nearer.
void key(Canvas& c, double cx, double cy, double half_length, double half_width);

// The round bezel of a key switch or selector about (cx, cy).
void bezel(Canvas& c, double cx, double cy, double r);

// A round push button about (cx, cy): a cap of `colour` in a dark collar.
void push_button(Canvas& c, double cx, double cy, double r, uint32_t colour = RED);

// A lamp window in the box (x, y, w, h): dark with its legend engraved, or lit in `colour`
// with the legend dark on it.
void lamp(Canvas& c, double x, double y, double w, double h, const std::string& legend, uint32_t colour, bool lit,
          double text_size = 0);

// A switch's position legends in a column at x, from the top position to the bottom one, at
// the heights its lever reaches: top, middle (empty for a two-position switch) and bottom.
struct Positions {
  std::string top, middle, bottom;
};
void position_legends(Canvas& c, double x, double y_top, double y_middle, double y_bottom, const Positions& names,
                      double size, Align align, uint32_t colour = WHITE);

// A position's legend beyond its mark on a knob or selector about (cx, cy): at `deg`
// (clockwise from up) and radius r, reading away from the middle: right-aligned on the left
// side, left-aligned on the right, centred only within a dozen degrees of straight up or down.
void legend_at(Canvas& c, double cx, double cy, double deg, double r, const std::string& text, double size,
               uint32_t colour = WHITE);

// Legends of several lines, centred on x, the first line's middle at y.
void legend_lines(Canvas& c, double x, double y, const std::vector<std::string>& lines, double size,
                  uint32_t colour = WHITE, double spacing = 1.2);

// The gauge's mouse areas that a pilot clicks, as boxes on the face (each placed within its
// parents), in the order of the mouse list.
std::vector<PIXBOX> click_boxes(const Use& use);
// Of those, the box whose top left corner lies nearest to `p`: the area of the control whose
// element sits at p. A box of zero size when the gauge has no areas.
PIXBOX nearest_click_box(const Use& use, PIXPOINT p);

}  // namespace artwork

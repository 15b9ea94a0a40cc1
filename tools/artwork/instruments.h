#pragma once

// Painters shared by the round instruments: needles of any length for any pivot, knobs, the
// plain faces of gauges still to be built.

#include <cstdint>
#include <string>

#include "framework/gauge.h"
#include "host/bitmap.h"
#include "tools/artwork/canvas.h"

namespace artwork {

struct NeedleStyle {
  double length;      // pivot to tip
  double tail;        // behind the pivot
  double half_width;  // of the blade at the hub
  uint32_t colour;
  double hub = 0;  // radius of the hub cap painted over the pivot; 0 for none
};

// A needle bitmap for a pivot, pointing `rest` from it (a bitmap the size our host reads that
// direction from: the pivot in the middle across the needle, the bitmap reaching from the
// pivot along the needle). Our host turns it by its angle less `rest`, so the blade ends
// where the needle's value lies whatever way it is painted.
gaugehost::Bitmap pointer_needle(PIXPOINT pivot, Pointing rest, const NeedleStyle& style);

// Fills the current path of the canvas in `colour`.
void fill_path(Canvas& c, uint32_t colour);

// The box round every clickable area of the gauge's mouse list (face pixels, each area placed
// from its parents' corners as our host hits it): where a knob that the areas cover sits.
// 0, 0, 0, 0 for a gauge with no clickable area.
PIXBOX clicked_box(const GAUGEHDR& gauge);

// A knurled black knob, as the setting knobs at the lower left of the instruments.
void knurled_knob(Canvas& c, double cx, double cy, double r);

// The width of a text as Canvas::text writes it.
double text_width(Canvas& c, const std::string& s, double size, bool bold);

// A plain face for a gauge still to be built: its name and a word of what it is, in a case of
// its own size (round when `round`).
gaugehost::Bitmap plain_face(int32_t width, int32_t height, bool round, const std::string& name,
                             const std::string& caption);

}  // namespace artwork

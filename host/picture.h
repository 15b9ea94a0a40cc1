#pragma once

// Pictures of what the simulator would draw, from the last frame: a placed gauge, or a whole
// window of the panel, written as a PNG file. Drawn natively with cairo from the bitmaps the
// artwork generator painted for each module; the Windows build of our host takes no pictures.
//
// How each element is drawn, in depth-first order, each over the ones before:
//   - pure black pixels (the colour key) are left out: what lies beneath shows through;
//   - an element whose hidden flag is set is not drawn; its children are, as their own flags say;
//   - a static image at its position;
//   - a needle turned about its pivot, which lies on the face at the needle's position and in
//     the bitmap at its pivot offset, by its angle as drawn (its turn limit applied) less the
//     direction its bitmap points at rest: from the pivot towards the middle of the bitmap,
//     snapped to up, right, down or left (up when the pivot is the middle);
//   - an icon: the bitmap of the image its callback chose, none for -1;
//   - a slider at its position moved by its x and y (y down the face);
//   - a moving image at its position moved by its x, and by its y upwards;
//   - a sprite: its texture laid in the face's pixels, moved by its x (right) and y (up) along
//     the turned axes, scaled by its texture scale and turned counter-clockwise by its
//     rotation in degrees about its centre, a point of the face; shown within the window from
//     its position to the position mirrored across the centre (a centre outside the face, a
//     tape's: a window from its position, twice the centre's size, nothing turned);
//   - a string: its box filled with the background colour (black, the colour key, leaves the
//     face showing) and its text in the text colour, in
//     a stand-in for its font (monospace for the radio fonts, sans serif for the others),
//     bold from weight 600; the characters of a highlight triple whose selection is the
//     host's current radio selection in the highlight colour.
// With areas, every mouse area is outlined over the picture: child areas in the colour of
// their cursor with the cursor's name, parent areas dashed.

#include <filesystem>
#include <string>

#include "host/host.h"

namespace gaugehost {

// False when this build of the host draws no pictures.
bool pictures_available();

bool picture_gauge(Host& host, PlacedGauge& gauge, const std::filesystem::path& png, bool areas, std::string& why);
bool picture_window(Host& host, size_t window, const std::filesystem::path& png, bool areas, std::string& why);

// Gives back what the drawing library and its font lookup keep until the process ends, so
// that a leak check at exit sees only our own allocations.
void release_picture_resources();

}  // namespace gaugehost

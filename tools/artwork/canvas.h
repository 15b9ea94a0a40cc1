#pragma once

// The artwork generator's drawing surface: a cairo image of one bitmap, with the shapes a
// gauge is painted from (dial faces and their scales, needles, lamps, levers, knobs, legends).
// Everything is drawn anti-aliased by cairo; nothing is set pixel by pixel. The surface starts
// as the colour key, pure black, which the simulator leaves transparent; the painters keep
// their own dark paint a shade off black (DARK) so that it stays visible.

#include <cairo.h>

#include <cstdint>
#include <string>

#include "host/bitmap.h"

namespace artwork {

// Colours as 0xRRGGBB.
constexpr uint32_t KEY = 0x000000;       // transparent
constexpr uint32_t DARK = 0x141414;      // dial and panel black
constexpr uint32_t PANEL = 0x3a3f44;     // panel grey
constexpr uint32_t PANEL_EDGE = 0x5a6066;
constexpr uint32_t WHITE = 0xf2f2ee;     // markings
constexpr uint32_t GREY = 0x9aa0a6;
constexpr uint32_t GREEN = 0x2fbf4f;     // normal range
constexpr uint32_t YELLOW = 0xe8c52a;    // caution range
constexpr uint32_t RED = 0xd83a2e;       // limits
constexpr uint32_t AMBER = 0xf0a020;     // caution lamps lit
constexpr uint32_t LAMP_OFF = 0x2a2620;  // an unlit lamp lens
constexpr uint32_t METAL = 0xb8bcc0;     // levers, knobs
constexpr uint32_t BLACK_KNOB = 0x202224;

enum class Align { LEFT, CENTRE, RIGHT };

// Which way a needle bitmap points at rest: from its pivot towards the middle of the bitmap,
// snapped to up, right, down or left; a pivot in the middle points up. Our host turns a
// needle by its angle less this direction.
enum class Pointing { UP, RIGHT, DOWN, LEFT };
double pointing_degrees(Pointing p);  // 0 up, 90 right, 180 down, 270 left

class Canvas {
 public:
  Canvas(int32_t width, int32_t height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  cairo_t* cr() { return cr_; }  // for shapes the helpers below do not give

  void fill(uint32_t colour);
  void rect(double x, double y, double w, double h, uint32_t colour);
  void rounded_rect(double x, double y, double w, double h, double radius, uint32_t fill, uint32_t edge = KEY,
                    double edge_width = 0);
  void circle(double cx, double cy, double r, uint32_t fill, uint32_t edge = KEY, double edge_width = 0);
  void ring(double cx, double cy, double r, double width, uint32_t colour);
  void line(double x0, double y0, double x1, double y1, double width, uint32_t colour);
  // An arc band on a dial, between two directions (degrees clockwise from up).
  void arc_band(double cx, double cy, double r_inner, double r_outer, double from_deg, double to_deg,
                uint32_t colour);
  // Text with its anchor at (x, y): the baseline's left, middle or right end, or with
  // `middle` the vertical middle of the capitals.
  void text(double x, double y, const std::string& s, double size, uint32_t colour, Align align = Align::CENTRE,
            bool bold = false, bool middle = true);
  // A tick on a dial: from radius r0 to r1 along the direction `deg` about (cx, cy).
  void tick(double cx, double cy, double deg, double r0, double r1, double width, uint32_t colour);

  // The painting as a bitmap: colours as painted, the untouched parts the colour key.
  gaugehost::Bitmap bitmap() const;

 private:
  int32_t width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// A point at `deg` (clockwise from up) and distance r from (cx, cy).
void polar(double cx, double cy, double deg, double r, double& x, double& y);
// The direction from (cx, cy) to (x, y), clockwise from up.
double direction_deg(double cx, double cy, double x, double y);

}  // namespace artwork

/*
 * Wraps cairo drawing calls as gauge-painting shapes and copies the finished image out as a plain
 * pixel array. Each shape sets its own colour, and its own line width where it strokes, because
 * the cairo context keeps those settings from one call to the next. Angles on a dial run clockwise
 * from straight up and are turned to cairo's convention only where a cairo arc needs it. Later
 * shapes cover earlier ones, so a painter works from back to front and calls bitmap() last.
 */
#include "tools/artwork/canvas.h"

#include <cmath>

namespace artwork {
namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double RADIANS_PER_DEGREE = PI / 180;

// Cairo takes each channel as a fraction of 1, so 0xF0 in the top byte becomes 240 / 255, about
// 0.94 red.
void set_colour(cairo_t* cr, uint32_t c) {
  cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
}

// Cairo measures angles from the x axis, clockwise on the screen; ours from straight up.
double cairo_angle(double deg) { return (deg - 90) * RADIANS_PER_DEGREE; }

}  // namespace

double pointing_degrees(Pointing p) {
  switch (p) {
    case Pointing::UP: return 0;
    case Pointing::RIGHT: return 90;
    case Pointing::DOWN: return 180;
    case Pointing::LEFT: return 270;
  }
  return 0;
}

// The sine goes to x and the cosine is subtracted from y, because zero is straight up and y grows
// down the screen. At 90 degrees and r = 10 the point lies 10 to the right of the centre.
void polar(double cx, double cy, double deg, double r, double& x, double& y) {
  x = cx + r * std::sin(deg * RADIANS_PER_DEGREE);
  y = cy - r * std::cos(deg * RADIANS_PER_DEGREE);
}

// The inverse of polar(). atan2 answers between -180 and 180, so a negative result gains a full
// turn: a point straight left gives -90 and comes back as 270.
double direction_deg(double cx, double cy, double x, double y) {
  double deg = std::atan2(x - cx, cy - y) / RADIANS_PER_DEGREE;
  return deg < 0 ? deg + 360 : deg;
}

Canvas::Canvas(int32_t width, int32_t height) : width_(width), height_(height) {
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cr_ = cairo_create(surface_);
  fill(KEY);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::fill(uint32_t colour) {
  set_colour(cr_, colour);
  cairo_paint(cr_);
}

void Canvas::rect(double x, double y, double w, double h, uint32_t colour) {
  set_colour(cr_, colour);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_fill(cr_);
}

// The radius is capped at half the shorter side, so that opposite corners cannot overlap: a 24 by
// 10 box with radius 8 gets 5. Cairo joins the four corner arcs with the straight sides.
void Canvas::rounded_rect(double x, double y, double w, double h, double radius, uint32_t fill_colour,
                          uint32_t edge, double edge_width) {
  const double r = std::fmin(radius, std::fmin(w, h) / 2);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, -PI / 2, 0);
  cairo_arc(cr_, x + w - r, y + h - r, r, 0, PI / 2);
  cairo_arc(cr_, x + r, y + h - r, r, PI / 2, PI);
  cairo_arc(cr_, x + r, y + r, r, PI, 3 * PI / 2);
  cairo_close_path(cr_);
  set_colour(cr_, fill_colour);
  if (edge_width > 0) {
    // Keeps the path for the stroke. The edge is centred on the outline, so half its width falls
    // outside the box.
    cairo_fill_preserve(cr_);
    set_colour(cr_, edge);
    cairo_set_line_width(cr_, edge_width);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
}

void Canvas::circle(double cx, double cy, double r, uint32_t fill_colour, uint32_t edge, double edge_width) {
  // Without a new sub-path, cairo would draw a line from the current point to the start of the
  // arc.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * PI);
  set_colour(cr_, fill_colour);
  if (edge_width > 0) {
    cairo_fill_preserve(cr_);
    set_colour(cr_, edge);
    cairo_set_line_width(cr_, edge_width);
    cairo_stroke(cr_);
  } else {
    cairo_fill(cr_);
  }
}

void Canvas::ring(double cx, double cy, double r, double width, uint32_t colour) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * PI);
  set_colour(cr_, colour);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::line(double x0, double y0, double x1, double y1, double width, uint32_t colour) {
  set_colour(cr_, colour);
  cairo_set_line_width(cr_, width);
  // Round caps reach half the width past both end points; tick() uses butt caps, so that its marks
  // stop exactly at r0 and r1.
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

void Canvas::arc_band(double cx, double cy, double r_inner, double r_outer, double from_deg, double to_deg,
                      uint32_t colour) {
  // cairo_arc adds full turns to an end angle smaller than its start, so 30 to 10 would sweep 340
  // degrees instead of 20.
  if (to_deg < from_deg) std::swap(from_deg, to_deg);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r_outer, cairo_angle(from_deg), cairo_angle(to_deg));
  // The inner edge runs backwards, so that the two arcs and their joining lines enclose just the
  // band.
  cairo_arc_negative(cr_, cx, cy, r_inner, cairo_angle(to_deg), cairo_angle(from_deg));
  cairo_close_path(cr_);
  set_colour(cr_, colour);
  cairo_fill(cr_);
}

void Canvas::text(double x, double y, const std::string& s, double size, uint32_t colour, Align align, bool bold,
                  bool middle) {
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr_, s.c_str(), &e);
  double left = x;
  if (align == Align::CENTRE) left = x - e.x_advance / 2;
  if (align == Align::RIGHT) left = x - e.x_advance;
  // y grows downwards, so the baseline goes below the wanted middle: size 20 puts it 7.2 pixels
  // lower.
  double base = middle ? y + size * 0.36 : y;  // the middle of the capitals
  set_colour(cr_, colour);
  cairo_move_to(cr_, left, base);
  cairo_show_text(cr_, s.c_str());
}

void Canvas::tick(double cx, double cy, double deg, double r0, double r1, double width, uint32_t colour) {
  double x0, y0, x1, y1;
  polar(cx, cy, deg, r0, x0, y0);
  polar(cx, cy, deg, r1, x1, y1);
  set_colour(cr_, colour);
  cairo_set_line_width(cr_, width);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_stroke(cr_);
}

gaugehost::Bitmap Canvas::bitmap() const {
  // Cairo may still hold pending drawing, which must reach the memory before it is read directly.
  cairo_surface_flush(surface_);
  gaugehost::Bitmap b;
  b.width = width_;
  b.height = height_;
  b.pixels.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int32_t y = 0; y < height_; ++y) {
    // Rows are stepped by cairo's stride in bytes, which may be longer than the width times four.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    // The top byte of an RGB24 pixel is undefined, so it is masked off; otherwise untouched pixels
    // might not equal the colour key.
    for (int32_t x = 0; x < width_; ++x)
      b.pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = row[x] & 0xFFFFFF;
  }
  return b;
}

}  // namespace artwork

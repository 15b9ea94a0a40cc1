// Pictures of a gauge as the simulator would draw it: the Probe module with bitmaps painted
// for the test (a grey face, a red needle pointing right at rest, a blue image that starts
// hidden), read back pixel by pixel.

#include "host/picture.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <fstream>
#include <random>

#include "host/bitmap.h"

namespace fs = std::filesystem;
using gaugehost::Bitmap;
using gaugehost::Host;

namespace {

Bitmap solid(int32_t w, int32_t h, uint32_t colour) {
  Bitmap b;
  b.width = w;
  b.height = h;
  b.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), colour);
  return b;
}

constexpr uint32_t GREY = 0x808080, RED = 0xff0000, BLUE = 0x0000ff;

class ProbePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("GAUGES_DIR");
    ASSERT_NE(bin, nullptr) << "GAUGES_DIR names the folder of the built modules";
    dir_ = fs::temp_directory_path() / ("probe_picture_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_ / "Probe.bitmaps");
    fs::copy_file(fs::path(bin) / "Probe.so", dir_ / "Probe.so");
    std::string why;
    ASSERT_TRUE(gaugehost::write_bmp(dir_ / "Probe.bitmaps/0100.bmp", solid(200, 200, GREY), why)) << why;
    // 60 x 4 with its pivot at its left end: the needle points right at rest.
    ASSERT_TRUE(gaugehost::write_bmp(dir_ / "Probe.bitmaps/0101.bmp", solid(60, 4, RED), why)) << why;
    ASSERT_TRUE(gaugehost::write_bmp(dir_ / "Probe.bitmaps/0103.bmp", solid(50, 50, BLUE), why)) << why;
    host_ = std::make_unique<Host>(Host::Options{dir_, {}, {}});
    std::ofstream(host_->work_dir() / "panel.cfg") << "[Window Titles]\nWindow00=Main\n[Window00]\n"
                                                      "gauge00=Probe!Probe_phases, 0, 0, 200, 200\n";
    ASSERT_TRUE(host_->load_panel(host_->work_dir() / "panel.cfg", why)) << why;
  }
  void TearDown() override {
    host_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The picture after one frame with needle A's value, as 0x00RRGGBB pixels.
  cairo_surface_t* picture(double needle_value) {
    host_->vars().set(0x7001, needle_value);
    host_->vars().set(0x7002, -1);  // icon D shows nothing
    host_->run_frame();
    std::string why;
    const fs::path png = dir_ / "probe.png";
    EXPECT_TRUE(gaugehost::picture_gauge(*host_, host_->gauges().front(), png, false, why)) << why;
    return cairo_image_surface_create_from_png(png.string().c_str());
  }
  static uint32_t pixel(cairo_surface_t* s, int x, int y) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * cairo_image_surface_get_stride(s));
    return row[x] & 0xFFFFFF;
  }

  fs::path dir_;
  std::unique_ptr<Host> host_;
};

}  // namespace

TEST_F(ProbePicture, NeedlesTurnAboutTheirPivotAndHiddenElementsAreLeftOut) {
  struct Case {
    const char* label;
    double value;  // needle A's value: its angle, clockwise from up, through its quarter marks
    int x, y;      // a point on the needle
    int off_x, off_y;  // a point it no longer covers
  } cases[] = {
      {"pointing right, as the bitmap rests", 90, 150, 101, 101, 150},
      {"pointing down: a quarter turn clockwise", 180, 98, 150, 150, 101},
      {"pointing up", 0, 101, 50, 150, 101},
  };
  for (const Case& c : cases) {
    cairo_surface_t* s = picture(c.value);
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS) << c.label;
    EXPECT_EQ(pixel(s, c.x, c.y), RED) << c.label;
    EXPECT_EQ(pixel(s, c.off_x, c.off_y), GREY) << c.label;
    EXPECT_EQ(pixel(s, 30, 30), GREY) << c.label << ": the blue image starts hidden";
    cairo_surface_destroy(s);
  }
}

TEST(Bitmaps, AFileReadsBackPixelForPixel) {
  Bitmap b = solid(3, 2, 0x123456);  // 9 bytes a row: the rows are padded to 12
  b.pixels[1] = 0x000000;             // the colour key
  b.pixels[5] = 0xfedcba;
  const fs::path file = fs::temp_directory_path() / ("bitmap_" + std::to_string(std::random_device{}()) + ".bmp");
  std::string why;
  ASSERT_TRUE(gaugehost::write_bmp(file, b, why)) << why;
  Bitmap back;
  ASSERT_TRUE(gaugehost::read_bmp(file, back, why)) << why;
  fs::remove(file);
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, b.pixels);
  EXPECT_EQ(gaugehost::bitmap_digest(back), gaugehost::bitmap_digest(b));
  back.pixels[5] ^= 1;
  EXPECT_NE(gaugehost::bitmap_digest(back), gaugehost::bitmap_digest(b)) << "one bit of one pixel";
}

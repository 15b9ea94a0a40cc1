#include "host/panel_config.h"

#include <gtest/gtest.h>

#include <sstream>

using gaugehost::PanelConfig;
using gaugehost::read_panel_config;

namespace {

PanelConfig read(const std::string& text, std::string* error = nullptr) {
  std::istringstream in(text);
  PanelConfig config;
  std::string why;
  bool ok = read_panel_config(in, config, why);
  if (error != nullptr) *error = ok ? "" : why;
  else EXPECT_TRUE(ok) << why;
  return config;
}

}  // namespace

TEST(PanelConfig, ReadsWindowsTitlesAndGaugeLines) {
  PanelConfig c = read(
      "// a helicopter panel\r\n"
      "[Window Titles]\r\n"
      "Window00=Main Panel\r\n"
      "window01=Radios\r\n"
      "\r\n"
      "[Window01]\r\n"
      "visible=0\r\n"
      "gauge00=Velorin!Collins_NAV1, 0, 0, 60\r\n"
      "[Window00]\r\n"
      "file=panel.bmp\r\n"
      "size_mm=640\r\n"
      "gauge00=Velorin!Power_panel,  0, 0, 330, 240\r\n"
      "; a comment between gauge lines\r\n"
      "gauge01=Velorin!HSI Source Selector, 10,20,80,,\r\n"
      "gauge02=Velorin!Autopilot_control_unit, 330,0,160,90, C, with a comma\r\n"
      "gauge03=QIR!QIRAirspeed, 5, 6\r\n");
  ASSERT_EQ(c.windows.size(), 2u);
  // Windows keep the order of their sections, not of their numbers.
  EXPECT_EQ(c.windows[0].number, 1);
  EXPECT_EQ(c.windows[0].title, "Radios");
  EXPECT_FALSE(c.windows[0].visible);
  EXPECT_EQ(c.windows[1].title, "Main Panel");
  EXPECT_TRUE(c.windows[1].visible);
  const auto& g = c.windows[1].gauges;
  ASSERT_EQ(g.size(), 4u);
  struct Want {
    const char* module;
    const char* gauge;
    int x, y, width, height;
    const char* parameter;
    int line;
  } want[] = {
      {"Velorin", "Power_panel", 0, 0, 330, 240, "", 12},
      {"Velorin", "HSI Source Selector", 10, 20, 80, 0, "", 14},  // blanks in the name; height left out
      {"Velorin", "Autopilot_control_unit", 330, 0, 160, 90, "C, with a comma", 15},
      {"QIR", "QIRAirspeed", 5, 6, 0, 0, "", 16},                   // width, height, parameter left out
  };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(g[i].module, want[i].module);
    EXPECT_EQ(g[i].gauge, want[i].gauge);
    EXPECT_EQ(g[i].x, want[i].x);
    EXPECT_EQ(g[i].y, want[i].y);
    EXPECT_EQ(g[i].width, want[i].width);
    EXPECT_EQ(g[i].height, want[i].height);
    EXPECT_EQ(g[i].parameter, want[i].parameter);
    EXPECT_EQ(g[i].line, want[i].line);
  }
}

TEST(PanelConfig, NamesTheLineOfAMalformedEntry) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"[Window00]\ngauge00=Power_panel, 0, 0\n", "line 2: expected Module!Gauge_name, found \"Power_panel\""},
      {"[Window00]\ngauge00=Velorin!Power_panel\n", "line 2: expected Module!Gauge_name, x, y"},
      {"[Window00]\ngauge00=Velorin!Power_panel, a, 0\n", "line 2: x and y must be whole numbers"},
      {"[Window00]\ngauge00=Velorin!Power_panel, 0, 0, -5\n", "line 2: width must be a whole number of 0 or more"},
      {"[Window00]\ngauge00=Velorin!Power_panel, 0, 0, 10, x\n", "line 2: height must be a whole number of 0 or more"},
      {"[Window00\n", "line 1: a section name must end with ]"},
      {"[Window00]\njust words\n", "line 2: expected key=value, found \"just words\""},
      {"[Window00]\n[window00]\n", "line 2: a second [window00] section"},
      {"[Window00]\nvisible=yes\n", "line 2: visible must be 0 or 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    read(c.text, &error);
    EXPECT_EQ(error, c.error) << c.text;
  }
}

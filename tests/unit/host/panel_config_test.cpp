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
  // Windows come in the order of their numbers, not of their sections.
  EXPECT_EQ(c.windows[0].number, 0);
  EXPECT_EQ(c.windows[0].title, "Main Panel");
  EXPECT_TRUE(c.windows[0].visible);
  EXPECT_EQ(c.windows[1].number, 1);
  EXPECT_EQ(c.windows[1].title, "Radios");
  EXPECT_FALSE(c.windows[1].visible);
  const auto& g = c.windows[0].gauges;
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

// The windows the simulator opens, each as "title[ (hidden)]: gauge gauge ...".
std::string windows_of(const PanelConfig& c) {
  std::string text;
  for (const auto& w : c.windows) {
    text += (text.empty() ? "" : " | ") + w.title + (w.visible ? "" : " (hidden)") + ":";
    for (const auto& g : w.gauges) text += " " + g.gauge;
  }
  return text;
}

TEST(PanelConfig, OpensTheListedWindowsThenTheVirtualCockpit) {
  struct Case {
    const char* text;
    const char* windows;
  } cases[] = {
      // The titles end at the first missing number: Window03 after the gap is never opened.
      {"[Window Titles]\nWindow00=Main\nWindow01=Radios\nWindow03=Spare\n"
       "[Window00]\ngauge00=M!A, 0, 0\n[Window01]\ngauge00=M!B, 0, 0\n[Window03]\ngauge00=M!C, 0, 0\n",
       "Main: A | Radios: B"},
      // A section no title lists is not read, not even its malformed lines.
      {"[Window Titles]\nWindow00=Main\n[Window00]\ngauge00=M!A, 0, 0\n[Window18]\ngauge00=..\\M!B, x\n",
       "Main: A"},
      // A listed window without a section is a window without gauges.
      {"[Window Titles]\nWindow00=Main\nWindow01=Empty\n[Window00]\ngauge00=M!A, 0, 0\n", "Main: A | Empty:"},
      // Without titles there is no 2D window; the titles may come after the sections.
      {"[Window00]\ngauge00=M!A, 0, 0\n", ""},
      {"[Window01]\ngauge00=M!B, 0, 0\n[Window00]\ngauge00=M!A, 0, 0\n"
       "[Window Titles]\nWindow01=Radios\nWindow00=Main\n",
       "Main: A | Radios: B"},
      // A panel of the virtual cockpit only: by section number, named by section, open; its
      // texture and size keys stay out of the way.
      {"[VCockpit02]\ntexture=$VC02\ngauge00=M!B, 0, 0, 64, 64\n"
       "[VCockpit01]\nsize_mm=512,512\npixel_size=512,512\ntexture=$VC01\nbackground_color=0,0,0\n"
       "gauge00=M!A, 0, 0, 128, 128\ngauge01=M!C, 128, 0, 64\n",
       "VCockpit01: A C | VCockpit02: B"},
      // visible=0 keeps a virtual cockpit closed as it does a window; the 2D windows come first.
      {"[VCockpit01]\nvisible=0\ngauge00=M!B, 0, 0\n"
       "[Window Titles]\nWindow00=Main\n[Window00]\ngauge00=M!A, 0, 0\n",
       "Main: A | VCockpit01 (hidden): B"},
  };
  for (const Case& c : cases) EXPECT_EQ(windows_of(read(c.text)), c.windows) << c.text;
}

TEST(PanelConfig, SplitsTheModulePathIntoFoldersAndName) {
  struct Case {
    const char* module;
    const char* path;  // the names joined by |
  } cases[] = {
      {"Velorin", "Velorin"},                          // the gauges folder's plain module
      {"Avionics\\Spare", "Avionics|Spare"},           // a folder, written as on Windows
      {"Avionics/Spare", "Avionics|Spare"},            // or with a slash
      {"My Gauges\\v2.1\\QIR", "My Gauges|v2.1|QIR"},  // blanks and dots inside the names
  };
  for (const Case& c : cases) {
    PanelConfig config =
        read(std::string("[Window Titles]\nWindow00=Main\n[Window00]\ngauge00=") + c.module + "!G, 0, 0\n");
    ASSERT_EQ(config.windows.size(), 1u);
    ASSERT_EQ(config.windows[0].gauges.size(), 1u);
    const auto& g = config.windows[0].gauges[0];
    std::string joined;
    for (const auto& name : g.module_path) joined += (joined.empty() ? "" : "|") + name;
    EXPECT_EQ(joined, c.path) << c.module;
    EXPECT_EQ(g.module, c.module);
  }
}

TEST(PanelConfig, NamesTheLineOfAMalformedEntry) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {"gauge00=Power_panel, 0, 0\n", "line 4: expected Module!Gauge_name, found \"Power_panel\""},
      {"gauge00=Velorin!Power_panel\n", "line 4: expected Module!Gauge_name, x, y"},
      {"gauge00=Velorin!Power_panel, a, 0\n", "line 4: x and y must be whole numbers"},
      {"gauge00=Velorin!Power_panel, 0, 0, -5\n", "line 4: width must be a whole number of 0 or more"},
      {"gauge00=Velorin!Power_panel, 0, 0, 10, x\n", "line 4: height must be a whole number of 0 or more"},
      {"[Window00\n", "line 4: a section name must end with ]"},
      {"just words\n", "line 4: expected key=value, found \"just words\""},
      {"[window00]\n", "line 4: a second [window00] section"},
      {"[VCockpit01]\n[vcockpit1]\n", "line 5: a second [vcockpit1] section"},
      {"visible=yes\n", "line 4: visible must be 0 or 1"},
      {"[VCockpit01]\nvisible=no\n", "line 5: visible must be 0 or 1"},
      // A module path stays under the panel's folder or the gauges folder.
      {"gauge00=\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"\\Velorin\" is relative to the panel's folder and the gauges folder"},
      {"gauge00=/tmp/Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"/tmp/Velorin\" is relative to the panel's folder and the gauges folder"},
      {"gauge00=C:\\Gauges\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"C:\\Gauges\\Velorin\" has no drive and no colon"},
      {"gauge00=C:Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"C:Velorin\" has no drive and no colon"},
      {"gauge00=..\\..\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"..\\..\\Velorin\" may not name the folder .."},
      {"gauge00=Sub\\.\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub\\.\\Velorin\" may not name the folder ."},
      {"gauge00=Sub\\\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub\\\\Velorin\" has an empty name"},
      {"gauge00=Sub\\!Power_panel, 0, 0\n", "line 4: the module path \"Sub\\\" has an empty name"},
      {"gauge00=Sub*\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub*\\Velorin\" may not hold < > \" | ? * or control characters"},
      {"gauge00=Sub.\\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub.\\Velorin\" may have no name ending in a dot or a blank"},
      {"gauge00=Sub \\Velorin!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub \\Velorin\" may have no name ending in a dot or a blank"},
      {"gauge00=Sub\\com1!Power_panel, 0, 0\n",
       "line 4: the module path \"Sub\\com1\" may not name a device such as NUL"},
      {"gauge00=nul.txt!Power_panel, 0, 0\n",
       "line 4: the module path \"nul.txt\" may not name a device such as NUL"},
  };
  for (const Case& c : cases) {
    std::string text = std::string("[Window Titles]\nWindow00=Main\n[Window00]\n") + c.text;
    std::string error;
    read(text, &error);
    EXPECT_EQ(error, c.error) << c.text;
  }
}

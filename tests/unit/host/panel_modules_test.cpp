#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "host/host.h"

namespace fs = std::filesystem;
using gaugehost::Host;

namespace {

// An aircraft folder in the simulator's folder, with copies of the built Probe module placed in
// its panel folder under the names a case asks for.
class AircraftFolder : public ::testing::Test {
 protected:
  void SetUp() override { fresh(); }
  // A fresh host, simulator's folder and aircraft folder.
  void fresh() {
    const char* dir = std::getenv("GAUGES_DIR");
    ASSERT_NE(dir, nullptr) << "GAUGES_DIR names the folder of the built modules";
    gauges_ = fs::path(dir);
    host_.reset();
    host_ = std::make_unique<Host>(Host::Options{gauges_, {}});
    panel_dir_ = host_->work_dir() / "aircraft" / "Trainer" / "panel";
    fs::create_directories(panel_dir_);
  }
  // A copy of Probe at PATH (folders and module name, without the extension) in the panel folder.
  void place_probe(const std::string& path) {
    fs::path file = panel_dir_ / gaugehost::module_file_name(path);
    fs::create_directories(file.parent_path());
    fs::copy_file(gauges_ / gaugehost::module_file_name("Probe"), file);
  }
  bool load(const std::string& panel, std::string& error) {
    std::ofstream(panel_dir_ / "panel.cfg") << "[Window Titles]\nWindow00=Main\n[VCockpit01]\n" << panel;
    return host_->load_panel(panel_dir_ / "panel.cfg", error);
  }
  // Where a module was found: "panel:Sub/Spare.so" or "gauges:Probe.so".
  std::string found(const gaugehost::LoadedModule& m) {
    const fs::path& file = m.library->file();
    for (auto [tag, folder] : {std::pair{"panel:", panel_dir_}, std::pair{"gauges:", gauges_}}) {
      fs::path relative = file.lexically_relative(folder);
      if (!relative.empty() && *relative.begin() != "..") return tag + relative.generic_string();
    }
    return file.string();
  }
  fs::path gauges_, panel_dir_;
  std::unique_ptr<Host> host_;
};

TEST_F(AircraftFolder, FindsAModuleAsTheSimulatorDoes) {
  const std::string so = gaugehost::module_file_name("");
  struct Case {
    const char* module;               // as the gauge line names it
    std::vector<std::string> placed;  // copies of Probe in the panel folder
    std::string found;
  } cases[] = {
      {"Probe", {}, "gauges:Probe" + so},                          // only in the gauges folder
      {"Probe", {"Probe"}, "panel:Probe" + so},                    // the panel folder first
      {"Sub\\Spare", {"Sub/Spare"}, "panel:Sub/Spare" + so},       // in a folder of the panel folder
      {"Sub/Spare", {"Sub/Spare"}, "panel:Sub/Spare" + so},        // the folder written with a slash
      {"sub\\SPARE", {"Sub/Spare"}, "panel:Sub/Spare" + so},       // regardless of case
      {"Spare", {"SPARE", "Spare", "spare"}, "panel:Spare" + so},  // the exact spelling first
      {"spARE", {"spare", "SPARE"}, "panel:SPARE" + so},           // then the first in byte order
      {"probe", {"Sub/Probe"}, "gauges:Probe" + so},               // a folder's module is not the panel's
  };
  for (const Case& c : cases) {
    fresh();
    for (const std::string& p : c.placed) place_probe(p);
    std::string error;
    ASSERT_TRUE(load(std::string("gauge00=") + c.module + "!Probe_phases, 0, 0\n", error)) << error;
    EXPECT_EQ(found(*host_->gauges()[0].module), c.found) << c.module;
  }
}

TEST_F(AircraftFolder, OneModuleHoweverTheLinesSpellIt) {
  place_probe("Avionics/Spare");
  std::string error;
  ASSERT_TRUE(
      load("gauge00=Avionics\\Spare!Probe_phases, 0, 0\n"
           "gauge01=avionics/spare!Probe_faults, 0, 0\n"
           "gauge02=Probe!Probe_phases, 0, 0\n",
           error))
      << error;
  ASSERT_EQ(host_->modules().size(), 2u);
  EXPECT_EQ(host_->gauges()[0].module, host_->gauges()[1].module);
  EXPECT_NE(host_->gauges()[0].module, host_->gauges()[2].module);
}

TEST_F(AircraftFolder, AModuleInNeitherFolderIsAnError) {
  place_probe("Sub/Spare");
  std::string error;
  EXPECT_FALSE(load("gauge00=Probe!Probe_phases, 0, 0\ngauge01=Other\\Spare!Probe_phases, 0, 0\n", error));
  EXPECT_EQ(error,
            "panel.cfg: line 5: no module \"Other\\Spare\" in the panel's folder or the gauges folder");
  EXPECT_FALSE(host_->panel_loaded());
}

TEST_F(AircraftFolder, AnInstanceGetsItsPlaceAndSizeFromItsLine) {
  std::string error;
  ASSERT_TRUE(
      load("gauge00=Probe!Probe_phases, 5, 6, 120, 80\n"
           "gauge01=Probe!Probe_phases, 7, 8, 70\n"
           "gauge02=Probe!Probe_phases, 9, 10, , 40\n"
           "[Window00]\n"
           "gauge00=Probe!Probe_phases, 1, 2\n",
           error))
      << error;
  // The virtual cockpit comes after the 2D windows and has no number, only its title.
  ASSERT_EQ(host_->windows().size(), 2u);
  EXPECT_EQ(host_->windows()[0].number, 0);
  EXPECT_EQ(host_->windows()[1].number, gaugehost::Window::NO_NUMBER);
  EXPECT_EQ(host_->windows()[1].title, "VCockpit01");
  EXPECT_TRUE(host_->windows()[1].visible);
  struct Want {
    size_t window;
    int x, y, width, height;
  } want[] = {
      {0, 1, 2, 0, 0},     // neither width nor height given
      {1, 5, 6, 120, 80},  // both
      {1, 7, 8, 70, 0},    // the width only
      {1, 9, 10, 0, 40},   // the height only
  };
  ASSERT_EQ(host_->gauges().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const GAUGEHDR* h = host_->gauges()[i].instance->header();
    EXPECT_EQ(host_->gauges()[i].window, want[i].window) << i;
    EXPECT_EQ(h->panel_position.x, want[i].x) << i;
    EXPECT_EQ(h->panel_position.y, want[i].y) << i;
    EXPECT_EQ(h->size.x, want[i].width) << i;
    EXPECT_EQ(h->size.y, want[i].height) << i;
    EXPECT_EQ(h->height, static_cast<uint32_t>(want[i].height)) << i;
  }
}

}  // namespace

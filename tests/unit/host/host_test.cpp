#include "host/host.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;
using gaugehost::Host;
using gaugehost::KeyEvent;

namespace {

// A host over the Probe module, with a panel written for the test.
class ProbeHost : public ::testing::Test {
 protected:
  void load(const std::string& panel) {
    const char* dir = std::getenv("GAUGES_DIR");
    ASSERT_NE(dir, nullptr) << "GAUGES_DIR names the folder of the built modules";
    host_ = std::make_unique<Host>(Host::Options{dir, {}});
    std::ofstream(host_->work_dir() / "panel.cfg") << panel;
    std::string error;
    ASSERT_TRUE(host_->load_panel(host_->work_dir() / "panel.cfg", error)) << error;
  }
  // The events sent since the last call, as (event, argument) pairs.
  std::vector<std::pair<uint32_t, int32_t>> events() {
    std::vector<std::pair<uint32_t, int32_t>> list;
    const auto& all = host_->events();
    for (size_t i = seen_; i < all.size(); ++i) list.push_back({all[i].event, all[i].argument});
    seen_ = all.size();
    return list;
  }
  std::unique_ptr<Host> host_;
  size_t seen_ = 0;
};

constexpr const char* THREE_PROBES =
    "[Window Titles]\n"
    "Window00=Main\n"
    "Window01=Spare\n"
    "[Window00]\n"
    "gauge00=Probe!Probe_phases, 0, 0, 100, 100, 1\n"
    "gauge01=Probe!Probe_phases, 100, 0, 100, 100, 3\n"
    "[Window01]\n"
    "visible=0\n"
    "gauge00=Probe!Probe_phases, 0, 0, 100, 100, 2\n";

constexpr const char* ONE_PROBE =
    "[Window Titles]\n"
    "Window00=Main\n"
    "[Window00]\n"
    "gauge00=Probe!Probe_phases, 0, 0\n";

std::vector<std::pair<uint32_t, int32_t>> creation(int32_t instance, int32_t installs) {
  return {{0x1F000, instance}, {0x1F001, instance}, {0x1F002, instance}, {0x1F500, installs},
          {0x1F003, instance}, {0x1F004, instance}, {0x1F005, instance}, {0x1F00E, instance}};
}

std::vector<std::pair<uint32_t, int32_t>> update(int32_t instance) {
  // Phase 6, the elements depth first (A, A's child B, then C's child D), phase 7.
  return {{0x1F006, instance}, {0x1F100, instance}, {0x1F1A0, 0}, {0x1F101, instance},
          {0x1F102, instance}, {0x1F007, instance}};
}

template <class T>
T joined(std::initializer_list<T> parts) {
  T all;
  for (const T& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace

TEST_F(ProbeHost, RunsThePhasesInPanelOrder) {
  load(THREE_PROBES);
  // Each instance is created in full before the next, windows in the order of their sections.
  EXPECT_EQ(events(), joined({creation(1, 1), creation(3, 2), creation(2, 3)}));
  host_->run_frame();
  EXPECT_EQ(events(), joined({update(1), update(3)}));  // the hidden window is not updated
  host_->windows()[1].visible = true;
  host_->run_frame();
  EXPECT_EQ(events(), joined({update(1), update(3), update(2)}));
  host_->unload();
  EXPECT_EQ(events(), (std::vector<std::pair<uint32_t, int32_t>>{
                          {0x1F00F, 1}, {0x1F00C, 1}, {0x1F00D, 1}, {0x1F00F, 3}, {0x1F00C, 3},
                          {0x1F00D, 3}, {0x1F00F, 2}, {0x1F00C, 2}, {0x1F00D, 2}}));
}

TEST_F(ProbeHost, EveryLoadIsAFreshModule) {
  for (int load_number = 0; load_number < 2; ++load_number) {
    load(ONE_PROBE);
    auto e = events();
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[3], std::make_pair(0x1F500u, 1)) << "the install count starts again at every load";
    host_.reset();
    seen_ = 0;
  }
}

TEST_F(ProbeHost, FillsEachElementsVariablesJustBeforeItsCallbacks) {
  load(ONE_PROBE);
  auto& slots = host_->gauges()[0].instance->elements();
  host_->vars().set(0x7001, 45);
  host_->vars().set(0x7002, 7);
  host_->run_frame();
  events();
  EXPECT_EQ(slots[1].result.value, 45);
  EXPECT_NEAR(slots[1].result.angle, 45, 1e-9);   // half way from the up mark to the right mark
  EXPECT_TRUE(slots[3].result.hidden);            // C starts hidden, its child D does not
  EXPECT_FALSE(slots[4].result.hidden);
  EXPECT_EQ(slots[4].result.icon, 2);             // a result above the last image shows the last
  host_->vars().set(0x7001, 5);
  host_->vars().set(0x7002, -0.5);
  host_->run_frame();
  auto e = events();
  ASSERT_GE(e.size(), 3u);
  EXPECT_EQ(e[2], std::make_pair(0x1F1A0u, 5));  // looked up in the same frame, before the callback
  EXPECT_EQ(slots[4].result.icon, -1);           // a negative result shows no image
  // Needle B turns at most 10 degrees per update towards its value.
  host_->vars().set(0x7003, 25);
  for (double want : {10.0, 20.0, 25.0, 25.0}) {
    host_->run_frame();
    EXPECT_EQ(slots[2].result.angle, want);
  }
}

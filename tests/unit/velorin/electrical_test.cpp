#include "velorin/gauges/electrical.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/elements.h"
#include "framework/gauge.h"
#include "velorin/gauges/registry.h"
#include "velorin/gauges/warnings.h"
#include "velorin/state/saved_state.h"

namespace {

using velorin::Electrical;
using velorin::ElectricalInputs;

struct Outputs {
  float dc1, dc2, ac1, ac2, battery, peak;
  int32_t bits;  // caution bits after the update
};

struct Case {
  const char* label;
  Electrical before;  // switches and last update's values; the rest as at load
  int32_t bits_before;
  ElectricalInputs in;  // nf of engine 1 and 2, token 0x2f0, token 0x2f1
  Outputs after;
};

// Caution bits: 0x01 inverter 1 no AC, 0x02 generator 1 off bus 1, 0x04 cross-feed,
// 0x08 generator 2 off bus 2, 0x10 inverter 2 no AC.
const Case CASES[] = {
    // Engine 2 alone: bus 2 on its generator (0x08 clear), bus 1 crossed over (0x02, 0x04),
    // both inverters on 28 V > 22 V; 0x2f1 is not used.
    {"generator 2 feeds both buses",
     {.gen1 = 1, .gen2 = 1, .invert1 = 1, .invert2 = 1}, 0, {0, 4500, 24.5, 23},
     {.dc1 = 28, .dc2 = 28, .ac1 = 115, .ac2 = 115, .battery = 24.5, .peak = 0, .bits = 0x06}},
    // Engine 1 alone: bus 1 on its generator, bus 2 crossed over (0x08, 0x04).
    {"generator 1 feeds both buses",
     {.gen1 = 1, .gen2 = 1, .invert1 = 1, .invert2 = 1}, 0, {4500, 0, 24.5, 23},
     {.dc1 = 28, .dc2 = 28, .ac1 = 115, .ac2 = 115, .battery = 24.5, .peak = 0, .bits = 0x0C}},
    // Both on their own buses: every electrical bit clears, the cross-feed bit by the last step.
    {"both generators",
     {.gen1 = 1, .gen2 = 1, .invert1 = 1, .invert2 = 1}, 0x1F, {4200, 4500, 25, 23},
     {.dc1 = 28, .dc2 = 28, .ac1 = 115, .ac2 = 115, .battery = 25, .peak = 0, .bits = 0}},
    // nf 4000 is not above 4000: no generator, bus 2 takes 0x2f1 = 24 V (inverter 2 works on
    // it), bus 1 is dead (0x01), 0x04 keeps its 0.
    {"nf exactly 4000 is stopped",
     {.gen1 = 1, .gen2 = 1, .invert1 = 1, .invert2 = 1}, 0, {4000, 4000, 24, 24},
     {.dc1 = 0, .dc2 = 24, .ac1 = 0, .ac2 = 115, .battery = 24, .peak = 0, .bits = 0x0B}},
    // Engines running with both generators off: bus 2 falls back to 0x2f1.
    {"bus 2 falls back to the simulator's voltage",
     {.invert1 = 1, .invert2 = 1}, 0, {4500, 4500, 24, 25.5},
     {.dc1 = 0, .dc2 = 25.5, .ac1 = 0, .ac2 = 115, .battery = 24, .peak = 0, .bits = 0x0B}},
    // 22 V is not above 22 V: no AC (the same rule serves inverter 1, whose bus is 28 or 0).
    {"bus at exactly 22 V gives no AC",
     {.invert1 = 1, .invert2 = 1}, 0, {0, 0, 22, 22},
     {.dc1 = 0, .dc2 = 22, .ac1 = 0, .ac2 = 0, .battery = 22, .peak = 0, .bits = 0x1B}},
    // With both generators off nothing clears the cross-feed bit.
    {"cross-feed bit kept with both generators off",
     {}, 0x04, {0, 0, 24, 24},
     {.dc1 = 0, .dc2 = 24, .ac1 = 0, .ac2 = 0, .battery = 24, .peak = 0, .bits = 0x1F}},
    // Cut off: the four outputs go to 0; battery 24 is not re-read (26), the peak 20 is not
    // raised to last update's 28, and the bits 0x0B stay although both generators would feed.
    {"emergency cut-off",
     {.gen1 = 1, .gen2 = 1, .invert1 = 1, .invert2 = 1, .emergency_cut_off = 1, .dc1_volts = 28,
      .dc2_volts = 28, .ac1_volts = 115, .ac2_volts = 115, .battery_volts = 24,
      .dc2_peak_volts = 20},
     0x0B, {4500, 4500, 26, 23},
     {.dc1 = 0, .dc2 = 0, .ac1 = 0, .ac2 = 0, .battery = 24, .peak = 20, .bits = 0x0B}},
    // The standby battery charges from last update's bus 2 (26 V), not this update's 28 V.
    {"peak raised by last update's bus 2",
     {.gen2 = 1, .dc2_volts = 26, .dc2_peak_volts = 25}, 0, {0, 4500, 24, 0},
     {.dc1 = 28, .dc2 = 28, .ac1 = 0, .ac2 = 0, .battery = 24, .peak = 26, .bits = 0x17}},
    // A lower bus 2 (20 V) leaves the peak (24 V) alone.
    {"peak never lowered",
     {.dc2_volts = 20, .dc2_peak_volts = 24}, 0, {0, 0, 24, 21},
     {.dc1 = 0, .dc2 = 21, .ac1 = 0, .ac2 = 0, .battery = 24, .peak = 24, .bits = 0x1B}},
};

TEST(Electrical, UpdatesBusesInvertersAndCautionBits) {
  for (const Case& c : CASES) {
    Electrical e = c.before;
    int32_t bits = c.bits_before;
    ElectricalInputs in = c.in;
    // The panel reads 0x2f1 only while no generator feeds bus 2: poison it otherwise, so that
    // a use of it shows.
    if (!velorin::bus2_on_fallback(e, in.engine1_nf, in.engine2_nf)) in.bus2_fallback_volts = std::nan("");
    velorin::update_electrical(e, bits, in);
    EXPECT_EQ(e.dc1_volts, c.after.dc1) << c.label;
    EXPECT_EQ(e.dc2_volts, c.after.dc2) << c.label;
    EXPECT_EQ(e.ac1_volts, c.after.ac1) << c.label;
    EXPECT_EQ(e.ac2_volts, c.after.ac2) << c.label;
    EXPECT_EQ(e.battery_volts, c.after.battery) << c.label;
    EXPECT_EQ(e.dc2_peak_volts, c.after.peak) << c.label;
    EXPECT_EQ(bits, c.after.bits) << c.label;
  }
}

// The tests below run the panel's own callbacks on the module state as loaded (every test
// case runs in a process of its own).

TEST(ElectricalPanel, ReadsTheSavedStateOnFirstUpdateAndWritesItOnDisconnect) {
  GAUGEHDR& g = velorin::Power_panel;
  g.callback(&g, PHASE_POST_UPDATE, 0);
  EXPECT_NE(velorin::saved_state.saved_state_flags & velorin::saved_state_flag::READ, 0);
  EXPECT_EQ(velorin::electrical.dc2_peak_volts, 24.0f);  // the standby horizon's battery
  // The standby horizon drains the battery; it is not built yet, so the test stands in for it.
  const_cast<velorin::Electrical&>(velorin::electrical).dc2_peak_volts = 10;
  g.callback(&g, PHASE_POST_UPDATE, 0);
  EXPECT_EQ(velorin::electrical.dc2_peak_volts, 10.0f) << "the saved state is read only once";
  EXPECT_EQ(velorin::saved_state.saved_state_flags & velorin::saved_state_flag::WRITTEN, 0);
  g.callback(&g, PHASE_DISCONNECT, 0);
  EXPECT_NE(velorin::saved_state.saved_state_flags & velorin::saved_state_flag::WRITTEN, 0);
}

TEST(ElectricalPanel, LandingLightCautionFollowsTheGen1LeverVariable) {
  ELEMENT_HEADER* face = gauge::face(&velorin::Power_panel);
  ELEMENT_ICON gen1 = *reinterpret_cast<ELEMENT_ICON*>(gauge::child(face, 0));
  ASSERT_EQ(gen1.source.token, 0xeu);  // the landing-light switch
  gen1.source.value = 1;
  EXPECT_EQ(gen1.callback(&gen1), 1.0) << "the lever stays OFF";
  EXPECT_EQ(velorin::warnings.caution_bits, 0x400000);
  gen1.source.value = 0;
  gen1.callback(&gen1);
  EXPECT_EQ(velorin::warnings.caution_bits, 0);
}

}  // namespace

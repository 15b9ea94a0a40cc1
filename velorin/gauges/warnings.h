#pragma once

// The cockpit's warning words: the conditions that the annunciator panel and the master alarm
// show, one bit per condition. The warning panels own the words (warnings.cpp); the panels
// that detect a condition set and clear their own bits through set_caution_bits, and everyone
// reads them through `warnings`.

#include <cstdint>

namespace velorin {

// Bits of caution_bits and who writes each. Other bits belong to the overhead panel and the
// warning panels.
namespace caution {
// Power_panel's electrical model, every update of the panel:
inline constexpr int32_t INVERTER1_NO_AC = 0x000001;     // inverter 1 gives no AC
inline constexpr int32_t GENERATOR1_OFF_BUS = 0x000002;  // generator 1 does not feed DC bus 1
inline constexpr int32_t CROSS_FEED = 0x000004;          // one generator feeds both DC buses
inline constexpr int32_t GENERATOR2_OFF_BUS = 0x000008;  // generator 2 does not feed DC bus 2
inline constexpr int32_t INVERTER2_NO_AC = 0x000010;     // inverter 2 gives no AC
inline constexpr int32_t ELECTRICAL = INVERTER1_NO_AC | GENERATOR1_OFF_BUS | CROSS_FEED |
                                      GENERATOR2_OFF_BUS | INVERTER2_NO_AC;
// Power_panel's elements:
inline constexpr int32_t SHED_BUS = 0x000080;            // SHED BUS switched to shed (selector pointer)
inline constexpr int32_t LANDING_LIGHT = 0x400000;       // landing-light switch on (GEN 1 lever)
}  // namespace caution

struct Warnings {
  int32_t caution_bits = 0;  // = 0  caution bits above; each bit set and cleared by the panel
                             //      named there, through set_caution_bits
};

// Read-only view; warnings.cpp alone writes it.
extern const Warnings& warnings;

// The bits of `mask` in caution_bits take the values they have in `bits`; the others stay.
void set_caution_bits(int32_t mask, int32_t bits);

// Sets `bit` of a warning word while `on`, clears it otherwise.
constexpr void set_warning(int32_t& word, int32_t bit, bool on) {
  if (on) word |= bit;
  else word &= ~bit;
}

}  // namespace velorin

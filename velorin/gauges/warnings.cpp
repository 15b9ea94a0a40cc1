/*
 * Lets several panels share one caution word, each changing only its masked bits.
 */
#include "velorin/gauges/warnings.h"

namespace velorin {
namespace {
constinit Warnings state = {};
}  // namespace

constinit const Warnings& warnings = state;

void set_caution_bits(int32_t mask, int32_t bits) {
  // With the word at 0x82, mask 0x80 and bits 0 leave 0x02.
  state.caution_bits = (state.caution_bits & ~mask) | (bits & mask);
}

}  // namespace velorin

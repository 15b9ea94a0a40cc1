#include "velorin/gauges/electrical.h"

#include "velorin/gauges/warnings.h"

namespace velorin {

namespace {

// An inverter gives AC while its switch is on and its DC bus is above 22 V.
bool inverter_works(float bus_volts, uint8_t invert) {
  return bus_volts > INVERTER_MIN_DC_VOLTS && invert == 1;
}

}  // namespace

void update_electrical(Electrical& e, int32_t& caution_bits, const ElectricalInputs& in) {
  if (e.emergency_cut_off == 1) {
    e.dc1_volts = e.dc2_volts = e.ac1_volts = e.ac2_volts = 0;
    return;
  }
  e.battery_volts = static_cast<float>(in.battery_volts);
  if (e.dc2_volts > e.dc2_peak_volts) e.dc2_peak_volts = e.dc2_volts;

  const bool gen1_feeds = generator_feeds(in.engine1_nf, e.gen1);
  const bool gen2_feeds = generator_feeds(in.engine2_nf, e.gen2);

  set_warning(caution_bits, caution::GENERATOR2_OFF_BUS, !gen2_feeds);
  if (gen2_feeds || gen1_feeds) {
    if (!gen2_feeds) caution_bits |= caution::CROSS_FEED;
    e.dc2_volts = BUS_VOLTS;
  } else {
    e.dc2_volts = static_cast<float>(in.bus2_fallback_volts);
  }

  // Bus 1 has no battery behind it: with neither generator it is dead.
  set_warning(caution_bits, caution::GENERATOR1_OFF_BUS, !gen1_feeds);
  if (gen1_feeds || gen2_feeds) {
    if (!gen1_feeds) caution_bits |= caution::CROSS_FEED;
    e.dc1_volts = BUS_VOLTS;
  } else {
    e.dc1_volts = 0;
  }

  const bool ac1 = inverter_works(e.dc1_volts, e.invert1);
  set_warning(caution_bits, caution::INVERTER1_NO_AC, !ac1);
  e.ac1_volts = ac1 ? INVERTER_VOLTS : 0;
  const bool ac2 = inverter_works(e.dc2_volts, e.invert2);
  set_warning(caution_bits, caution::INVERTER2_NO_AC, !ac2);
  e.ac2_volts = ac2 ? INVERTER_VOLTS : 0;

  // With both generators on their own buses there is nothing crossed over; with both off the
  // bit keeps what it had.
  if ((caution_bits & (caution::GENERATOR1_OFF_BUS | caution::GENERATOR2_OFF_BUS)) == 0)
    caution_bits &= ~caution::CROSS_FEED;
}

}  // namespace velorin

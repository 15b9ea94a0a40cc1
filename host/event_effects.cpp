#include "host/event_effects.h"

namespace gaugehost {
namespace {

constexpr double MBAR_PER_INHG = 33.8639;

// The helicopter sends 0 to flip a simulator switch; the trainer sends the position it
// wants. TOGGLE_OR_SET serves both.
constexpr EventEffect EFFECTS[] = {
//  event    effect                 token  amount             the cockpit expects
    {0x102c1, Effect::TOGGLE,        0x16c, 0,                 "battery master switch"},
    {0x102c2, Effect::TOGGLE,        0x16b, 0,                 "generator (alternator) switch"},
    {0x102f5, Effect::TOGGLE_OR_SET, 0x2e4, 0,                 "inverter 2 / avionics master switch"},
    {0x100d6, Effect::TOGGLE_OR_SET, 0x00a, 0,                 "panel and instrument lights"},
    {0x1034b, Effect::TOGGLE_OR_SET, 0x26b, 0,                 "navigation (position) lights"},
    {0x100d7, Effect::TOGGLE_OR_SET, 0x00e, 0,                 "landing light"},
    {0x102bd, Effect::TOGGLE_OR_SET, 0x16f, 0,                 "electric fuel pump"},
    {0x10218, Effect::SET,           0x306, 1,                 "pitot heat on"},
    {0x10219, Effect::SET,           0x306, 0,                 "pitot heat off"},
    {0x102bf, Effect::TOGGLE,        0x170, 0,                 "beacon (red) light"},
    {0x10204, Effect::SET,           0x00b, 1,                 "white strobe on"},
    {0x10205, Effect::SET,           0x00b, 0,                 "white strobe off"},
    {0x1003b, Effect::SET,           0x148, 0,                 "flap handle up"},
    {0x1003d, Effect::SET,           0x148, 5461,              "flap handle take-off"},
    {0x1003f, Effect::SET,           0x148, 10923,             "flap handle landing"},
    {0x10043, Effect::SET,           0x148, 16384,             "flap handle full"},
    {0x1015b, Effect::STEP,          0x04b, 1,                 "altimeter setting up, mbar"},
    {0x1015b, Effect::STEP,          0x04c, 1 / MBAR_PER_INHG, "altimeter setting up, inHg"},
    {0x1015c, Effect::STEP,          0x04b, -1,                "altimeter setting down, mbar"},
    {0x1015c, Effect::STEP,          0x04c, -1 / MBAR_PER_INHG, "altimeter setting down, inHg"},
};

}  // namespace

std::span<const EventEffect> event_effects() { return EFFECTS; }

bool apply_event(Variables& vars, uint32_t event, int32_t argument) {
  bool known = false;
  for (const EventEffect& e : EFFECTS) {
    if (e.event != event) continue;
    known = true;
    double now = vars.get(e.token);
    double next = now;
    switch (e.effect) {
      case Effect::TOGGLE: next = now == 0 ? 1 : 0; break;
      case Effect::TOGGLE_OR_SET: next = argument != 0 ? argument : (now == 0 ? 1 : 0); break;
      case Effect::SET: next = e.amount; break;
      case Effect::SET_ARGUMENT: next = argument * (e.amount == 0 ? 1 : e.amount); break;
      case Effect::STEP: next = now + e.amount; break;
    }
    vars.apply(e.token, next);
  }
  return known;
}

}  // namespace gaugehost

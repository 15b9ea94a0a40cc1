#pragma once

// What our host does with the key events the modules send: one table of effects on its
// variables, the same for every module. An event without a row is recorded and changes
// nothing; a held variable is left alone.

#include <cstdint>
#include <span>

#include "framework/vocabulary.h"
#include "host/variables.h"

namespace gaugehost {

enum class Effect {
  TOGGLE,         // 0 becomes the row's amount (1 when 0), anything else 0; the argument is ignored
  TOGGLE_OR_SET,  // argument 0 toggles, any other argument is the new value
  SET,            // the row's amount is the new value
  SET_ARGUMENT,   // the argument (times the row's amount) is the new value
  STEP,           // the row's amount is added
  STEP_DEGREES,   // the row's amount is added, and the sum brought into 0 .. 360 degrees
  SWAP,           // the variable and the row's partner trade values
  BCD_MHZ_STEP,   // a BCD frequency word's whole megahertz move by the row's amount, round its band
  BCD_KHZ_STEP,   // its fraction moves by the row's amount in kHz, carrying into the megahertz, round its band
};

struct EventEffect {
  sim::Event event;
  Effect effect;
  sim::Var variable;
  double amount;
  sim::Var partner = {};  // SWAP: the variable traded with
};

std::span<const EventEffect> event_effects();

// Applies every row of `event`; false when the table has none.
bool apply_event(Variables& vars, uint32_t event, int32_t argument);

}  // namespace gaugehost

#pragma once

// Beep trim: a hat bound to "beep_trim" nudges the flight director's steering references.

#include <cstdint>

namespace velorin {

// Called on every poll with the hat's value: hundredths of a degree clockwise from straight
// ahead, -1 centred.
void beep_trim(int32_t hat);

}  // namespace velorin

#include "velorin/fcc/beep_trim.h"

namespace velorin {

// The flight director's steering is not built yet; until it is, beep trim moves nothing.
void beep_trim(int32_t) {}

}  // namespace velorin

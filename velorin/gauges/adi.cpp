// ADI_primary and ADI_standby: the attitude indicators, and the owners of the attitude and the
// module's tick counter. (Their gauges are still placeholders of the gauge list.)

#include "velorin/gauges/attitude.h"

namespace velorin {
namespace {
constinit Attitude state = {};
}  // namespace

constinit const Attitude& attitude = state;

}  // namespace velorin

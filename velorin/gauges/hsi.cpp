// HSI and HSI Source Selector: the horizontal situation indicator and its sources, and the
// owners of the navigation data. (Their gauges are still placeholders of the gauge list.)

#include "velorin/gauges/navigation.h"

namespace velorin {
namespace {
constinit Navigation state = {};
}  // namespace

constinit const Navigation& navigation = state;

}  // namespace velorin

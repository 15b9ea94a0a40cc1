#include "velorin/fcc/laws.h"

#include "framework/helpers.h"

namespace velorin {

void ControlEvents::send(sim::Event e, double position) {
  if (count < 8) sent[count++] = {e, cockpit::truncate_to<int32_t>(position)};
}

// The laws are written in the next change; until then they send nothing.
void augmentation_core(LawState&, const LawInputs&, double, double, double, ControlEvents&) {}
void stick_augmentation(LawState&, const LawInputs&, ControlEvents&) {}
void attitude_hold(LawState&, const LawInputs&, AttitudeHoldTable, ControlEvents&) {}
void yaw_damper(LawState&, const LawInputs&, double, ControlEvents&) {}
void heading_yaw_law(LawState&, const LawInputs&, int32_t, double, ControlEvents&) {}
void pass_through(const LawInputs&, ControlEvents&) {}
void pilot_collective(LawState&, const LawInputs&, ControlEvents&) {}

}  // namespace velorin

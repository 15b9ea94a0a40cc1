#include "velorin/fcc/panel_buttons.h"

namespace velorin {

// Autopilot_control_unit and Flight_director_coupler are not built yet: until they are, a
// press of their buttons from a key or a joystick button does nothing. Each definition goes
// to its panel's own file when the panel is built.
void press_lane1() {}
void press_lane2() {}
void press_sas_ase() {}
void press_coupler_button(CouplerButton) {}

}  // namespace velorin

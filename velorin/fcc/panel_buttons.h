#pragma once

// The panel buttons that the joystick buttons and the bound keys press as well as the mouse:
// each does exactly what its button on the panel does.

namespace velorin {

// Autopilot_control_unit (autopilot_control_unit.cpp).
void press_lane1();
void press_lane2();
void press_sas_ase();

// Flight_director_coupler's buttons. The coupler is not built yet: until it is, its buttons
// do nothing (the flight director stays off).
enum class CouplerButton {
  CYCLIC_COUPLE,  // the cyclic side's CPL
  AIRSPEED, VERTICAL_SPEED, ALTITUDE, HEADING, NAV, BACK_COURSE, VOR1, LOCALIZER, GLIDESLOPE,
  HOVER, HOVER_HEIGHT, CRUISE_HEIGHT, GROUND_SPEED, TRANSITION_UP, TRANSITION_DOWN,
};
void press_coupler_button(CouplerButton button);

}  // namespace velorin

#pragma once

// The air data the flight-control computer reads: airspeed, vertical speed, altitudes and the
// hover velocities, with their trends. The air data instruments (Airspeed_indicator,
// Vertical_speed_indicator, Altimeter, Radar_altimeter) will own and keep them; until they are
// built every field keeps its load value 0.

namespace velorin {

struct AirData {
  double indicated_airspeed = 0;     // = 0  kt; Airspeed_indicator
  double airspeed_trend = 0;         // = 0  kt per second; Airspeed_indicator
  double vertical_speed = 0;         // = 0  ft/min; Vertical_speed_indicator
  double vertical_acceleration = 0;  // = 0  ft/min per second; Vertical_speed_indicator
  double current_altitude = 0;       // = 0  ft; Altimeter
  double radar_altitude = 0;         // = 0  ft; Radar_altimeter
  double longitudinal_speed = 0;     // = 0  kt; Radar_altimeter
  double lateral_speed = 0;          // = 0  kt; Radar_altimeter
  double vertical_velocity = 0;      // = 0  ft/min; Radar_altimeter
  float airspeed_sample = 0;         // = 0  kt: the last sample the airspeed trend is taken from
  float vertical_speed_sample = 0;   // = 0  ft/min: the last sample the vertical acceleration is taken from
};

// Read-only view; air_data.cpp alone writes it.
extern const AirData& air_data;

// The flight director's A/S button restarts the airspeed trend from the present airspeed, and
// its ALT and V/S buttons the vertical acceleration from the present vertical speed.
void reset_airspeed_sample();
void reset_vertical_speed_sample();

}  // namespace velorin

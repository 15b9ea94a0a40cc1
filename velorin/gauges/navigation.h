#pragma once

// The heading and navigation data the HSI keeps: its heading, the heading index and course,
// the deviations and validity flags from NAV1 or from the area navigation's "GPS DATA" block,
// and the bearing pointer's source. Written by HSI (its update, phase 6, and its element
// callbacks) and by HSI Source Selector (the two sources); read by the flight-control computer,
// the flight director and the saved state. The navigation data are taken only while either DC
// bus is above 27.5 V; below, the validity flags drop to 0 and the rest keep their last values.

#include <cstdint>

namespace velorin {

struct Navigation {
  float hsi_heading = 0;            // = 0  degrees (var::gyro_heading_deg); HSI deviation bar,
                                    //      frozen while neither bus is above 23.5 V
  float heading_bug = 0;            // = 0  degrees, the heading index; HSI heading index: follows
                                    //      var::autopilot_heading_reference_deg (saved)
  double course = 0;                // = 0  degrees (var::nav1_course_deg); HSI update (saved)
  double bearing_pointer = 0;       // = 0  degrees, the selected bearing source's bearing; HSI
                                    //      update
  int32_t bearing_source = 0;       // = 0  0 NAV1 bearing (var::nav1_bearing_deg), 1 NAV2
                                    //      bearing (var::nav2_bearing_deg); HSI Source Selector
  int32_t hsi_nav_source = 0;       // = 0  0 NAV1, 1 area navigation; var::gps_nav_source
                                    //      copied by HSI Source Selector
  double nav_deviation = 0;         // = 0  course deviation -127 .. 127; HSI update
  double glideslope_deviation = 0;  // = 0  glideslope deviation; HSI update (NAV1 only)
  int32_t nav_valid = 0;            // = 0  1 while the navigation signal is usable; HSI update
  int32_t nav_is_localizer = 0;     // = 0  0x80 while the NAV1 station is a localizer; HSI update
  int32_t glideslope_valid = 0;     // = 0  non-zero while a glideslope is received; HSI update
  int32_t nav_to_from = 0;          // = 0  0 no signal, 1 TO, 2 FROM; HSI update
  const unsigned char* gps_data_block = nullptr;  // = null  "GPS DATA" once another module has
                                                  //         registered it; HSI update
};

// Read-only view; hsi.cpp, the HSI and its source selector, alone writes it.
extern const Navigation& navigation;

}  // namespace velorin

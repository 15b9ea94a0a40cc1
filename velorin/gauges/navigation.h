#pragma once

// The heading and navigation data the HSI keeps: its heading, the heading index and course,
// the deviations and validity flags from NAV1 or the area navigation's "GPS DATA", and the
// bearing pointer's source. Written by HSI (its gauge callback and element callbacks) and by
// HSI Source Selector (the two sources); read by the flight-control computer, the flight
// director and the saved state.

#include <cstdint>

namespace velorin {

struct Navigation {
  float hsi_heading = 0;            // = 0  degrees; HSI deviation bar, frozen without power
  float heading_bug = 0;            // = 0  degrees, the heading index; HSI heading index (saved)
  double course = 0;                // = 0  degrees (var::nav1_course_deg); HSI (saved)
  double bearing_pointer = 0;       // = 0  degrees, the selected bearing source; HSI
  int32_t bearing_source = 0;       // = 0  0 NAV1 bearing, 1 NAV2 bearing; HSI Source Selector
  int32_t hsi_nav_source = 0;       // = 0  0 NAV1, 1 area navigation; HSI Source Selector
  double nav_deviation = 0;         // = 0  course deviation -127 .. 127; HSI
  double glideslope_deviation = 0;  // = 0  glideslope deviation; HSI
  int32_t nav_valid = 0;            // = 0  1 while the navigation signal is usable; HSI
  int32_t nav_is_localizer = 0;     // = 0  0x80 while the station is a localizer; HSI
  int32_t glideslope_valid = 0;     // = 0  non-zero while a glideslope is received; HSI
  int32_t nav_to_from = 0;          // = 0  0 no signal, 1 TO, 2 FROM; HSI
  const unsigned char* gps_data_block = nullptr;  // = null  "GPS DATA" once found; HSI
};

// Read-only view; hsi.cpp, the HSI and its source selector, alone writes it.
extern const Navigation& navigation;

}  // namespace velorin

#pragma once

// The trainer's DME head, QIRDME: the position of its source knob, which the audio panel's
// DME button also reads, and the rules of its three windows. Only the DME's own mouse areas
// write the knob (qir/gauges/gps_dme.cpp); everyone else reads dme_head.
//
// The knob stands at N1 at load without having sent its event: the simulator reports
// whichever DME it reported before until the knob is moved.

#include <cstddef>

namespace qir {

enum DmeSource : int {
  DME_OFF = 0,
  DME_NAV1 = 1,
  DME_NAV2 = 2,
};

// Each field: start value, range, and the areas that write it.
struct DmeHead {
  int dme_selector = DME_NAV1;  // = 1  0 OFF, 1 N1, 2 N2; the OFF, N1 and N2 areas
};

// Read-only view; gps_dme.cpp alone writes it.
extern const DmeHead& dme_head;

// The windows' texts from the reported DME's values, written into a buffer of max_chars + 1
// characters: "----", "---" and "--" without a reading (a negative value), an empty window
// for a value that is no number.

// Nautical miles with their tenths, two digits of whole miles at least: 07.2, 12.9, 123.4.
// Beyond 999.9 NM the window holds at 999.9.
void dme_distance_text(char* text, size_t max_chars, double distance_nm);

// Knots, three digits at least: 008, 095, 120, 1000; held at 9999.
void dme_speed_text(char* text, size_t max_chars, double ground_speed_kt);

// Minutes to the station, two digits, held at 99.
void dme_time_text(char* text, size_t max_chars, double time_min);

}  // namespace qir

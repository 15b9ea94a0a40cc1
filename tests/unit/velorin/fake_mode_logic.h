#pragma once

// A stand-in for the flight director's mode logic, for the tests of the steering and the
// collective laws: its mode state is the test's own, each capture and loss answers as the
// test says and is noted, in order, in `calls`.

#include <cstdint>
#include <string>
#include <vector>

#include "velorin/fcc/steering.h"

namespace fake {

struct ModeLogic final : velorin::ModeLogic {
  velorin::FlightDirector fd;
  bool signal_lost = false;            // revert_lost_lateral's answer
  bool glideslope_lost = false;        // glideslope_usable answers the opposite
  bool altitude_captured = false;      // capture_altitude's answer
  double approach_height_ft = 50;      // approach_height's answer
  int16_t lateral_after_capture = 0;   // when not 0, capture_lateral sets the lateral mode to it
  int16_t pitch_after_capture = 0;     // when not 0, the pitch glideslope capture sets the pitch mode
  double margin_ft = -1;               // the margin of the last altitude capture test
  std::vector<std::string> calls;

  static std::string channel(velorin::FdChannel c) {
    return c == velorin::FdChannel::PITCH ? "pitch" : "collective";
  }

  const velorin::FlightDirector& modes() override { return fd; }
  void capture_lateral() override {
    calls.push_back("capture lateral");
    if (lateral_after_capture != 0) fd.fd_lateral_mode = lateral_after_capture;
  }
  bool revert_lost_lateral() override {
    calls.push_back("revert lost lateral");
    return signal_lost;
  }
  void capture_glideslope(velorin::FdChannel c) override {
    calls.push_back("capture glideslope " + channel(c));
    if (c == velorin::FdChannel::PITCH && pitch_after_capture != 0) fd.fd_pitch_mode = pitch_after_capture;
  }
  bool glideslope_usable(velorin::FdChannel c) override {
    calls.push_back("glideslope usable " + channel(c));
    return !glideslope_lost;
  }
  bool capture_altitude(velorin::FdChannel c, double margin) override {
    calls.push_back("capture altitude " + channel(c));
    margin_ft = margin;
    return altitude_captured;
  }
  double approach_height() override { return approach_height_ft; }
  void set_level_off() override {
    calls.push_back("set level-off");
    using velorin::transition_flag::LEVEL_OFF;
    fd.fd_transition_flags = static_cast<uint8_t>(fd.fd_transition_flags | LEVEL_OFF);
  }
};

}  // namespace fake

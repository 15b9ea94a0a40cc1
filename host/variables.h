#pragma once

// The simulator's variables as our host keeps them: token to value, with the tokens that run
// on simulated time computed from it. Simulated time advances only when the host says so
// (one frame step at a time), never with the wall clock, so every run is the same.

#include <cstdint>
#include <map>
#include <set>

#include "framework/vocabulary.h"

namespace gaugehost {

// Simulated time in units of 1/18,000,000 s: a tick (1/18 s) and any step given in whole
// microseconds are both exact.
constexpr int64_t TIME_UNITS_PER_SECOND = 18'000'000;
constexpr int64_t TIME_UNITS_PER_TICK = TIME_UNITS_PER_SECOND / 18;  // 18 ticks per second

// The longest simulated time a run may reach, about 31.7 years: the counters built on it
// stay far inside their range. Simulated time stops there.
constexpr int64_t MAX_SIMULATED_TIME = 1'000'000'000 * TIME_UNITS_PER_SECOND;

// Tokens driven by simulated time: sim::var::tick_count (18 per second, wrapping at 65536),
// clock_hour, clock_minute, clock_second and simulation_time_s.

class Variables {
 public:
  double get(uint32_t token) const;

  // Sets a variable; for a time-driven token, moves its counter so that it reads `value` now.
  // Any value fits an ordinary variable, NaN and the infinities too. A time-driven token
  // takes only what it can show (time_token_values); false, and nothing changes, otherwise.
  bool set(uint32_t token, double value);

  // A change made by a key event: refused (false) while the variable is held.
  bool apply(uint32_t token, double value);

  bool hold(uint32_t token, double value);  // set, and keep it there against events and ramps
  void free(uint32_t token);
  bool is_held(uint32_t token) const { return held_.count(token) != 0; }

  // Moves a variable in a straight line from its value now to `target` over `duration`
  // time units; false if the variable is held or runs on time.
  bool ramp(uint32_t token, double target, int64_t duration);

  void advance(int64_t units);  // at most up to MAX_SIMULATED_TIME
  int64_t now() const { return elapsed_; }

  // Sets the clock to the start of that second of the day, now.
  void set_clock(int64_t seconds_of_day);
  static bool is_time_token(uint32_t token);

  // What a time-driven token takes, for messages: "a whole number 0 .. 59"; null for any
  // other token.
  static const char* time_token_values(uint32_t token);

 private:
  struct Ramp {
    double from, to;
    int64_t start, duration;
  };
  int64_t clock_units() const;

  std::map<uint32_t, double> values_;
  std::set<uint32_t> held_;
  std::map<uint32_t, Ramp> ramps_;
  int64_t elapsed_ = 0;                                     // simulated time since the host started
  int64_t tick_base_ = 0;                                   // tick counter value at time 0
  int64_t clock_base_ = 12 * 3600 * TIME_UNITS_PER_SECOND;  // clock at time 0 (12:00:00), time units
  double sim_time_base_ = 0;                                // simulation time at time 0, seconds
};

}  // namespace gaugehost
